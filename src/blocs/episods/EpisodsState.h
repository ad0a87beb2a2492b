#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include "blocs/episods/EpisodsProcessStatus.h"
#include "models/EpisodModel.h"
#include "models/SeasonModel.h"

// The series that is open: its seasons, all its episodes season by season, the episode search text
// and the selected season and episode, as one immutable value. Each step makes a new state from the
// current one with the with...() setters.
//
// Equality covers the status, the two lists (element by element, records compared by identity) and
// the search text; the two indices do not take part, which is why selections publish an
// intermediate status first.
class EpisodsState {
  Q_GADGET
  Q_PROPERTY(EpisodsProcessStatusNs::EpisodsProcessStatus status READ status)
  Q_PROPERTY(QString searchTitle READ searchTitle)
  Q_PROPERTY(int selectedSeasonIndex READ selectedSeasonIndex)
  Q_PROPERTY(int selectedEpisodIndex READ selectedEpisodIndex)
  Q_PROPERTY(int seasonCount READ seasonCount)
  Q_PROPERTY(int episodCount READ episodCount)

 public:
  EpisodsProcessStatus status() const { return m_status; }
  const QList<SeasonPtr>& seasons() const { return m_seasons; }
  const QList<EpisodPtr>& episods() const { return m_episods; }
  const QString& searchTitle() const { return m_searchTitle; }
  int selectedSeasonIndex() const { return m_selectedSeasonIndex; }
  int selectedEpisodIndex() const { return m_selectedEpisodIndex; }
  int seasonCount() const { return int(m_seasons.size()); }
  int episodCount() const { return int(m_episods.size()); }

  EpisodsState withStatus(EpisodsProcessStatus status) const;
  EpisodsState withSeasons(QList<SeasonPtr> seasons) const;
  EpisodsState withEpisods(QList<EpisodPtr> episods) const;
  EpisodsState withSearchTitle(QString title) const;
  EpisodsState withSelectedSeasonIndex(int index) const;
  EpisodsState withSelectedEpisodIndex(int index) const;

  bool operator==(const EpisodsState& other) const;
  bool operator!=(const EpisodsState& other) const { return !(*this == other); }

 private:
  EpisodsProcessStatus m_status = EpisodsProcessStatus::INIT;
  QList<SeasonPtr> m_seasons;
  QList<EpisodPtr> m_episods;
  QString m_searchTitle;
  int m_selectedSeasonIndex = 0;
  int m_selectedEpisodIndex = -1;
};

Q_DECLARE_METATYPE(EpisodsState)
