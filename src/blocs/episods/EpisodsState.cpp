/*
 * Derives changed copies of the episode state and decides when two states count as equal.
 */
#include "blocs/episods/EpisodsState.h"

// Copying a state does not copy its records: the lists hold shared pointers, so editing an episode
// shows in older states too.
#define NV_WITH(Name, Type, member)                         \
  EpisodsState EpisodsState::with##Name(Type value) const { \
    EpisodsState next(*this);                               \
    next.member = std::move(value);                         \
    return next;                                            \
  }

// Each setter replaces one field, so new seasons leave the selected indices as they were.
NV_WITH(Status, EpisodsProcessStatus, m_status)
NV_WITH(Seasons, QList<SeasonPtr>, m_seasons)
NV_WITH(Episods, QList<EpisodPtr>, m_episods)
NV_WITH(SearchTitle, QString, m_searchTitle)
NV_WITH(SelectedSeasonIndex, int, m_selectedSeasonIndex)
NV_WITH(SelectedEpisodIndex, int, m_selectedEpisodIndex)

#undef NV_WITH

bool EpisodsState::operator==(const EpisodsState& other) const {
  // QList compares shared_ptr elements, that is record identity.
  return m_status == other.m_status && m_searchTitle == other.m_searchTitle && m_seasons == other.m_seasons &&
         m_episods == other.m_episods;
}
