/*
 * Builds a season from one JSON object through a RecordReader; once the reader reports a failure
 * the result is null, not a half-filled record.
 */
#include "models/SeasonModel.h"

#include "models/RecordReader.h"

std::shared_ptr<SeasonModel> SeasonModel::fromJson(const json::Object& map) {
  RecordReader r(map);
  auto record = std::make_shared<SeasonModel>();
  record->title = r.title(QLatin1StringView("name"));
  record->icon = r.text(QLatin1StringView("cover"), QString());
  record->seasonNumber = r.textForm(QLatin1StringView("season_number"));
  if (r.failed()) return nullptr;
  return record;
}
