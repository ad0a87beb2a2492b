#include "platform/media/MediaPlayer.h"

#include <mpv/client.h>

#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <vector>

#include "platform/media/MediaPlayerReplies.h"
#include "platform/media/MpvCore.h"
#include "platform/media/MpvNames.h"
#include "platform/media/StreamAddress.h"
#include "platform/media/TlsTrust.h"

namespace {

// Position reports are coalesced: mpv reports time-pos for every frame, listeners need far less.
constexpr int kPositionIntervalMs = 100;

// How long a load waits for a bound video view to make its render context before going ahead
// without (a view in a hidden window never makes one; the picture comes back when it does).
constexpr int kVideoOutputWaitMs = 1000;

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
  connect(&m_deferTimer, &QTimer::timeout, this, [this] {
    issueLoad();
    updateDerivedState();
  });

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
  // mpv does not check a TLS stream's certificate unless told to; a stream over https is checked
  // against the system's authorities, as every other connection of the program is, and one that
  // fails the check fails to open (the pages then show their stream error).
  option(mpvname::tlsVerify, QLatin1String(mpvname::yes));
  if (const QString authorities = systemCaBundle(); !authorities.isEmpty()) option(mpvname::tlsCaFile, authorities);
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
  observeProperties();
  mpv_set_wakeup_callback(handle, &MediaPlayer::onWakeup, this);
}

MediaPlayer::~MediaPlayer() {
  dispose();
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
  if (!completedChanged_ && !playingChanged_ && !bufferingChanged_) return;
  m_completed = completed;
  m_playing = playing;
  m_buffering = buffering;
  notify([=, this] {
    // A listener may dispose of or delete the player, or change its state, from any of these. A
    // publication made meanwhile has told the newer state: this one stops, so that nothing out of
    // date is told after it.
    const quint64 serial = ++m_stateSerial;
    QPointer<MediaPlayer> alive(this);
    auto current = [&] { return alive && m_stateSerial == serial; };
    if (completedChanged_) emit completedChanged(completed);
    if (playingChanged_ && current()) emit playingChanged(playing);
    if (bufferingChanged_ && current()) emit bufferingChanged(buffering);
  });
}

void MediaPlayer::emitPosition() {
  m_positionTimer.stop();
  if (m_position == m_emittedPosition) return;
  m_emittedPosition = m_position;
  notify([this, position = m_position] { emit positionChanged(position); });
}

void MediaPlayer::open(const QString& url, const QMap<QString, QString>& headers, bool play) {
  if (!m_core) return;
  const Media media{url, headers};
  ++m_openSerial;
  m_medias = {media};
  m_deferred = media;
  m_deferredPlay = play;
  // The new item starts from nothing: no end reached, no position of the previous one, no error.
  m_phase = Phase::loading;
  m_awaitingEntry = true;
  m_eof = false;
  m_position = 0;
  const bool hadError = !m_errorMessage.isEmpty();
  m_errorMessage.clear();
  if (!isNetworkStreamAddress(url)) {
    refuseOpen();
  } else if (m_pendingOutputs.isEmpty()) {
    issueLoad();
  } else {
    if (!m_deferTimer.isActive()) m_deferTimer.start();
  }
  // Told last, when the player is in its new state: a listener may dispose of or delete it.
  QPointer<MediaPlayer> alive(this);
  emitPosition();
  if (alive && hadError) emit errorMessageChanged();
  if (alive) emit mediasChanged();
  if (alive) updateDerivedState();
}

void MediaPlayer::refuseOpen() {
  // What played stops (the user has left it), and nothing of the refused address reaches mpv.
  m_deferred.reset();
  m_deferTimer.stop();
  m_phase = Phase::idle;
  m_awaitingEntry = false;
  const char* stop[] = {mpvname::cmdStop, nullptr};
  mpv_command_async(m_core->handle(), mpvreply::none, stop);
  // Reported from the event loop, as every other failure of an open is: the caller of open() is
  // not called back from inside it.
  const quint64 serial = m_openSerial;
  QMetaObject::invokeMethod(
      this,
      [this, serial] {
        if (m_core && serial == m_openSerial) reportError(refusedAddressMessage());
      },
      Qt::QueuedConnection);
}

QString MediaPlayer::refusedAddressMessage() {
  return QStringLiteral("Only network streams can be played");
}

void MediaPlayer::reportError(const QString& message) {
  m_errorMessage = message;
  QPointer<MediaPlayer> alive(this);
  notify([this] { emit errorMessageChanged(); });
  if (alive) notify([this, message] { emit error(message); });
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
  setPauseState(!m_deferredPlay);

  const QByteArray url = media.url.toUtf8();
  const char* command[] = {mpvname::cmdLoadFile, url.constData(), mpvname::replace, nullptr};
  m_loadSequence = std::max(m_loadSequence + 1, mpvreply::firstLoad);
  m_awaitingEntry = true;
  m_phase = Phase::loading;
  if (mpv_command_async(handle, m_loadSequence, command) < 0) {
    m_awaitingEntry = false;
    m_phase = Phase::idle;
    return;
  }
  // Told again behind the new item. An item held at its end (keep-open) pauses itself again in the
  // next round of mpv's loop when told to play on; if that round falls between the pause above and
  // the load (this thread preempted on a busy machine), the new item would start paused - the next
  // episode after an episode. Once the load is taken in, the old item is gone and nothing pauses.
  setFlag(mpvname::pause, !m_deferredPlay);
}

void MediaPlayer::play() {
  if (!m_core) return;
  // A completed item starts again from the beginning (mpv holds it paused on its last picture).
  if (m_completed) seek(0);
  setPauseState(false);
  setFlag(mpvname::pause, false, mpvreply::resync);
  updateDerivedState();
}

void MediaPlayer::pause() {
  if (!m_core) return;
  setPauseState(true);
  setFlag(mpvname::pause, true, mpvreply::resync);
  updateDerivedState();
}

void MediaPlayer::setPauseState(bool pause) {
  if (pause == m_pause) return;
  m_pause = pause;
  notify([this, pause] { emit pausedChanged(pause); });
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
  if (mpv_command_async(m_core->handle(), mpvreply::seek, command) >= 0) ++m_seeksInFlight;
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
  mpv_command_async(handle, mpvreply::none, stop);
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
  if (m_pendingOutputs.isEmpty() && m_deferred) {
    issueLoad();
    updateDerivedState();
  }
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
