#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "platform/json/JsonValue.h"
#include "shared/utils/ContentsType.h"

// A live, movie or series category. The loaders also insert the pseudo-categories "continue-watching",
// "recent", "all" and "favorites"; an M3U category's id and title are the same text.
struct CategoryModel {
  QString id;
  QString title;

  // Nothing when the map holds a value of the wrong kind.
  static std::shared_ptr<CategoryModel> fromJson(const json::Object& map);
  static std::shared_ptr<CategoryModel> make(QString id, QString title);

  // The pseudo-categories the loaders put in front of the movie, series or channel categories, as
  // fresh records: ("continue-watching", "Resume to Watch") for movies or ("recent", "Recently
  // Viewed") for the others, then ("all", "ALL") and ("favorites", "Favorites"). Other types have none.
  static QList<std::shared_ptr<CategoryModel>> pseudoCategories(ContentsType type);
  // Whether `id` is one of the four pseudo-category ids.
  static bool isPseudo(const QString& id);
};

using CategoryPtr = std::shared_ptr<CategoryModel>;
