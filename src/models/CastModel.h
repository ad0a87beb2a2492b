#pragma once

#include <QString>
#include <memory>

#include "platform/json/JsonValue.h"

// Address of a TMDB picture: the image service base (https, or http on loopback), the size segment,
// then the path.
QString tmdbImageUrl(const QString& path);

// A cast member from TMDB.
struct CastModel {
  QString id;
  QString name;
  QString icon;

  static std::shared_ptr<CastModel> fromJson(const json::Object& map);
};

using CastPtr = std::shared_ptr<CastModel>;
