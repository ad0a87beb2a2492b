#include "platform/media/MediaPlayer.h"

#include <mpv/client.h>

#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <vector>

#include "platform/media/MpvCore.h"
#include "platform/media/MpvNames.h"

namespace {

// Replies of loadfile commands carry a sequence number from this base up, so that the reply of the
// latest open() is told apart from those of the items it replaced.
constexpr quint64 kFirstLoadReply = 1000;
// Reply tag of the writes after which the end-of-item state is read afresh (see resync()).
constexpr quint64 kResyncReply = 1;
// Reply tag of seeks: positions mpv reported before it took a seek in are out of date.
constexpr quint64 kSeekReply = 2;

// Position reports are coalesced: mpv reports time-pos for every frame, listeners need far less.
constexpr int kPositionIntervalMs = 100;

// How long a load waits for a bound video view to make its render context before going ahead
// without (a view in a hidden window never makes one; the picture comes back when it does).
constexpr int kVideoOutputWaitMs = 1000;

enum Observed : quint64 {
  kPause = 1,
  kPausedForCache,
  kEofReached,
  kTimePos,
  kDuration,
  kVolume,
  kSpeed,
  kLoopFile,
  kWidth,
  kHeight,
  kTrackList,
  kAudioId,
  kSubtitleId,
  kVideoId,
};

struct ObservedProperty {
  Observed id;
  const char* name;
  mpv_format format;
};

constexpr ObservedProperty kObserved[] = {
    {kPause, mpvname::pause, MPV_FORMAT_FLAG},
    {kPausedForCache, mpvname::pausedForCache, MPV_FORMAT_FLAG},
    {kEofReached, mpvname::eofReached, MPV_FORMAT_FLAG},
    {kTimePos, mpvname::timePos, MPV_FORMAT_DOUBLE},
    {kDuration, mpvname::duration, MPV_FORMAT_DOUBLE},
    {kVolume, mpvname::volume, MPV_FORMAT_DOUBLE},
    {kSpeed, mpvname::speed, MPV_FORMAT_DOUBLE},
    // loop-file reads as "inf", "no" or a count: observed as text, never as a flag.
    {kLoopFile, mpvname::loopFile, MPV_FORMAT_STRING},
    {kWidth, mpvname::width, MPV_FORMAT_INT64},
    {kHeight, mpvname::height, MPV_FORMAT_INT64},
    {kTrackList, mpvname::trackList, MPV_FORMAT_NODE},
    {kAudioId, mpvname::audioId, MPV_FORMAT_STRING},
    {kSubtitleId, mpvname::subtitleId, MPV_FORMAT_STRING},
    {kVideoId, mpvname::videoId, MPV_FORMAT_STRING},
};

qint64 toMs(double seconds) {
  return std::isfinite(seconds) ? std::llround(seconds * 1000.0) : 0;
}

const mpv_node* mapValue(const mpv_node& map, const char* key) {
  if (map.format != MPV_FORMAT_NODE_MAP) return nullptr;
  for (int i = 0; i < map.u.list->num; ++i) {
    if (qstrcmp(map.u.list->keys[i], key) == 0) return &map.u.list->values[i];
  }
  return nullptr;
}

QString mapString(const mpv_node& map, const char* key) {
  const mpv_node* value = mapValue(map, key);
  return value && value->format == MPV_FORMAT_STRING ? QString::fromUtf8(value->u.string) : QString();
}

// Header names are HTTP tokens; anything else is dropped rather than sent.
bool isHeaderName(const QString& name) {
  static const QRegularExpression token(QStringLiteral("^[!#$%&'*+.^_`|~0-9A-Za-z-]+$"));
  return token.match(name).hasMatch();
}

// A line break inside a value would start a header line of its own: fold it into a space.
QString headerValue(QString value) {
  value.replace(QLatin1Char('\r'), QLatin1Char(' '));
  value.replace(QLatin1Char('\n'), QLatin1Char(' '));
  value.replace(QChar(0), QLatin1Char(' '));
  return value.trimmed();
}

bool isUserAgentName(const QString& name) {
  return name.compare(QLatin1String("user-agent"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("http-user-agent"), Qt::CaseInsensitive) == 0;
}

bool isTrackChoice(const QString& id) {
  if (id == QLatin1String(mpvname::automatic) || id == QLatin1String(mpvname::no)) return true;
  bool ok = false;
  const int number = id.toInt(&ok);
  return ok && number > 0 && id == QString::number(number);
}

}  // namespace

MediaPlayer::MediaPlayer(QObject* parent) : MediaPlayer(Configuration{}, parent) {}

MediaPlayer::MediaPlayer(const Configuration& configuration, QObject* parent) : QObject(parent) {
  m_positionTimer.setSingleShot(true);
  m_positionTimer.setInterval(kPositionIntervalMs);
  connect(&m_positionTimer, &QTimer::timeout, this, &MediaPlayer::emitPosition);
  m_deferTimer.setSingleShot(true);
  m_deferTimer.setInterval(kVideoOutputWaitMs);
  connect(&m_deferTimer, &QTimer::timeout, this, &MediaPlayer::issueLoad);

  // libmpv refuses to start unless numbers are formatted the "C" way; Qt's application object may
  // have switched the process to the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  m_core = MpvCore::create();
  if (!m_core) return;
  mpv_handle* handle = m_core->handle();
  auto option = [handle](const char* name, const QString& value) {
    mpv_set_option_string(handle, name, value.toUtf8().constData());
  };
  option(mpvname::videoOutput, configuration.videoOutput);
  m_drawsThroughViews = configuration.videoOutput == QLatin1String(mpvname::libmpvOutput);
  // Hardware decoding stays off (mpv's default), so the GPU decoders' interop need not be probed
  // each time a render context is made.
  option(mpvname::gpuHwdecInterop, QLatin1String(mpvname::no));
  if (!configuration.audioOutput.isEmpty()) option(mpvname::audioOutput, configuration.audioOutput);
  // An embedded engine: no user configuration, scripts, site helpers, on-screen controller,
  // terminal or key bindings of its own. Stream addresses come from playlists, so nothing may make
  // mpv run a helper program on them.
  option(mpvname::config, QLatin1String(mpvname::no));
  option(mpvname::loadScripts, QLatin1String(mpvname::no));
  option(mpvname::ytdl, QLatin1String(mpvname::no));
  option(mpvname::osc, QLatin1String(mpvname::no));
  option(mpvname::terminal, QLatin1String(mpvname::no));
  option(mpvname::inputDefaultBindings, QLatin1String(mpvname::no));
  option(mpvname::inputVoKeyboard, QLatin1String(mpvname::no));
  // Stay alive between items, and hold the last picture at the end so position and duration stay
  // readable once an item has completed.
  option(mpvname::idle, QLatin1String(mpvname::yes));
  option(mpvname::keepOpen, QLatin1String(mpvname::yes));
  option(mpvname::volumeMax, QString::number(maxVolume));
  option(mpvname::demuxerMaxBytes, QString::number(configuration.bufferSize.value_or(defaultBufferSize)));
  if (mpv_initialize(handle) < 0) {
    m_core.reset();
    return;
  }
  if (char* agent = mpv_get_property_string(handle, mpvname::userAgent)) {
    m_defaultUserAgent = QString::fromUtf8(agent);
    mpv_free(agent);
  }
  for (const auto& property : kObserved) mpv_observe_property(handle, property.id, property.name, property.format);
  mpv_set_wakeup_callback(handle, &MediaPlayer::onWakeup, this);
}

MediaPlayer::~MediaPlayer() {
  dispose();
}

void MediaPlayer::onWakeup(void* self) {
  // mpv's thread: post one drain onto the Qt event loop; the drain reads every pending event.
  auto* player = static_cast<MediaPlayer*>(self);
  if (!player->m_drainQueued.exchange(true)) {
    QMetaObject::invokeMethod(player, &MediaPlayer::drainEvents, Qt::QueuedConnection);
  }
}

void MediaPlayer::drainEvents() {
  m_drainQueued = false;
  QPointer<MediaPlayer> alive(this);
  // A listener may dispose of (or even delete) the player from a signal emitted here.
  while (alive && m_core) {
    const mpv_event* event = mpv_wait_event(m_core->handle(), 0);
    if (event->event_id == MPV_EVENT_NONE) break;
    handleEvent(*event);
  }
}

void MediaPlayer::handleEvent(const mpv_event& event) {
  switch (event.event_id) {
    case MPV_EVENT_PROPERTY_CHANGE: {
      const auto* property = static_cast<const mpv_event_property*>(event.data);
      handleProperty(event.reply_userdata, property->data, property->format);
      break;
    }
    case MPV_EVENT_START_FILE:
      m_fileEntry = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
      break;
    case MPV_EVENT_FILE_LOADED:
      if (isCurrentFile()) emit loaded();
      break;
    case MPV_EVENT_PLAYBACK_RESTART:
      // The first picture of the item, or the first after a seek. A late one of a replaced item
      // does not count for the new one.
      if (isCurrentFile() && m_phase != Phase::idle) m_phase = Phase::started;
      emitPosition();
      updateDerivedState();
      resync();
      break;
    case MPV_EVENT_SET_PROPERTY_REPLY:
      if (event.reply_userdata == kResyncReply) resync();
      break;
    case MPV_EVENT_END_FILE: {
      const auto* end = static_cast<const mpv_event_end_file*>(event.data);
      // The end of an item that a newer open() replaced says nothing about the new one.
      if (m_awaitingEntry || end->playlist_entry_id != m_entry) break;
      m_phase = Phase::idle;
      updateDerivedState();
      if (end->reason == MPV_END_FILE_REASON_ERROR) emit error(QString::fromUtf8(mpv_error_string(end->error)));
      break;
    }
    case MPV_EVENT_COMMAND_REPLY:
      if (event.reply_userdata == kSeekReply && m_seeksInFlight > 0) --m_seeksInFlight;
      if (event.reply_userdata == kResyncReply || event.reply_userdata == kSeekReply) resync();
      if (event.reply_userdata >= kFirstLoadReply && event.reply_userdata == m_loadSequence) {
        m_awaitingEntry = false;
        if (event.error < 0) {
          m_phase = Phase::idle;
          updateDerivedState();
          emit error(QString::fromUtf8(mpv_error_string(event.error)));
          break;
        }
        const auto* reply = static_cast<const mpv_event_command*>(event.data);
        const mpv_node* entry = mapValue(reply->result, "playlist_entry_id");
        m_entry = entry && entry->format == MPV_FORMAT_INT64 ? entry->u.int64 : -1;
      }
      break;
    case MPV_EVENT_SHUTDOWN:
      // The core is going away on its own; nothing more can be done with it.
      dispose();
      break;
    default:
      break;
  }
}

void MediaPlayer::handleProperty(quint64 id, const void* data, int format) {
  const bool present = format != MPV_FORMAT_NONE && data;
  auto flag = [&] { return present && *static_cast<const int*>(data) != 0; };
  auto real = [&] { return present ? *static_cast<const double*>(data) : 0.0; };
  auto integer = [&] { return present ? static_cast<int>(*static_cast<const int64_t*>(data)) : 0; };
  auto text = [&] { return present ? QString::fromUtf8(*static_cast<char* const*>(data)) : QString(); };

  switch (static_cast<Observed>(id)) {
    case kPause:
      m_pause = flag();
      break;
    case kPausedForCache:
      m_pausedForCache = flag();
      break;
    case kEofReached:
      // With keep-open this comes before mpv pauses at the end: the item is over from here on.
      m_eof = flag();
      break;
    case kTimePos:
      // Until mpv has taken in a seek, what it reports is the position before it, not the target.
      if (m_seeksInFlight > 0) return;
      m_position = std::max<qint64>(0, toMs(real()));
      if (!m_positionTimer.isActive()) m_positionTimer.start();
      return;
    case kDuration: {
      const qint64 duration = std::max<qint64>(0, toMs(real()));
      if (duration != m_duration) {
        m_duration = duration;
        emit durationChanged(m_duration);
      }
      return;
    }
    case kVolume:
      if (present && real() != m_volume) {
        m_volume = real();
        emit volumeChanged(m_volume);
      }
      return;
    case kSpeed:
      if (present && real() != m_rate) {
        m_rate = real();
        emit rateChanged(m_rate);
      }
      return;
    case kLoopFile: {
      if (!present) return;
      const LoopMode mode = text() == QLatin1String(mpvname::no) ? LoopMode::none : LoopMode::single;
      if (mode != m_loop) {
        m_loop = mode;
        emit loopChanged(m_loop);
      }
      return;
    }
    case kWidth:
    case kHeight: {
      const int value = integer();
      int& target = id == kWidth ? m_width : m_height;
      if (value != target) {
        target = value;
        emit videoSizeChanged(m_width, m_height);
      }
      return;
    }
    case kTrackList:
      updateTracks(present ? static_cast<const mpv_node*>(data) : nullptr);
      return;
    case kAudioId:
    case kSubtitleId:
    case kVideoId: {
      QString& target = id == kAudioId ? m_audioId : id == kSubtitleId ? m_subtitleId : m_videoId;
      const QString value = present ? text() : QString::fromLatin1(mpvname::no);
      if (value != target) {
        target = value;
        emit currentTracksChanged();
      }
      return;
    }
  }
  updateDerivedState();
}

void MediaPlayer::updateTracks(const mpv_node* list) {
  QList<MediaTrack> tracks;
  if (list && list->format == MPV_FORMAT_NODE_ARRAY) {
    for (int i = 0; i < list->u.list->num; ++i) {
      const mpv_node& entry = list->u.list->values[i];
      const mpv_node* id = mapValue(entry, "id");
      const QString kind = mapString(entry, "type");
      if (!id || id->format != MPV_FORMAT_INT64) continue;
      MediaTrack track;
      if (kind == QLatin1String("video")) {
        track.type = TrackType::video;
      } else if (kind == QLatin1String("audio")) {
        track.type = TrackType::audio;
      } else if (kind == QLatin1String("sub")) {
        track.type = TrackType::subtitle;
      } else {
        continue;
      }
      track.id = QString::number(id->u.int64);
      track.language = mapString(entry, "lang");
      track.title = mapString(entry, "title");
      tracks.append(track);
    }
  }
  if (tracks != m_tracks) {
    m_tracks = tracks;
    emit tracksChanged();
    emit currentTracksChanged();
  }
}

void MediaPlayer::updateDerivedState() {
  const bool active = m_phase != Phase::idle;
  const bool completed = active && m_eof;
  const bool playing = m_phase == Phase::started && !m_pause && !m_eof && !m_pausedForCache;
  const bool buffering =
      !completed && (m_deferred || m_phase == Phase::loading || (m_phase == Phase::started && m_pausedForCache));
  const bool completedChanged_ = completed != m_completed;
  const bool playingChanged_ = playing != m_playing;
  const bool bufferingChanged_ = buffering != m_buffering;
  m_completed = completed;
  m_playing = playing;
  m_buffering = buffering;
  QPointer<MediaPlayer> alive(this);
  if (completedChanged_) emit completedChanged(m_completed);
  if (alive && playingChanged_) emit playingChanged(m_playing);
  if (alive && bufferingChanged_) emit bufferingChanged(m_buffering);
}

void MediaPlayer::emitPosition() {
  m_positionTimer.stop();
  if (m_position == m_emittedPosition) return;
  m_emittedPosition = m_position;
  emit positionChanged(m_position);
}

void MediaPlayer::open(const QString& url, const QMap<QString, QString>& headers, bool play) {
  if (!m_core) return;
  const Media media{url, headers};
  m_medias = {media};
  m_deferred = media;
  m_deferredPlay = play;
  // The new item starts from nothing: no end reached, no position of the previous one.
  m_phase = Phase::loading;
  m_awaitingEntry = true;
  m_eof = false;
  m_position = 0;
  emitPosition();
  emit mediasChanged();
  if (m_pendingOutputs.isEmpty()) {
    issueLoad();
  } else {
    updateDerivedState();
    if (!m_deferTimer.isActive()) m_deferTimer.start();
  }
}

void MediaPlayer::issueLoad() {
  m_deferTimer.stop();
  if (!m_core || !m_deferred) return;
  const Media media = *m_deferred;
  m_deferred.reset();

  QString agent = m_defaultUserAgent;
  QStringList fields;
  for (auto it = media.headers.constBegin(); it != media.headers.constEnd(); ++it) {
    const QString name = it.key().trimmed();
    if (!isHeaderName(name)) continue;
    if (isUserAgentName(name)) {
      agent = headerValue(it.value());
    } else {
      fields.append(name + QStringLiteral(": ") + headerValue(it.value()));
    }
  }
  // The header fields go to mpv as a list node, never as one text: mpv splits a text on commas,
  // which would cut a value such as "no-cache, no-store" in two.
  std::vector<QByteArray> fieldBytes;
  for (const QString& field : fields) fieldBytes.push_back(field.toUtf8());
  std::vector<mpv_node> fieldNodes(fieldBytes.size());
  for (size_t i = 0; i < fieldBytes.size(); ++i) {
    fieldNodes[i].format = MPV_FORMAT_STRING;
    fieldNodes[i].u.string = fieldBytes[i].data();
  }
  mpv_node_list fieldList{static_cast<int>(fieldNodes.size()), fieldNodes.data(), nullptr};
  mpv_node fieldsNode;
  fieldsNode.format = MPV_FORMAT_NODE_ARRAY;
  fieldsNode.u.list = &fieldList;

  mpv_handle* handle = m_core->handle();
  // mpv gives up an item whose picture has nowhere to go: without a render context the item is
  // loaded without its picture, which returns when a render context comes (videoOutputReady).
  const bool noPicture = m_drawsThroughViews && !m_core->hasRenderContext();
  setString(mpvname::videoId, QLatin1String(noPicture ? mpvname::no : mpvname::automatic));
  setString(mpvname::userAgent, agent);
  mpv_set_property_async(handle, 0, mpvname::httpHeaderFields, MPV_FORMAT_NODE, &fieldsNode);
  setFlag(mpvname::pause, !m_deferredPlay);
  m_pause = !m_deferredPlay;

  const QByteArray url = media.url.toUtf8();
  const char* command[] = {mpvname::cmdLoadFile, url.constData(), mpvname::replace, nullptr};
  m_loadSequence = std::max(m_loadSequence + 1, kFirstLoadReply);
  m_awaitingEntry = true;
  m_phase = Phase::loading;
  if (mpv_command_async(handle, m_loadSequence, command) < 0) {
    m_awaitingEntry = false;
    m_phase = Phase::idle;
  }
  updateDerivedState();
}

void MediaPlayer::play() {
  if (!m_core) return;
  // A completed item starts again from the beginning (mpv holds it paused on its last picture).
  if (m_completed) seek(0);
  m_pause = false;
  setFlag(mpvname::pause, false, kResyncReply);
  updateDerivedState();
}

void MediaPlayer::pause() {
  if (!m_core) return;
  m_pause = true;
  setFlag(mpvname::pause, true, kResyncReply);
  updateDerivedState();
}

void MediaPlayer::playOrPause() {
  if (m_pause || m_completed) {
    play();
  } else {
    pause();
  }
}

void MediaPlayer::seek(qint64 positionMs) {
  if (!m_core) return;
  const qint64 target = std::max<qint64>(0, positionMs);
  const QByteArray seconds = QByteArray::number(static_cast<double>(target) / 1000.0, 'f', 3);
  const char* command[] = {mpvname::cmdSeek, seconds.constData(), mpvname::absolute, nullptr};
  if (mpv_command_async(m_core->handle(), kSeekReply, command) >= 0) ++m_seeksInFlight;
  if (m_phase != Phase::idle) {
    m_position = target;
    emitPosition();
  }
}

void MediaPlayer::setVolume(double volume) {
  if (!m_core) return;
  const double bounded = std::isfinite(volume) ? std::clamp(volume, 0.0, maxVolume) : m_volume;
  setDouble(mpvname::volume, bounded);
  if (bounded != m_volume) {
    m_volume = bounded;
    emit volumeChanged(m_volume);
  }
}

void MediaPlayer::setRate(double rate) {
  if (!m_core) return;
  // mpv's own range of playback speeds.
  const double bounded = std::isfinite(rate) ? std::clamp(rate, 0.01, 100.0) : m_rate;
  setDouble(mpvname::speed, bounded);
  if (bounded != m_rate) {
    m_rate = bounded;
    emit rateChanged(m_rate);
  }
}

void MediaPlayer::setLoop(LoopMode mode) {
  if (!m_core) return;
  setString(mpvname::loopFile, QLatin1String(mode == LoopMode::single ? mpvname::inf : mpvname::no));
  if (mode != m_loop) {
    m_loop = mode;
    emit loopChanged(m_loop);
  }
}

bool MediaPlayer::setAudioTrack(const QString& id) {
  if (!m_core || !isTrackChoice(id)) return false;
  setString(mpvname::audioId, id);
  if (id != m_audioId) {
    m_audioId = id;
    emit currentTracksChanged();
  }
  return true;
}

bool MediaPlayer::setSubtitleTrack(const QString& id) {
  if (!m_core || !isTrackChoice(id)) return false;
  setString(mpvname::subtitleId, id);
  if (id != m_subtitleId) {
    m_subtitleId = id;
    emit currentTracksChanged();
  }
  return true;
}

void MediaPlayer::dispose() {
  if (!m_core) return;
  mpv_handle* handle = m_core->handle();
  // After this returns mpv calls onWakeup no more; a drain already queued finds no core and returns.
  mpv_set_wakeup_callback(handle, nullptr, nullptr);
  // A video view may keep the core a little longer (its render context goes first): stop the
  // stream now so nothing plays or downloads meanwhile.
  const char* stop[] = {mpvname::cmdStop, nullptr};
  mpv_command_async(handle, 0, stop);
  m_core.reset();
  m_positionTimer.stop();
  m_deferTimer.stop();
  m_deferred.reset();
  m_pendingOutputs.clear();
  m_awaitingEntry = false;
  m_seeksInFlight = 0;
  m_phase = Phase::idle;
  m_eof = false;
  m_pausedForCache = false;
  QPointer<MediaPlayer> alive(this);
  updateDerivedState();
  if (alive) emit disposed();
}

void MediaPlayer::setVideoOutputPending(const void* view, bool pending) {
  if (pending && m_core) {
    m_pendingOutputs.insert(view);
    return;
  }
  m_pendingOutputs.remove(view);
  if (m_pendingOutputs.isEmpty() && m_deferred) issueLoad();
}

void MediaPlayer::videoOutputReady() {
  ++m_videoOutputsReady;
  // A load that went ahead without a picture (or a view that left and came back) has lost its
  // video stream in mpv; choosing it again brings the picture to the new render context.
  // mpv does not report this loss through the observed "vid", so it is read here; and as its
  // choice stays "auto", asking for "auto" again would change nothing: the stream is named.
  if (!m_core || m_phase == Phase::idle) return;
  const auto video =
      std::find_if(m_tracks.cbegin(), m_tracks.cend(), [](const MediaTrack& t) { return t.type == TrackType::video; });
  char* current = mpv_get_property_string(m_core->handle(), mpvname::videoId);
  const bool lost = current && qstrcmp(current, mpvname::no) == 0;
  mpv_free(current);
  if (video != m_tracks.cend() && lost) setString(mpvname::videoId, video->id);
}

bool MediaPlayer::isCurrentFile() const {
  return !m_awaitingEntry && m_fileEntry == m_entry && m_entry >= 0;
}

void MediaPlayer::setOption(const char* name, const QString& value) {
  setString(name, value);
}

void MediaPlayer::resync() {
  if (!m_core) return;
  // mpv reports an observed property only when it differs from what it last reported, and it reads
  // "eof-reached" only when the core turns idle or busy. Two cases slip through: playing on at the
  // end (pause goes off and, with keep-open, straight back on within one round of mpv's loop), and
  // a seek to the end while paused (the end is reached without the core changing state). A fresh
  // observation reports the current values at once and watches from there.
  mpv_handle* handle = m_core->handle();
  for (const auto& property : kObserved) {
    if (property.id != kPause && property.id != kEofReached) continue;
    mpv_unobserve_property(handle, property.id);
    mpv_observe_property(handle, property.id, property.name, property.format);
  }
}

void MediaPlayer::setString(const char* name, const QString& value) {
  if (!m_core) return;
  const QByteArray bytes = value.toUtf8();
  const char* data = bytes.constData();
  mpv_set_property_async(m_core->handle(), 0, name, MPV_FORMAT_STRING, &data);
}

void MediaPlayer::setFlag(const char* name, bool value, quint64 reply) {
  if (!m_core) return;
  int flag = value ? 1 : 0;
  mpv_set_property_async(m_core->handle(), reply, name, MPV_FORMAT_FLAG, &flag);
}

void MediaPlayer::setDouble(const char* name, double value) {
  if (!m_core) return;
  mpv_set_property_async(m_core->handle(), 0, name, MPV_FORMAT_DOUBLE, &value);
}

QList<MediaTrack> MediaPlayer::tracksOf(TrackType type) const {
  QList<MediaTrack> tracks{MediaTrack::automatic(type), MediaTrack::none(type)};
  for (const MediaTrack& track : m_tracks) {
    if (track.type == type) tracks.append(track);
  }
  return tracks;
}

MediaTrack MediaPlayer::currentOf(TrackType type, const QString& id) const {
  if (id == QLatin1String(mpvname::automatic)) return MediaTrack::automatic(type);
  if (id.isEmpty() || id == QLatin1String(mpvname::no)) return MediaTrack::none(type);
  for (const MediaTrack& track : m_tracks) {
    if (track.type == type && track.id == id) return track;
  }
  return MediaTrack{id, type, {}, {}};
}
