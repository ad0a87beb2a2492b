#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "models/EpisodModel.h"
#include "models/SeasonModel.h"
#include "platform/json/JsonValue.h"

// A movie or a series.
struct ContentModel {
  QString id;
  QString categoryId;
  QString title;
  QString icon;
  QString rating;
  QString extension;
  QString added;
  QString m3uUrl;
  QString trailer;
  QString tmdb;
  bool liked = false;
  bool watched = false;
  double progress = 0.0;  // fraction of the movie already watched, 0 to 1
  // Set only for series read from an M3U playlist.
  std::optional<QList<SeasonPtr>> seasons;
  std::optional<QList<EpisodPtr>> episods;

  static std::shared_ptr<ContentModel> fromJson(const json::Object& map);
};

using ContentPtr = std::shared_ptr<ContentModel>;
