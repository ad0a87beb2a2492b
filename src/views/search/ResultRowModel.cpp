/*
 * Presents one row of records to QML as a flat list backed by two lists, of which at most one is
 * filled. Each setter empties the other list, so the summed count is the length of the filled one
 * and a row number indexes it directly. Lookups try contents first and channels second, and come
 * back empty when neither has a record there.
 */
#include "views/search/ResultRowModel.h"

ResultRowModel::ResultRowModel(QObject* parent) : QAbstractListModel(parent) {}

void ResultRowModel::setContents(QList<ContentPtr> records) {
  // Taken before the lists change, so that replacing five records with five others resets the
  // views without announcing a new count.
  const int before = count();
  beginResetModel();
  m_channels.clear();
  m_contents = std::move(records);
  endResetModel();
  if (before != count()) emit countChanged();
}

void ResultRowModel::setChannels(QList<ChannelPtr> records) {
  const int before = count();
  beginResetModel();
  m_contents.clear();
  m_channels = std::move(records);
  endResetModel();
  if (before != count()) emit countChanged();
}

void ResultRowModel::clear() {
  // An already empty row is left alone, which spares attached views a needless reset.
  if (count() == 0) return;
  beginResetModel();
  m_contents.clear();
  m_channels.clear();
  endResetModel();
  emit countChanged();
}

ContentPtr ResultRowModel::contentAt(int index) const {
  // Out-of-range positions give null, which the text getters and data() use to fall through to the
  // channels.
  return index >= 0 && index < m_contents.size() ? m_contents[index] : nullptr;
}

ChannelPtr ResultRowModel::channelAt(int index) const {
  return index >= 0 && index < m_channels.size() ? m_channels[index] : nullptr;
}

QString ResultRowModel::idAt(int index) const {
  if (const auto c = contentAt(index)) return c->id;
  if (const auto c = channelAt(index)) return c->id;
  return {};
}

QString ResultRowModel::titleAt(int index) const {
  if (const auto c = contentAt(index)) return c->title;
  if (const auto c = channelAt(index)) return c->title;
  return {};
}

QString ResultRowModel::iconAt(int index) const {
  if (const auto c = contentAt(index)) return c->icon;
  if (const auto c = channelAt(index)) return c->icon;
  return {};
}

int ResultRowModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a card, and cards have no children.
  return parent.isValid() ? 0 : count();
}

QVariant ResultRowModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (const auto c = contentAt(index.row())) {
    switch (role) {
      case IdRole:
        return c->id;
      case TitleRole:
        return c->title;
      case IconRole:
        return c->icon;
      case RatingRole:
        return c->rating;
      case LikedRole:
        return c->liked;
      default:
        return {};
    }
  }
  if (const auto c = channelAt(index.row())) {
    switch (role) {
      case IdRole:
        return c->id;
      case TitleRole:
        return c->title;
      case IconRole:
        return c->icon;
      case RatingRole:
        // Channels carry no rating here; an empty string keeps the role a string for both kinds of
        // record.
        return QString();
      case LikedRole:
        return c->liked;
      default:
        return {};
    }
  }
  return {};
}

QHash<int, QByteArray> ResultRowModel::roleNames() const {
  // QML delegates read the roles by these names, so renaming one breaks its bindings.
  return {{IdRole, "recordId"}, {TitleRole, "title"}, {IconRole, "icon"}, {RatingRole, "rating"}, {LikedRole, "liked"}};
}
