#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "platform/json/JsonValue.h"
#include "shared/utils/ContentsType.h"

// What the detail pages show of a panel's detail answer, and the outside addresses they open. Pure
// functions: the pages and their tests share them.
namespace details {

struct Facts {
  bool hasInfo = false;  // the answer holds an "info" object; without one nothing below is set
  QString plot;
  QString releaseYear;
  QString duration;       // "1hr 45min", or empty
  QString languageCount;  // number of countries, in decimal
  QString rating;
  QString genre;
  QString codec;
  QString trailer;   // "youtube_trailer"; an answer without one has no trailer (the catalogue's is dropped)
  QString backdrop;  // picture across the page; empty keeps the record's own
};

// The facts of a movie's (`type` movie) or a series' (any other type) detail answer: the detail
// summary's values, the trailer and the backdrop ("cover_big" of a movie, "cover" of a series), and
// for a series whose "video" names no codec, "h264".
Facts readFacts(const json::Object& answer, ContentsType type);

// The trailer's watch page: the video id is a query value, so whatever a panel sends can never
// change the host or the path. Empty for an empty id.
QUrl trailerUrl(const QString& videoId);

// TMDB's credits of a movie (`person` false) or a person's movie credits (`person` true). The id
// from the panel or from TMDB is one path segment, however it is written; "." and ".." have no
// address (empty).
QUrl tmdbCreditsUrl(bool person, const QString& id);

}  // namespace details
