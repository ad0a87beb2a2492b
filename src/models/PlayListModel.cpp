/*
 * Builds a playlist record in which the address is the only mandatory field.
 */
#include "models/PlayListModel.h"

#include "models/RecordReader.h"

std::shared_ptr<PlayListModel> PlayListModel::fromJson(const json::Object& map) {
  RecordReader r(map);
  auto record = std::make_shared<PlayListModel>();
  record->id = r.textForm(QLatin1StringView("id"));
  record->url = r.requiredText(QLatin1StringView("url"));
  record->title = r.title(QLatin1StringView("name"));
  // Only the text form "1" protects; a missing value does not.
  record->isProtected = r.textForm(QLatin1StringView("is_protected"), QStringLiteral("0")) == QLatin1StringView("1");
  // A missing id reads "null", so it is not taken for the demo.
  record->isDemo = record->id == QLatin1StringView("0");
  if (r.failed()) return nullptr;
  return record;
}
