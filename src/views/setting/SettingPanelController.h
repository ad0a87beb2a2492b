#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "shared/widgets/DialogHost.h"
#include "views/MyApp.h"

// What every settings panel shares: the application root it acts for, the dialog it is the content
// of (OK and CANCEL end it), and the keyboard selection whose row takes the focus 50 ms after a move.
class SettingPanelController : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(DialogHost* host READ host WRITE setHost NOTIFY hostChanged)
  Q_PROPERTY(int dialogId READ dialogId WRITE setDialogId NOTIFY hostChanged)
  Q_PROPERTY(int selection READ selection NOTIFY selectionChanged)

 public:
  static constexpr int kFocusDelayMs = 50;

  explicit SettingPanelController(QObject* parent = nullptr);

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  DialogHost* host() const { return m_host; }
  void setHost(DialogHost* host);
  int dialogId() const { return m_dialogId; }
  void setDialogId(int id);
  int selection() const { return m_selection; }
  bool focusPending() const { return m_focusTimer.isActive(); }

  // CANCEL: the dialog closes and nothing is stored.
  Q_INVOKABLE void cancel();

 signals:
  void appChanged();
  void hostChanged();
  void selectionChanged();
  // The panel gives the keyboard focus to row `position` (50 ms after the selection moved there).
  void focusRequested(int position);

 protected:
  // Ends the dialog as confirmed (OK).
  void closeConfirmed();
  // Moves the keyboard selection and focuses the row a little later.
  void select(int position);
  // Called when the root is set; panels read their start values there.
  virtual void appSet() {}

 private:
  QPointer<MyApp> m_app;
  QPointer<DialogHost> m_host;
  int m_dialogId = -1;
  int m_selection = -1;
  QTimer m_focusTimer;
};
