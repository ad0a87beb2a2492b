#pragma once

#include <QObject>

namespace EpisodsProcessStatusNs {
Q_NAMESPACE

// What the last step of the episode state holder did. Selections change only fields outside the
// state's equality, so they publish an intermediate status first (SELECT_SEASON, SELECT_EPISOD).
enum class EpisodsProcessStatus {
  INIT,
  LOADING,
  LOADED,
  FAILED,
  SEARCH,
  LIKE,
  LIKED,
  WATCH,
  WATCHED,
  SELECT_SEASON,
  SELECTED_SEASON,
  SELECT_EPISOD,
  SELECTED_EPISOD,
};
Q_ENUM_NS(EpisodsProcessStatus)

}  // namespace EpisodsProcessStatusNs

using EpisodsProcessStatus = EpisodsProcessStatusNs::EpisodsProcessStatus;
