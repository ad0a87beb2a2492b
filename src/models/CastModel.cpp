#include "models/CastModel.h"

#include "models/RecordReader.h"
#include "shared/config/Globals.h"

QString tmdbImageUrl(const QString& path) {
  return QStringLiteral("https://") + globals().tmdbImageHost + QStringLiteral("/t/p/w220_and_h330_face") + path;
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
