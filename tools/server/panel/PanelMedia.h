#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/panel/PanelCatalog.h"

// The playable media and the pictures of the demo panel. Clips are made with ffmpeg the first time a
// media folder is used and kept there; pictures are drawn on first request (a distinct colour per
// item, its title and kind) and kept in memory.
class PanelMedia {
 public:
  // `episodeShort` is a few seconds long: the episodes that play it end soon, so the way into the
  // next episode can be tried without waiting.
  enum class Clip { live, archive, movieMp4, movieMkv, episodeShort };

  explicit PanelMedia(QString folder);

  // Makes every missing clip. False, with a message, when a clip cannot be made.
  bool prepare(QString* error);

  // The clip's bytes, read once; empty when it is missing.
  std::shared_ptr<const std::string> clip(Clip which);
  static double clipSeconds(Clip which);
  QString clipPath(Clip which) const;

  // PNG bytes of the picture of (kind, id) with `title`; cached.
  std::shared_ptr<const std::string> picture(PictureKind kind, std::int64_t id, const QString& title);
  static QByteArray renderPicture(PictureKind kind, std::int64_t id, const QString& title);

 private:
  bool makeClip(Clip which, QString* error) const;

  QString m_folder;
  std::mutex m_mutex;
  std::unordered_map<int, std::shared_ptr<const std::string>> m_clips;
  std::unordered_map<std::string, std::shared_ptr<const std::string>> m_pictures;
};
