/*
 * Serves two lists of records to QML views on one pattern, cast members and movie credits: the
 * whole list is replaced at once, and views read it row by row through named roles.
 */
#include "views/cast/CastListModels.h"

void CastListModel::setRecords(QList<CastPtr> records) {
  beginResetModel();
  // The list may change only between begin and end: the reset makes views drop the rows and
  // indexes they hold of the old one.
  m_records = std::move(records);
  endResetModel();
  // A model reset does not notify the count property, so its bindings need this signal.
  emit countChanged();
}

int CastListModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : int(m_records.size());
}

QVariant CastListModel::data(const QModelIndex& index, int role) const {
  const CastPtr record = at(index.row());
  // Covers an invalid index too, whose row is -1.
  if (!record) return {};
  switch (role) {
    case IdRole:
      return record->id;
    case NameRole:
      return record->name;
    case IconRole:
      return record->icon;
    default:
      return {};
  }
}

QHash<int, QByteArray> CastListModel::roleNames() const {
  return {{IdRole, "castId"}, {NameRole, "name"}, {IconRole, "icon"}};
}

void CastMovieListModel::setRecords(QList<CastMoviePtr> records) {
  beginResetModel();
  m_records = std::move(records);
  endResetModel();
  emit countChanged();
}

int CastMovieListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_records.size());
}

QVariant CastMovieListModel::data(const QModelIndex& index, int role) const {
  const CastMoviePtr record = at(index.row());
  if (!record) return {};
  switch (role) {
    case IdRole:
      return record->id;
    case TitleRole:
      return record->title;
    case IconRole:
      return record->icon;
    default:
      return {};
  }
}

QHash<int, QByteArray> CastMovieListModel::roleNames() const {
  return {{IdRole, "movieId"}, {TitleRole, "title"}, {IconRole, "icon"}};
}
