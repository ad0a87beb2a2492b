#pragma once

#include <QObject>

namespace ContentProcessStatusNs {
Q_NAMESPACE

// What the last step of the content state holder did. Steps that change only fields outside the
// state's equality (or records in place) publish an intermediate status first (SEARCH, LIKE, ...).
enum class ContentProcessStatus {
  INIT,
  LOADING,
  LOADED,
  FAILED,
  SEARCH,
  SEARCHED,
  LIKE,
  LIKED,
  WATCH,
  WATCHED,
  CLEAR,
  CLEARED,
  SELECTED_CATEGORY,
  SELECTED_CONTENT,
  SELECT_PROGRAM,
  SELECTED_PROGRAM,
  UPDATE_PROGRAMS,
  UPDATED_PROGRAMS,
  // The user changed the hidden categories of one kind (the lists travel in the state).
  LOCK,
  LOCKED,
};
Q_ENUM_NS(ContentProcessStatus)

}  // namespace ContentProcessStatusNs

using ContentProcessStatus = ContentProcessStatusNs::ContentProcessStatus;
