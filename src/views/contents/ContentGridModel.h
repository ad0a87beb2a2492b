#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QList>
#include <memory>
#include <vector>

#include "models/ContentModel.h"

// The posters of the movie or series grid: positions in the catalogue's own list of records, already
// filtered and sorted. The view creates delegates only for the visible rows, so the model is as cheap for
// 100,000 items as for ten. Marks (liked, watched, progress) change inside the records; the model
// then reports them with dataChanged, never with a reset. A new list of the same length (another
// order) is reported with dataChanged too: the view keeps its delegates and only the visible ones
// read their rows again, where a reset would destroy and build every visible tile.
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

  int count() const { return m_rows ? int(m_rows->size()) : 0; }
  // The shown records, in their order (made on demand; the model keeps positions, not records).
  QList<ContentPtr> items() const;
  ContentPtr at(int row) const { return row >= 0 && row < count() ? m_catalogue[(*m_rows)[size_t(row)]] : nullptr; }
  // The row of the record with `id`, -1 when it is not shown; `hint` (a row that probably holds it)
  // is looked at first.
  int rowOf(const QString& id, int hint = -1) const;
  // The row of this very record (compared by address, no record is read), -1 when it is not shown.
  int rowOfRecord(const ContentModel* record) const;

  // Shows the records of `catalogue` at `rows` (positions in it), in that order. The catalogue list
  // is shared with the content state and `rows` with the page's orders: a whole catalogue in an
  // order costs no copy, and a category costs four bytes a record.
  void setRows(QList<ContentPtr> catalogue, std::shared_ptr<const std::vector<int>> rows);
  // The marks of the shown records may have changed.
  void refreshMarks();

 signals:
  void countChanged();

 private:
  const ContentModel* record(int row) const {
    return row >= 0 && row < count() ? m_catalogue[(*m_rows)[size_t(row)]].get() : nullptr;
  }
  QList<ContentPtr> m_catalogue;
  std::shared_ptr<const std::vector<int>> m_rows;
};
