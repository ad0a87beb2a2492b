#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <functional>

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ProgramModel.h"

// The three lists of the catch-up screen as models over the catalogue's records: the rows hold the
// records themselves, so a row means the same category, channel or programme however the list was
// filtered, and the view asks only for the rows it shows.

class ReplyCategoryModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  // The rows' counts are the row control's (RowRules.categoryCount with the archive only).
  enum Role { IdRole = Qt::UserRole + 1, TitleRole, RecordRole };
  using QAbstractListModel::QAbstractListModel;

  void reset(QList<CategoryPtr> categories);
  const QList<CategoryPtr>& items() const { return m_items; }
  CategoryPtr at(int row) const { return row >= 0 && row < m_items.size() ? m_items[row] : nullptr; }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<CategoryPtr> m_items;
};

class ReplyChannelModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  enum Role { IdRole = Qt::UserRole + 1, NumberRole, TitleRole, IconRole, LikedRole, ArchivedRole, RecordRole };
  using QAbstractListModel::QAbstractListModel;

  void reset(QList<ChannelPtr> channels);
  const QList<ChannelPtr>& items() const { return m_items; }
  ChannelPtr at(int row) const { return row >= 0 && row < m_items.size() ? m_items[row] : nullptr; }
  int rowOf(const QString& id) const;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<ChannelPtr> m_items;
};

// Programme cards. Titles and descriptions arrive base64-encoded and times as epoch seconds; the
// model shows them decoded and formatted by the given time formatter (the user's 12/24-hour choice).
class ReplyProgramModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

 public:
  enum Role {
    IdRole = Qt::UserRole + 1,
    TitleRole,
    DescriptionRole,
    StartTextRole,
    StopTextRole,
    DurationRole,
    HasArchiveRole
  };
  using Formatter = std::function<QString(qint64 epochSeconds)>;
  using QAbstractListModel::QAbstractListModel;

  void setFormatter(Formatter formatter) { m_format = std::move(formatter); }
  void reset(QList<ProgramPtr> programs);
  const QList<ProgramPtr>& items() const { return m_items; }
  ProgramPtr at(int row) const { return row >= 0 && row < m_items.size() ? m_items[row] : nullptr; }
  // The value of `role` for a programme that need not be in the list (the detail area).
  QVariant value(const ProgramModel& program, int role) const;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<ProgramPtr> m_items;
  Formatter m_format;
};
