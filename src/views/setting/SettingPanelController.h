#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "views/shell/MyApp.h"
#include "views/widgets/DialogHost.h"

// What every settings panel shares: the application root it acts for, the dialog it is the content
// of (OK and CANCEL end it), and the keyboard selection whose row takes the focus 50 ms after a move.
// The keys reach OK and CANCEL too: Down past the last row (or Tab) selects OK, Left and Right move
// between the two buttons, Up goes back to the rows, Enter or Space presses the selected button.
class SettingPanelController : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(DialogHost* host READ host WRITE setHost NOTIFY hostChanged)
  Q_PROPERTY(int dialogId READ dialogId WRITE setDialogId NOTIFY hostChanged)
  Q_PROPERTY(int selection READ selection NOTIFY selectionChanged)
  // The button the keys selected: -1 none, 0 OK, 1 CANCEL.
  Q_PROPERTY(int button READ button NOTIFY selectionChanged)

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
  int button() const { return m_button; }
  enum Button { NoButton = -1, OkButton = 0, CancelButton = 1 };
  bool focusPending() const { return m_focusTimer.isActive(); }

  // CANCEL: the dialog closes and nothing is stored.
  Q_INVOKABLE void cancel();
  // OK: the panel stores its choice and closes (each panel does its own part).
  Q_INVOKABLE virtual void ok() {}

 signals:
  void appChanged();
  void hostChanged();
  void selectionChanged();
  // The panel gives the keyboard focus to row `position` (50 ms after the selection moved there).
  void focusRequested(int position);

 protected:
  // Ends the dialog as confirmed (OK).
  void closeConfirmed();
  // OK's ending: confirmed when the store took the choice; otherwise the panel stays open with the
  // user's choice (OK tries again, CANCEL drops it) and a toast says it was not saved.
  void closeIfSaved(bool saved);
  // The toast of a choice the store refused.
  void tellNotSaved();
  // Moves the keyboard selection and focuses the row a little later; the buttons lose theirs.
  void select(int position);
  // Selects OK or CANCEL (or neither); the rows lose their selection meanwhile.
  void selectButton(int button);
  // The keys of the button row (and Tab from the rows); true when the key was used. `lastRow` is
  // where Up goes back to (-1: the panel has no rows to select).
  bool handleButtonKey(int key, int lastRow);
  // Called when the root is set; panels read their start values there.
  virtual void appSet() {}

 private:
  QPointer<MyApp> m_app;
  QPointer<DialogHost> m_host;
  int m_dialogId = -1;
  int m_selection = -1;
  int m_button = NoButton;
  QTimer m_focusTimer;
};
