/*
 * Serves the category, channel and programme lists to their views from lists of record pointers.
 * Each setRows compares the new pointers with the held ones and resets the model only on a
 * difference, so an edit inside a record goes unnoticed there; for channels, recordChanged reports
 * it. The selected or playing row is kept beside the rows and answered by data() through
 * comparison, so moving it repaints at most two rows.
 */
#include "views/channels/ChannelListModels.h"

#include "blocs/localization/AppLocalizations.h"
#include "views/rows/RecordRefs.h"

// --- Categories --------------------------------------------------------------------------------

void CategoryListModel::setRows(QList<CategoryPtr> rows, int selected) {
  if (rows != m_rows) {
    // Compared before the move below, which hands the new list over to m_rows.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    // Set inside the reset, so a view that rereads the rows afterwards finds the matching
    // selection at once.
    m_selected = selected;
    endResetModel();
    if (countChanges) emit countChanged();
    return;
  }
  setSelected(selected);
}

// Stores the new row before signalling, because data() compares against m_selected when a view
// asks again. Going from 2 to 5 refreshes rows 2 and 5; going from 2 to -1 refreshes row 2 only.
void CategoryListModel::setSelected(int row) {
  if (row == m_selected) return;
  const int old = m_selected;
  m_selected = row;
  if (old >= 0 && old < m_rows.size()) emit dataChanged(index(old), index(old), {SelectedRole});
  if (row >= 0 && row < m_rows.size()) emit dataChanged(index(row), index(row), {SelectedRole});
}

QString CategoryListModel::label(const CategoryModel& category) {
  if (category.id == QLatin1StringView("all")) return AppLocalizations::text(QStringLiteral("all"));
  if (category.id == QLatin1StringView("recent")) return AppLocalizations::text(QStringLiteral("recently_viewed"));
  if (category.id == QLatin1StringView("continue-watching"))
    return AppLocalizations::text(QStringLiteral("resume_to_watch"));
  if (category.id == QLatin1StringView("favorites")) return AppLocalizations::text(QStringLiteral("favorite"));
  return category.title;
}

// A flat list: a valid parent is a row, and rows have no children.
int CategoryListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CategoryListModel::data(const QModelIndex& index, int role) const {
  // An invalid index has row -1, for which at() returns null, so the lookup may come before the
  // validity check.
  const CategoryPtr category = at(index.row());
  if (!index.isValid() || !category) return {};
  switch (role) {
    case IdRole:
      return category->id;
    case TitleRole:
      return category->title;
    case Qt::DisplayRole:
    case LabelRole:
      return label(*category);
    case SelectedRole:
      return index.row() == m_selected;
    case RefRole:
      return QVariant::fromValue(CategoryRef{category});
    default:
      return {};
  }
}

// Replaces the default names, so QML reaches the text as "label" or "title"; Qt::DisplayRole has
// no name here.
QHash<int, QByteArray> CategoryListModel::roleNames() const {
  return {{IdRole, "categoryId"},   {TitleRole, "title"},       {LabelRole, "label"},
          {SelectedRole, "selected"}, {RefRole, "categoryRef"}};
}

// --- Channels ----------------------------------------------------------------------------------

void ChannelListModel::setRows(QList<ChannelPtr> rows, int playing) {
  // With the same pointers in the same order only the playing mark can move, which spares the view
  // a reset and keeps its delegates.
  if (rows == m_rows) {
    setPlaying(playing);
    return;
  }
  const bool countChanges = rows.size() != m_rows.size();
  beginResetModel();
  m_rows = std::move(rows);
  m_playing = playing;
  endResetModel();
  if (countChanges) emit countChanged();
}

void ChannelListModel::setPlaying(int row) {
  if (row == m_playing) return;
  const int old = m_playing;
  m_playing = row;
  // The old row may be -1 when nothing was playing, hence the range check before an index is
  // built.
  if (old >= 0 && old < m_rows.size()) emit dataChanged(index(old), index(old), {PlayingRole});
  if (row >= 0 && row < m_rows.size()) emit dataChanged(index(row), index(row), {PlayingRole});
}

void ChannelListModel::recordChanged(const ChannelPtr& channel) {
  for (qsizetype i = 0; i < m_rows.size(); ++i) {
    // Matches the record itself, not its id, and goes on after a hit so that a channel listed
    // twice is refreshed in both rows. RefRole is included so that bindings reading through the
    // reference are evaluated again.
    if (m_rows[i] == channel) emit dataChanged(index(int(i)), index(int(i)), {LikedRole, RefRole});
  }
}

int ChannelListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
  const ChannelPtr channel = at(index.row());
  if (!index.isValid() || !channel) return {};
  switch (role) {
    case IdRole:
      return channel->id;
    case NumberRole:
      // The position in the list shown, not a property of the channel: row 0 is number 1, and
      // another sort or category renumbers.
      return index.row() + 1;
    case Qt::DisplayRole:
    case NameRole:
      return channel->title;
    case IconRole:
      return channel->icon;
    case ArchivedRole:
      return channel->tvArchived;
    case LikedRole:
      return channel->liked;
    case PlayingRole:
      return index.row() == m_playing;
    case RefRole:
      return QVariant::fromValue(ChannelRef{channel});
    default:
      return {};
  }
}

QHash<int, QByteArray> ChannelListModel::roleNames() const {
  return {{IdRole, "channelId"},      {NumberRole, "number"}, {NameRole, "name"},       {IconRole, "icon"},
          {ArchivedRole, "archived"}, {LikedRole, "liked"},   {PlayingRole, "playing"}, {RefRole, "channelRef"}};
}

// --- Programmes --------------------------------------------------------------------------------

void ProgramListModel::setRows(QList<ProgramPtr> rows, ProgramPtr onAir) {
  // A change of the programme on air alone also resets the model, but then countChanged stays
  // silent.
  if (rows == m_rows && onAir == m_onAir) return;
  const bool countChanges = rows.size() != m_rows.size();
  beginResetModel();
  m_rows = std::move(rows);
  m_onAir = std::move(onAir);
  endResetModel();
  if (countChanges) emit countChanged();
}

int ProgramListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ProgramListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size()) return {};
  switch (role) {
    case OnAirRole:
      // The null test comes first so that no row is marked while nothing is on air.
      return m_onAir && m_rows[index.row()] == m_onAir;
    case RefRole:
      return QVariant::fromValue(ProgramRef{m_rows[index.row()]});
    default:
      return {};
  }
}

QHash<int, QByteArray> ProgramListModel::roleNames() const {
  return {{OnAirRole, "onAir"}, {RefRole, "programRef"}};
}
