/*
 * Builds an episode from one map, mixing lenient reads that turn a value into text with strict
 * ones that reject the record on a wrong kind.
 */
#include "models/EpisodModel.h"

#include "models/RecordReader.h"

std::shared_ptr<EpisodModel> EpisodModel::fromJson(const json::Object& map) {
  RecordReader r(map);
  auto record = std::make_shared<EpisodModel>();
  record->id = r.textForm(QLatin1StringView("id"));
  record->seriesId = r.textForm(QLatin1StringView("series_id"));
  record->title = r.title(QLatin1StringView("title"));
  record->icon = r.text(QLatin1StringView("movie_image"), QString());
  // 2 and "2" both give "2"; an episode without a season falls into season "1".
  record->season = r.textForm(QLatin1StringView("season"), QStringLiteral("1"));
  record->extension = r.text(QLatin1StringView("container_extension"), QStringLiteral("mp4"));
  // Strict, unlike the season: a duration sent as the number 45 makes the result null.
  record->duration = r.text(QLatin1StringView("duration"), QStringLiteral("0"));
  record->overview = r.text(QLatin1StringView("overview"), QString());
  record->m3uUrl = r.text(QLatin1StringView("m3u_url"), QString());
  record->liked = r.flag(QLatin1StringView("liked"));
  record->watched = r.flag(QLatin1StringView("watched"));
  record->progress = r.real(QLatin1StringView("progress"));
  // Tested once at the end, since a failed read still returns its fallback and the remaining reads
  // can go on.
  if (r.failed()) return nullptr;
  return record;
}
