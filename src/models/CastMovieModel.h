#pragma once

#include <QString>
#include <memory>

#include "platform/json/JsonValue.h"

// A movie credit of a cast member, from TMDB.
struct CastMovieModel {
  QString id;
  QString title;
  QString icon;
  QString overview;
  QString releaseDate;
  QString key;
  QString voteAverage;

  static std::shared_ptr<CastMovieModel> fromJson(const json::Object& map);
};

using CastMoviePtr = std::shared_ptr<CastMovieModel>;
