/*
 * Keeps three check marks and, on OK, clears each checked kind in turn, unchecking those that
 * succeed.
 */
#include "views/setting/SettingClearHistoryController.h"

#include <algorithm>

SettingClearHistoryController::SettingClearHistoryController(QObject* parent) : SettingPanelController(parent) {}

void SettingClearHistoryController::toggle(int item) {
  switch (item) {
    case Movies:
      m_movies = !m_movies;
      break;
    case Series:
      m_series = !m_series;
      break;
    case Live:
      m_live = !m_live;
      break;
    default:
      return;
  }
  emit checksChanged();
  // A clicked row also takes the keyboard selection, so the keys go on from there.
  select(item);
}

bool SettingClearHistoryController::handleKey(int key) {
  if (handleButtonKey(key, Live)) return true;
  switch (key) {
    case Qt::Key_Down:
      if (selection() >= Live)
        selectButton(OkButton);
      else
        select(selection() < 0 ? Movies : selection() + 1);
      return true;
    case Qt::Key_Up:
      select(std::max(selection() - 1, int(Movies)));
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      toggle(selection() < 0 ? Movies : selection());
      return true;
    default:
      return false;
  }
}

void SettingClearHistoryController::ok() {
  ContentBloc* content = app() ? app()->contentBloc() : nullptr;
  if (!content) {
    closeIfSaved(false);
    return;
  }
  // The holder publishes CLEARED only once the store took the cleared lists; a type it refused
  // stays checked, so OK tries it again.
  bool saved = true;
  const auto clear = [&](bool& checked, ContentsType type) {
    // An unchecked kind counts as done, so OK with nothing checked ends as saved.
    if (!checked) return;
    content->clearLocalContent(type);
    // Each status is read before the next kind is cleared, since the three calls share one state.
    if (content->state().status() == ContentProcessStatus::CLEARED)
      checked = false;
    else
      saved = false;
  };
  clear(m_movies, ContentsType::movie);
  clear(m_series, ContentsType::series);
  clear(m_live, ContentsType::channel);
  // With movies cleared and live refused, the rows must now show live alone as checked.
  if (!saved) emit checksChanged();
  closeIfSaved(saved);
}
