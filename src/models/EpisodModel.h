/*
 * Plain record of one episode, handed around as a shared pointer.
 */
#pragma once

#include <QString>
#include <memory>

#include "platform/json/JsonValue.h"

// An episode of a series.
struct EpisodModel {
  QString id;
  QString seriesId;
  QString title;
  QString icon;
  QString season;
  QString extension;
  QString duration;
  QString overview;
  QString m3uUrl;
  bool liked = false;
  bool watched = false;
  double progress = 0.0;

  // Null when a strictly read field has the wrong kind; missing fields take defaults instead.
  static std::shared_ptr<EpisodModel> fromJson(const json::Object& map);
};

using EpisodPtr = std::shared_ptr<EpisodModel>;
