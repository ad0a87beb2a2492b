/*
 * Builds a guide entry from one map; the times are kept as text and not checked here.
 */
#include "models/ProgramModel.h"

#include "models/RecordReader.h"

std::shared_ptr<ProgramModel> ProgramModel::fromJson(const json::Object& map) {
  RecordReader r(map);
  auto record = std::make_shared<ProgramModel>();
  record->id = r.textForm(QLatin1StringView("id"));
  record->title = r.title(QLatin1StringView("title"));
  // A missing time becomes "null", which programs::span() rejects as not a number, so onAirAt() is
  // false for that entry.
  record->startTimestamp = r.textForm(QLatin1StringView("start_timestamp"));
  record->stopTimestamp = r.textForm(QLatin1StringView("stop_timestamp"));
  // An empty description passes; a null one fails the record.
  record->description = r.requiredText(QLatin1StringView("description"));
  // Panels send the archive mark as 1 or "1"; both count.
  record->hasArchive = r.textForm(QLatin1StringView("has_archive"), QStringLiteral("0")) == QLatin1StringView("1");
  if (r.failed()) return nullptr;
  return record;
}
