#include "views/contents/ContentGridModel.h"

int ContentGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ContentGridModel::data(const QModelIndex& index, int role) const {
  const ContentModel* item = index.isValid() ? at(index.row()).get() : nullptr;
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

int ContentGridModel::rowOf(const QString& id) const {
  for (qsizetype i = 0; i < m_items.size(); ++i) {
    if (m_items[i] && m_items[i]->id == id) return int(i);
  }
  return -1;
}

void ContentGridModel::setItems(QList<ContentPtr> items) {
  const int before = count();
  beginResetModel();
  m_items = std::move(items);
  endResetModel();
  if (before != count()) emit countChanged();
}

void ContentGridModel::refreshMarks() {
  if (m_items.isEmpty()) return;
  emit dataChanged(index(0), index(count() - 1),
                   {LikedRole, WatchedRole, ProgressRole, ProgressPartRole, RestPartRole});
}
