/*
 * Reads a movie or a series through the same set of keys and gives null when a strictly read field
 * has the wrong kind. Seasons and episodes stay unset here.
 */
#include "models/ContentModel.h"

#include "models/RecordReader.h"

std::shared_ptr<ContentModel> ContentModel::fromJson(const json::Object& map) {
  RecordReader r(map);
  auto record = std::make_shared<ContentModel>();
  record->id = r.textForm(QLatin1StringView("id"));
  record->categoryId = r.textForm(QLatin1StringView("category_id"), QString());
  record->title = r.title(QLatin1StringView("title"));
  record->icon = r.text(QLatin1StringView("icon"), QString());
  // Must be text: the number 7.5 rejects the record, whereas "added" and "tmdb" are read in text
  // form and cannot fail it.
  record->rating = r.text(QLatin1StringView("rating"), QStringLiteral("0.0"));
  record->extension = r.text(QLatin1StringView("extension"), QString());
  record->added = r.textForm(QLatin1StringView("added"), QString());
  // The fallback above covers only missing or null; this also turns an empty text into "0".
  if (record->added.isEmpty()) record->added = QStringLiteral("0");
  record->m3uUrl = r.text(QLatin1StringView("m3u_url"), QString());
  record->trailer = r.text(QLatin1StringView("trailer"), QString());
  record->tmdb = r.textForm(QLatin1StringView("tmdb"), QString());
  record->liked = r.flag(QLatin1StringView("liked"));
  record->watched = r.flag(QLatin1StringView("watched"));
  // The range is not enforced here: 1 reads as 1.0, and 3 would be kept as 3.0.
  record->progress = r.real(QLatin1StringView("progress"));
  if (r.failed()) return nullptr;
  return record;
}
