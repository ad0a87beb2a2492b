#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

#include "blocs/content/ContentProcessStatus.h"
#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "models/ProgramModel.h"
#include "shared/utils/ContentsType.h"

// The loaded catalogue and the browsing selections, as one immutable value. Each step makes a new
// state from the current one with the with...() setters, which replace one field of a copy.
//
// The state also carries the selected playlist's hidden (locked) categories per kind, read when its
// catalogue loads and replaced when the user changes them, so that every screen leaves them out at
// once by listening to this holder alone.
//
// Equality covers the status, the six lists (element by element, records compared by identity), the
// hidden categories and the two channel selection indices; the search text, the programmes and the programme index do
// not take part, which is why steps that change only those publish an intermediate status first.
class ContentState {
  Q_GADGET
  Q_PROPERTY(ContentProcessStatusNs::ContentProcessStatus status READ status)
  Q_PROPERTY(QString categoryFilter READ categoryFilter)
  Q_PROPERTY(int selectedChannelCategoryIndex READ selectedChannelCategoryIndex)
  Q_PROPERTY(int selectedChannelIndex READ selectedChannelIndex)
  Q_PROPERTY(int selectedProgramIndex READ selectedProgramIndex)
  Q_PROPERTY(bool hasPrograms READ hasPrograms)
  Q_PROPERTY(int movieCount READ movieCount)
  Q_PROPERTY(int seriesCount READ seriesCount)
  Q_PROPERTY(int channelCount READ channelCount)

 public:
  ContentProcessStatus status() const { return m_status; }
  const QList<CategoryPtr>& movieCategories() const { return m_movieCategories; }
  const QList<CategoryPtr>& seriesCategories() const { return m_seriesCategories; }
  const QList<CategoryPtr>& channelCategories() const { return m_channelCategories; }
  const QList<ContentPtr>& movies() const { return m_movies; }
  const QList<ContentPtr>& series() const { return m_series; }
  const QList<ChannelPtr>& channels() const { return m_channels; }
  const QString& categoryFilter() const { return m_categoryFilter; }
  int selectedChannelCategoryIndex() const { return m_selectedChannelCategoryIndex; }
  int selectedChannelIndex() const { return m_selectedChannelIndex; }
  const std::optional<QList<ProgramPtr>>& programs() const { return m_programs; }
  int selectedProgramIndex() const { return m_selectedProgramIndex; }
  // Ids of the hidden categories of movie, series or channel (empty for any other kind).
  QStringList lockedCategories(ContentsType type) const;
  bool isCategoryLocked(ContentsType type, const QString& categoryId) const;

  bool hasPrograms() const { return m_programs.has_value(); }
  int movieCount() const { return int(m_movies.size()); }
  int seriesCount() const { return int(m_series.size()); }
  int channelCount() const { return int(m_channels.size()); }

  ContentState withStatus(ContentProcessStatus status) const;
  ContentState withMovieCategories(QList<CategoryPtr> list) const;
  ContentState withSeriesCategories(QList<CategoryPtr> list) const;
  ContentState withChannelCategories(QList<CategoryPtr> list) const;
  ContentState withMovies(QList<ContentPtr> list) const;
  ContentState withSeries(QList<ContentPtr> list) const;
  ContentState withChannels(QList<ChannelPtr> list) const;
  ContentState withCategoryFilter(QString title) const;
  ContentState withSelectedChannelCategoryIndex(int index) const;
  ContentState withSelectedChannelIndex(int index) const;
  ContentState withPrograms(std::optional<QList<ProgramPtr>> programs) const;
  ContentState withSelectedProgramIndex(int index) const;
  // Replaces the hidden categories of one kind; other kinds are ignored.
  ContentState withLockedCategories(ContentsType type, QStringList ids) const;
  // The six catalogue lists at once.
  ContentState withLists(QList<CategoryPtr> movieCategories, QList<CategoryPtr> seriesCategories,
                         QList<CategoryPtr> channelCategories, QList<ContentPtr> movies, QList<ContentPtr> series,
                         QList<ChannelPtr> channels) const;

  bool operator==(const ContentState& other) const;
  bool operator!=(const ContentState& other) const { return !(*this == other); }

 private:
  ContentProcessStatus m_status = ContentProcessStatus::INIT;
  QList<CategoryPtr> m_movieCategories;
  QList<CategoryPtr> m_seriesCategories;
  QList<CategoryPtr> m_channelCategories;
  QList<ContentPtr> m_movies;
  QList<ContentPtr> m_series;
  QList<ChannelPtr> m_channels;
  QString m_categoryFilter;
  int m_selectedChannelCategoryIndex = -1;
  int m_selectedChannelIndex = -1;
  std::optional<QList<ProgramPtr>> m_programs;
  int m_selectedProgramIndex = -1;
  QStringList m_lockedMovieCategories;
  QStringList m_lockedSeriesCategories;
  QStringList m_lockedChannelCategories;
};

Q_DECLARE_METATYPE(ContentState)
