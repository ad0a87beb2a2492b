#include "views/setting/SettingClearHistoryController.h"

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
  select(item);
}

bool SettingClearHistoryController::handleKey(int key) {
  switch (key) {
    case Qt::Key_Down:
      toggle(Series);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      toggle(Movies);
      return true;
    default:
      return false;
  }
}

void SettingClearHistoryController::ok() {
  ContentBloc* content = app() ? app()->contentBloc() : nullptr;
  if (content) {
    if (m_movies) content->clearLocalContent(ContentsType::movie);
    if (m_series) content->clearLocalContent(ContentsType::series);
    if (m_live) content->clearLocalContent(ContentsType::channel);
  }
  closeConfirmed();
}
