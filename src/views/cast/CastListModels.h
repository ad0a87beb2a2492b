/*
 * Declares two flat, read-only list models for QML that differ only in their record type and role
 * names. Records come in whole through setRecords(), and both data() and C++ callers reach a
 * single one through the range-checked at().
 */
#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>

#include "models/CastModel.h"
#include "models/CastMovieModel.h"

// The cast of a movie, for the detail page's row of cast tiles.
class CastListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the detail page's controller")
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  // Starts above Qt::UserRole to keep clear of Qt's own roles.
  enum Role { IdRole = Qt::UserRole + 1, NameRole, IconRole };

  using QAbstractListModel::QAbstractListModel;

  void setRecords(QList<CastPtr> records);
  // A reference to the live list: its content changes with the next setRecords().
  const QList<CastPtr>& records() const { return m_records; }
  CastPtr at(int row) const { return row >= 0 && row < m_records.size() ? m_records[row] : nullptr; }

  // The default parent lets this double as the reader of the count property.
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<CastPtr> m_records;
};

// The movie credits of one cast member, for the cast movies page's row of cards.
class CastMovieListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the cast movies page's controller")
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  // The numbers equal those of CastListModel's roles, but the names given to QML differ, so a
  // delegate of one model does not fit the other.
  enum Role { IdRole = Qt::UserRole + 1, TitleRole, IconRole };

  using QAbstractListModel::QAbstractListModel;

  void setRecords(QList<CastMoviePtr> records);
  const QList<CastMoviePtr>& records() const { return m_records; }
  // Null for a row out of range, so the controller can pass its index straight in, -1 for no
  // selection included.
  CastMoviePtr at(int row) const { return row >= 0 && row < m_records.size() ? m_records[row] : nullptr; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<CastMoviePtr> m_records;
};
