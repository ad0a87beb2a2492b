#include "views/setting/SettingPanelController.h"

SettingPanelController::SettingPanelController(QObject* parent) : QObject(parent) {
  m_focusTimer.setSingleShot(true);
  m_focusTimer.setInterval(kFocusDelayMs);
  connect(&m_focusTimer, &QTimer::timeout, this, [this] {
    if (m_selection >= 0) emit focusRequested(m_selection);
  });
}

void SettingPanelController::setApp(MyApp* app) {
  if (m_app == app) return;
  m_app = app;
  appSet();
  emit appChanged();
}

void SettingPanelController::setHost(DialogHost* host) {
  if (m_host == host) return;
  m_host = host;
  emit hostChanged();
}

void SettingPanelController::setDialogId(int id) {
  if (m_dialogId == id) return;
  m_dialogId = id;
  emit hostChanged();
}

void SettingPanelController::cancel() {
  if (m_host) m_host->finish(m_dialogId, DialogHost::Declined);
}

void SettingPanelController::closeConfirmed() {
  if (m_host) m_host->finish(m_dialogId, DialogHost::Confirmed);
}

void SettingPanelController::select(int position) {
  if (m_selection != position) {
    m_selection = position;
    emit selectionChanged();
  }
  m_focusTimer.start();
}
