#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ProgramModel.h"

// The three lists of the live TV page as models over record pointers, so that a category of tens of
// thousands of channels is drawn by a virtualised view and a mark changes one row, not the list.
// Each row also hands out its record as a reference ("categoryRef", "channelRef", "programRef") for
// the shared row controls.

class CategoryListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  // The rows count their channels themselves (RowRules.categoryCount), with the other pages' rows.
  enum Role { IdRole = Qt::UserRole + 1, TitleRole, LabelRole, SelectedRole, RefRole };

  using QAbstractListModel::QAbstractListModel;

  // Replaces the rows (kept when they are the same) and the selected one.
  void setRows(QList<CategoryPtr> rows, int selected);
  void setSelected(int row);
  const QList<CategoryPtr>& rows() const { return m_rows; }
  CategoryPtr at(int row) const { return row >= 0 && row < m_rows.size() ? m_rows[row] : nullptr; }
  int selected() const { return m_selected; }

  // The label of a row: the localized name of a pseudo-category, else the title.
  static QString label(const CategoryModel& category);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<CategoryPtr> m_rows;
  int m_selected = -1;
};

class ChannelListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  enum Role {
    IdRole = Qt::UserRole + 1,
    NumberRole,
    NameRole,
    IconRole,
    ArchivedRole,
    LikedRole,
    PlayingRole,
    RefRole
  };

  using QAbstractListModel::QAbstractListModel;

  // Replaces the rows (a reset only when they differ); `playing` is the row marked as playing.
  void setRows(QList<ChannelPtr> rows, int playing);
  void setPlaying(int row);
  // The record of `channel` changed in place (its favourite mark).
  void recordChanged(const ChannelPtr& channel);
  const QList<ChannelPtr>& rows() const { return m_rows; }
  ChannelPtr at(int row) const { return row >= 0 && row < m_rows.size() ? m_rows[row] : nullptr; }
  int playing() const { return m_playing; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<ChannelPtr> m_rows;
  int m_playing = -1;
};

class ProgramListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  // A row hands its programme to the row control, which writes the line (RowRules.programLine).
  enum Role { OnAirRole = Qt::UserRole + 1, RefRole };

  using QAbstractListModel::QAbstractListModel;

  // The guide lines and the one on air among them (marked; none when null).
  void setRows(QList<ProgramPtr> rows, ProgramPtr onAir = nullptr);
  const QList<ProgramPtr>& rows() const { return m_rows; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<ProgramPtr> m_rows;
  ProgramPtr m_onAir;
};
