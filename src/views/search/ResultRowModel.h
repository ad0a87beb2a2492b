#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QList>

#include "models/ChannelModel.h"
#include "models/ContentModel.h"

// One horizontal row of cards (search results, latest additions): movies and series, or channels.
// It holds the records themselves, so a card is opened by its record's id, never by its place in a
// list that another screen orders differently.
class ResultRowModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the screens' controllers")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role { IdRole = Qt::UserRole + 1, TitleRole, IconRole, RatingRole, LikedRole };

  explicit ResultRowModel(QObject* parent = nullptr);

  void setContents(QList<ContentPtr> records);
  void setChannels(QList<ChannelPtr> records);
  void clear();

  int count() const { return int(m_contents.size() + m_channels.size()); }
  const QList<ContentPtr>& contents() const { return m_contents; }
  const QList<ChannelPtr>& channels() const { return m_channels; }
  ContentPtr contentAt(int index) const;
  ChannelPtr channelAt(int index) const;
  Q_INVOKABLE QString idAt(int index) const;
  Q_INVOKABLE QString titleAt(int index) const;
  Q_INVOKABLE QString iconAt(int index) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  QList<ContentPtr> m_contents;
  QList<ChannelPtr> m_channels;
};
