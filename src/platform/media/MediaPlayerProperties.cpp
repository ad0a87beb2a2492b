// Property observation: the player's state is what mpv reports for the properties it observes.
//
// Each observed property has an id (the reply tag of its change events) and the format it is read
// in. Changes update the player's values; what listeners are told goes through notify(), so that
// it waits until the event in hand is done with (see MediaPlayerEvents.cpp).

#include <mpv/client.h>

#include <algorithm>
#include <cmath>

#include "platform/media/MediaPlayer.h"
#include "platform/media/MpvCore.h"
#include "platform/media/MpvNames.h"
#include "platform/media/MpvNode.h"

namespace {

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

}  // namespace

void MediaPlayer::observeProperties() {
  mpv_handle* handle = m_core->handle();
  for (const auto& property : kObserved) mpv_observe_property(handle, property.id, property.name, property.format);
}

void MediaPlayer::handleProperty(quint64 id, const void* data, int format) {
  const bool present = format != MPV_FORMAT_NONE && data;
  auto flag = [&] { return present && *static_cast<const int*>(data) != 0; };
  auto real = [&] { return present ? *static_cast<const double*>(data) : 0.0; };
  auto integer = [&] { return present ? static_cast<int>(*static_cast<const int64_t*>(data)) : 0; };
  auto text = [&] { return present ? QString::fromUtf8(*static_cast<char* const*>(data)) : QString(); };

  switch (static_cast<Observed>(id)) {
    case kPause:
      setPauseState(flag());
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
        notify([this, duration] { emit durationChanged(duration); });
      }
      return;
    }
    case kVolume:
      if (present && real() != m_volume) {
        const double volume = m_volume = real();
        notify([this, volume] { emit volumeChanged(volume); });
      }
      return;
    case kSpeed:
      if (present && real() != m_rate) {
        const double rate = m_rate = real();
        notify([this, rate] { emit rateChanged(rate); });
      }
      return;
    case kLoopFile: {
      if (!present) return;
      const LoopMode mode = text() == QLatin1String(mpvname::no) ? LoopMode::none : LoopMode::single;
      if (mode != m_loop) {
        m_loop = mode;
        notify([this, mode] { emit loopChanged(mode); });
      }
      return;
    }
    case kWidth:
    case kHeight: {
      const int value = integer();
      int& target = id == kWidth ? m_width : m_height;
      if (value != target) {
        target = value;
        notify([this, width = m_width, height = m_height] { emit videoSizeChanged(width, height); });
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
        notify([this] { emit currentTracksChanged(); });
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
      const mpv_node* id = mpvnode::mapValue(entry, "id");
      const QString kind = mpvnode::mapString(entry, "type");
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
      track.language = mpvnode::mapString(entry, "lang");
      track.title = mpvnode::mapString(entry, "title");
      tracks.append(track);
    }
  }
  if (tracks != m_tracks) {
    m_tracks = tracks;
    notify([this] { emit tracksChanged(); });
    notify([this] { emit currentTracksChanged(); });
  }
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
