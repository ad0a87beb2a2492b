#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>

#include "models/EpisodModel.h"

// The episodes of the chosen season, for the series page's grid of episode tiles. Marks (progress,
// watched) change on the records in place; the page tells the model, which updates the rows it has.
class EpisodListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the series page's controller")
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  enum Role {
    IdRole = Qt::UserRole + 1,
    TitleRole,
    IconRole,
    OverviewRole,
    MinutesRole,
    ProgressRole,
    WatchedRole,
    LabelRole,
  };

  using QAbstractListModel::QAbstractListModel;

  // Whole minutes of a duration in seconds, written as text ("2700" gives 45); 0 for a text that is
  // not a number.
  static qint64 minutes(const QString& durationSeconds);

  // The shown episodes and the season tab they belong to (it names the tiles "S2 E1", ...). The same
  // episodes again only refresh the rows.
  void setEpisods(QList<EpisodPtr> episods, int seasonIndex);
  const QList<EpisodPtr>& episods() const { return m_episods; }
  EpisodPtr at(int row) const { return row >= 0 && row < m_episods.size() ? m_episods[row] : nullptr; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<EpisodPtr> m_episods;
  int m_seasonIndex = 0;
};
