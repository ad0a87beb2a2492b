#pragma once

#include <QString>
#include <memory>

#include "platform/json/JsonValue.h"

// A live, movie or series category. The loaders also insert the pseudo-categories "continue-watching",
// "recent", "all" and "favorites"; an M3U category's id and title are the same text.
struct CategoryModel {
  QString id;
  QString title;

  // Nothing when the map holds a value of the wrong kind.
  static std::shared_ptr<CategoryModel> fromJson(const json::Object& map);
  static std::shared_ptr<CategoryModel> make(QString id, QString title);
};

using CategoryPtr = std::shared_ptr<CategoryModel>;
