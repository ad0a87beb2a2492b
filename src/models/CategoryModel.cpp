/*
 * Makes category records from JSON as well as the fixed pseudo-categories. pseudoCategories() and
 * isPseudo() share the id constants, so the two agree on which ids are reserved.
 */
#include "models/CategoryModel.h"

#include "models/RecordReader.h"

std::shared_ptr<CategoryModel> CategoryModel::fromJson(const json::Object& map) {
  RecordReader r(map);
  auto record = std::make_shared<CategoryModel>();
  // Neither textForm() nor title() marks the reader failed, so a record comes back for any map: a
  // missing id reads "null", a missing title "Unknown".
  record->id = r.textForm(QLatin1StringView("id"));
  record->title = r.title(QLatin1StringView("title"));
  return record;
}

namespace {
// Ids are compared exactly, so a category from the panel whose id is "all" would count as a
// pseudo-category too.
const QString kAll = QStringLiteral("all");
const QString kRecent = QStringLiteral("recent");
const QString kContinueWatching = QStringLiteral("continue-watching");
const QString kFavorites = QStringLiteral("favorites");
}  // namespace

QList<CategoryPtr> CategoryModel::pseudoCategories(ContentsType type) {
  switch (type) {
    case ContentsType::movie:
      return {make(kContinueWatching, QStringLiteral("Resume to Watch")), make(kAll, QStringLiteral("ALL")),
              make(kFavorites, QStringLiteral("Favorites"))};
    case ContentsType::series:
    case ContentsType::channel:
      return {make(kRecent, QStringLiteral("Recently Viewed")), make(kAll, QStringLiteral("ALL")),
              make(kFavorites, QStringLiteral("Favorites"))};
    default:
      return {};
  }
}

bool CategoryModel::isPseudo(const QString& id) {
  // The contents type plays no part: "recent" counts even for movies, whose own list does not
  // contain it.
  return id == kAll || id == kRecent || id == kContinueWatching || id == kFavorites;
}

std::shared_ptr<CategoryModel> CategoryModel::make(QString id, QString title) {
  auto record = std::make_shared<CategoryModel>();
  record->id = std::move(id);
  record->title = std::move(title);
  return record;
}
