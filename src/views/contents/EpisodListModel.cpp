/*
 * Feeds the series page's episode grid from a list of shared episode records. setEpisods() either
 * swaps the list through a model reset or, for the same records, only announces the rows again.
 * data() reads the records at the moment it is asked, so a mark changed in place shows after that
 * announcement.
 */
#include "views/contents/EpisodListModel.h"

// Division drops the rest: "2759" gives 45. Only whole seconds parse, so "2700.5" gives 0.
qint64 EpisodListModel::minutes(const QString& durationSeconds) {
  bool ok = false;
  const qint64 seconds = durationSeconds.trimmed().toLongLong(&ok);
  return ok ? seconds / 60 : 0;
}

void EpisodListModel::setEpisods(QList<EpisodPtr> episods, int seasonIndex) {
  // The season index counts too, because the labels are built from it: the same list under another
  // tab needs a reset.
  if (episods == m_episods && seasonIndex == m_seasonIndex) {
    // The same records: a mark or a position may have changed on them.
    if (!m_episods.isEmpty()) emit dataChanged(index(0), index(int(m_episods.size()) - 1));
    return;
  }
  beginResetModel();
  m_episods = std::move(episods);
  m_seasonIndex = seasonIndex;
  endResetModel();
  emit countChanged();
}

int EpisodListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_episods.size());
}

QVariant EpisodListModel::data(const QModelIndex& index, int role) const {
  // at() turns an invalid index (row -1) or a stale row into null, which ends here.
  const EpisodPtr episod = at(index.row());
  if (!episod) return {};
  switch (role) {
    case IdRole:
      return episod->id;
    case TitleRole:
      return episod->title;
    case IconRole:
      return episod->icon;
    case OverviewRole:
      return episod->overview;
    case MinutesRole:
      return QString::number(minutes(episod->duration)) + QStringLiteral(" Min");
    case ProgressRole:
      return std::clamp(episod->progress, 0.0, 1.0);
    case WatchedRole:
      return episod->watched;
    case LabelRole:
      // Positions, not the panel's numbers: the first tile of the second tab is S2 E1.
      return QStringLiteral("S%1 E%2").arg(m_seasonIndex + 1).arg(index.row() + 1);
    default:
      return {};
  }
}

QHash<int, QByteArray> EpisodListModel::roleNames() const {
  return {{IdRole, "episodId"},     {TitleRole, "title"},       {IconRole, "icon"},       {OverviewRole, "overview"},
          {MinutesRole, "minutes"}, {ProgressRole, "progress"}, {WatchedRole, "watched"}, {LabelRole, "label"}};
}
