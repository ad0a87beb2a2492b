#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

enum class TrackType { video, audio, subtitle };

// One entry of a player's track list. Besides the streams of the media item, every list starts with
// the two choices "auto" (let the player pick) and "no" (none), which the track dialogs offer too.
struct MediaTrack {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString language MEMBER language)
  Q_PROPERTY(QString title MEMBER title)

 public:
  QString id;  // "auto", "no" or the stream's number within its type ("1", "2", ...)
  TrackType type = TrackType::video;
  QString language;
  QString title;

  static MediaTrack automatic(TrackType type) { return {QStringLiteral("auto"), type, {}, {}}; }
  static MediaTrack none(TrackType type) { return {QStringLiteral("no"), type, {}, {}}; }

  friend bool operator==(const MediaTrack&, const MediaTrack&) = default;
};

Q_DECLARE_METATYPE(MediaTrack)
