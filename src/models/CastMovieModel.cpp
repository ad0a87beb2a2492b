/*
 * Fills a movie credit from a TMDB map, giving null when a strictly read field has the wrong kind.
 */
#include "models/CastMovieModel.h"

#include "models/CastModel.h"
#include "models/RecordReader.h"

std::shared_ptr<CastMovieModel> CastMovieModel::fromJson(const json::Object& map) {
  RecordReader r(map);
  auto record = std::make_shared<CastMovieModel>();
  // A missing id becomes the text "null" and does not fail the record.
  record->id = r.textForm(QLatin1StringView("id"));
  record->title = r.text(QLatin1StringView("title"), QString());
  // Without a poster this is the bare image folder address from tmdbImageUrl(), not an empty text.
  record->icon = tmdbImageUrl(r.textForm(QLatin1StringView("poster_path"), QString()));
  record->overview = r.text(QLatin1StringView("overview"), QString());
  record->releaseDate = r.text(QLatin1StringView("release_date"), QString());
  record->key = r.text(QLatin1StringView("key"), QString());
  record->voteAverage = r.textForm(QLatin1StringView("vote_average"), QStringLiteral("0.0"));
  if (r.failed()) return nullptr;
  return record;
}
