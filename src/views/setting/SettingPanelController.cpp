/*
 * Keeps the keyboard's place in a panel as a row and a button, where choosing one clears the
 * other, and ends the dialog through its host. A row gets the real focus only when the single-shot
 * timer runs out, so several quick moves end in one focusRequested() for the last row. A panel
 * such as the subtitle one offers its keys to handleButtonKey() first and ends its OK with
 * closeIfSaved().
 */
#include "views/setting/SettingPanelController.h"

#include "views/shell/StorageRefusal.h"

SettingPanelController::SettingPanelController(QObject* parent) : QObject(parent) {
  m_focusTimer.setSingleShot(true);
  m_focusTimer.setInterval(kFocusDelayMs);
  connect(&m_focusTimer, &QTimer::timeout, this, [this] {
    // A button selected within the 50 ms has set the row to -1, and then no row may take the
    // focus.
    if (m_selection >= 0) emit focusRequested(m_selection);
  });
}

void SettingPanelController::setApp(MyApp* app) {
  if (m_app == app) return;
  m_app = app;
  // Runs before the signal, so bindings woken by appChanged() already read what the panel loaded
  // here.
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

void SettingPanelController::closeIfSaved(bool saved) {
  if (saved) {
    closeConfirmed();
    return;
  }
  tellNotSaved();
}

void SettingPanelController::tellNotSaved() {
  tellChangesNotSaved(m_app);
}

void SettingPanelController::select(int position) {
  if (m_selection != position || m_button != NoButton) {
    m_selection = position;
    m_button = NoButton;
    emit selectionChanged();
  }
  // Restarted even when the row was selected already, so that it gets its focus back.
  m_focusTimer.start();
}

void SettingPanelController::selectButton(int button) {
  if (button < NoButton || button > CancelButton) return;
  if (button == NoButton) {
    if (m_button == NoButton) return;
    m_button = NoButton;
    emit selectionChanged();
    return;
  }
  if (m_button == button && m_selection == -1) return;
  m_button = button;
  m_selection = -1;
  emit selectionChanged();
}

bool SettingPanelController::handleButtonKey(int key, int lastRow) {
  if (m_button == NoButton) {
    // Without a selected button only Tab is used; false leaves the other keys to the panel's rows.
    if (key != Qt::Key_Tab) return false;
    selectButton(OkButton);
    return true;
  }
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      selectButton(m_button == OkButton ? CancelButton : OkButton);
      return true;
    case Qt::Key_Up:
      if (lastRow >= 0)
        select(lastRow);
      else
        selectButton(NoButton);
      return true;
    case Qt::Key_Down:
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (m_button == OkButton)
        ok();
      else
        cancel();
      return true;
    default:
      return false;
  }
}
