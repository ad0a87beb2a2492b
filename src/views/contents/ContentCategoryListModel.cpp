/*
 * Feeds category rows to the view from one list of shared records: setCategories swaps the whole
 * list, and data works out each role's value from the record on every read, so nothing per row is
 * cached.
 */
#include "views/contents/ContentCategoryListModel.h"

#include "blocs/localization/AppLocalizations.h"
#include "repositories/UtilRepository.h"
#include "views/rows/RecordRefs.h"

// The list is flat, so a valid parent, being a row, has no children.
int ContentCategoryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_categories.size());
}

QString ContentCategoryListModel::label(const QString& id, const QString& title) {
  if (id == QLatin1String("all")) return AppLocalizations::text(QStringLiteral("all"));
  if (id == QLatin1String("recent")) return AppLocalizations::text(QStringLiteral("recently_viewed"));
  if (id == QLatin1String("continue-watching")) return AppLocalizations::text(QStringLiteral("resume_to_watch"));
  if (id == QLatin1String("favorites")) return AppLocalizations::text(QStringLiteral("favorite"));
  return title;
}

QVariant ContentCategoryListModel::data(const QModelIndex& index, int role) const {
  // The raw pointer outlives the temporary at() returns because m_categories still holds the
  // record; a row out of range gives null and so an empty QVariant.
  const CategoryModel* category = index.isValid() ? at(index.row()).get() : nullptr;
  if (!category) return {};
  switch (role) {
    case IdRole:
      return category->id;
    case TitleRole:
      return category->title;
    case Qt::DisplayRole:
    case LabelRole:
      return label(category->id, category->title);
    case PseudoRole:
      return CategoryModel::isPseudo(category->id);
    case AdultRole:
      // Judged by the stored title, not the localized label.
      return UtilRepository::isAdult(category->title);
    case RefRole:
      return QVariant::fromValue(CategoryRef{at(index.row())});
    default:
      return {};
  }
}

QHash<int, QByteArray> ContentCategoryListModel::roleNames() const {
  return {{IdRole, "categoryId"}, {TitleRole, "title"}, {LabelRole, "label"},
          {PseudoRole, "pseudo"}, {AdultRole, "adult"}, {RefRole, "categoryRef"}};
}

void ContentCategoryListModel::setCategories(QList<CategoryPtr> categories) {
  // Compares the record pointers, so a record edited in place counts as unchanged and its row is
  // not refreshed.
  if (categories == m_categories) return;
  const int before = count();
  beginResetModel();
  m_categories = std::move(categories);
  endResetModel();
  // Replacing five categories with five others resets the rows without this signal.
  if (before != count()) emit countChanged();
}
