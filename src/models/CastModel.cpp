#include "models/CastModel.h"

#include <QUrl>

#include "models/RecordReader.h"
#include "shared/config/Globals.h"

QString tmdbImageUrl(const QString& path) {
  const QString base = globals().tmdbImageBase + QStringLiteral("/t/p/w220_and_h330_face");
  // TMDB names a picture by one path segment ("/kU3B75T.jpg"). What the answer gives is outside input: it
  // stays one segment of the picture folder (a "/", "?", "#" or ".." in it cannot leave that folder).
  const QString name = path.startsWith(QLatin1Char('/')) ? path.mid(1) : path;
  if (name.isEmpty() || name == QLatin1StringView(".") || name == QLatin1StringView("..")) return base;
  return base + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

std::shared_ptr<CastModel> CastModel::fromJson(const json::Object& map) {
  RecordReader r(map);
  auto record = std::make_shared<CastModel>();
  record->id = r.textForm(QLatin1StringView("id"));
  record->name = r.text(QLatin1StringView("name"), QString());
  record->icon = tmdbImageUrl(r.textForm(QLatin1StringView("profile_path"), QString()));
  if (r.failed()) return nullptr;
  return record;
}
