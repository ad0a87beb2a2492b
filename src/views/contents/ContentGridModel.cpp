/*
 * Shows catalogue records through a list of positions: row r is the record at positions[r], so
 * another filter or order moves no record. setRows replaces catalogue and positions together and
 * chooses between dataChanged and a reset, while refreshMarks reports changes made inside the
 * records.
 */
#include "views/contents/ContentGridModel.h"

#include <utility>

int ContentGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QList<ContentPtr> ContentGridModel::items() const {
  QList<ContentPtr> list;
  list.reserve(count());
  for (int row = 0; row < count(); ++row) list.append(at(row));
  return list;
}

QVariant ContentGridModel::data(const QModelIndex& index, int role) const {
  const ContentModel* item = index.isValid() ? record(index.row()) : nullptr;
  if (!item) return {};
  switch (role) {
    case IdRole:
      return item->id;
    case Qt::DisplayRole:
    case TitleRole:
      return item->title;
    case IconRole:
      return item->icon;
    case RatingRole:
      return item->rating;
    case LikedRole:
      return item->liked;
    case WatchedRole:
      return item->watched;
    case ProgressRole:
      return item->progress;
    case ProgressPartRole:
      // The cast truncates: progress 0.25 gives 2 here and 7 for the rest, so the two weights need
      // not add up to ten.
      return int(item->progress * 10);
    case RestPartRole:
      return int((1.0 - item->progress) * 10);
    default:
      return {};
  }
}

QHash<int, QByteArray> ContentGridModel::roleNames() const {
  return {{IdRole, "contentId"},      {TitleRole, "title"},
          {IconRole, "icon"},         {RatingRole, "rating"},
          {LikedRole, "liked"},       {WatchedRole, "watched"},
          {ProgressRole, "progress"}, {ProgressPartRole, "progressPart"},
          {RestPartRole, "restPart"}};
}

int ContentGridModel::rowOf(const QString& id, int hint) const {
  // The hint is checked against the id, so a stale one costs only the scan below.
  if (const ContentModel* hinted = record(hint); hinted && hinted->id == id) return hint;
  for (int row = 0; row < count(); ++row) {
    const ContentModel* item = record(row);
    if (item && item->id == id) return row;
  }
  return -1;
}

int ContentGridModel::rowOfRecord(const ContentModel* wanted) const {
  // Without this a null pointer would match a null record in the catalogue.
  if (!wanted) return -1;
  for (int row = 0; row < count(); ++row) {
    if (record(row) == wanted) return row;
  }
  return -1;
}

void ContentGridModel::setRows(QList<ContentPtr> catalogue, std::shared_ptr<const std::vector<int>> rows) {
  if (rows && rows->empty()) rows.reset();
  const int before = count();
  if (before > 0 && rows && int(rows->size()) == before) {
    // The old lists are released after the view has read the new rows.
    QList<ContentPtr> oldCatalogue = std::exchange(m_catalogue, std::move(catalogue));
    // Positions are only valid for their own catalogue, so both are exchanged before the signal
    // lets the view read.
    std::shared_ptr<const std::vector<int>> oldRows = std::exchange(m_rows, std::move(rows));
    emit dataChanged(index(0), index(count() - 1));
    return;
  }
  beginResetModel();
  m_catalogue = std::move(catalogue);
  m_rows = std::move(rows);
  endResetModel();
  // Sent after the reset, when count() already gives the new length.
  if (before != count()) emit countChanged();
}

void ContentGridModel::refreshMarks() {
  // An empty grid has no first or last index to report.
  if (count() == 0) return;
  emit dataChanged(index(0), index(count() - 1),
                   {LikedRole, WatchedRole, ProgressRole, ProgressPartRole, RestPartRole});
}
