/*
 * Plain data of one season, all text, handed around by shared pointer.
 */
#pragma once

#include <QString>
#include <memory>

#include "platform/json/JsonValue.h"

struct SeasonModel {
  QString title;
  QString icon;
  QString seasonNumber;

  static std::shared_ptr<SeasonModel> fromJson(const json::Object& map);
};

using SeasonPtr = std::shared_ptr<SeasonModel>;
