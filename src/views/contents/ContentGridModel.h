#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QList>

#include "models/ContentModel.h"

// The posters of the movie or series grid: pointers to the catalogue's own records, already filtered
// and sorted. The view creates delegates only for the visible rows, so the model is as cheap for
// 100,000 items as for ten. Marks (liked, watched, progress) change inside the records; the model
// then reports them with dataChanged, never with a reset.
class ContentGridModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the contents page's controller owns its models")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    IdRole = Qt::UserRole + 1,
    TitleRole,
    IconRole,
    RatingRole,
    LikedRole,
    WatchedRole,
    ProgressRole,
    // The progress bar's two weights: whole tenths watched and whole tenths left.
    ProgressPartRole,
    RestPartRole,
  };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(m_items.size()); }
  const QList<ContentPtr>& items() const { return m_items; }
  ContentPtr at(int row) const { return row >= 0 && row < m_items.size() ? m_items[row] : nullptr; }
  // The row of the record with `id`, -1 when it is not shown.
  int rowOf(const QString& id) const;

  void setItems(QList<ContentPtr> items);
  // The marks of the shown records may have changed.
  void refreshMarks();

 signals:
  void countChanged();

 private:
  QList<ContentPtr> m_items;
};
