#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QString>

#include "views/setting/SettingPanelController.h"

class PlaylistRepository;
class StorageRepository;

// The parental PIN change panel: the current PIN, the new one and its confirmation, checked in a
// fixed order; a valid change is sent to the backend first and kept on the device only once the
// backend has taken it, so the device and the backend never disagree about the PIN.
class SettingLockController : public SettingPanelController {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool currentValid READ currentValid NOTIFY validityChanged)
  Q_PROPERTY(bool newValid READ newValid NOTIFY validityChanged)
  Q_PROPERTY(bool confirmValid READ confirmValid NOTIFY validityChanged)
  Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

 public:
  // The outcome of the checks: the localized key of the message (empty when the entries are
  // acceptable) and which fields are drawn as invalid. A new PIN must be four digits: any other
  // entry is answered like an empty one.
  struct Verdict {
    QString messageKey;
    bool currentValid = true;
    bool newValid = true;
    bool confirmValid = true;
  };
  static Verdict validate(const QString& lockCode, const QString& current, const QString& newPin,
                          const QString& confirm);

  // Sends `newPin` to the backend and, once accepted, stores it under "lock-code". False when the
  // backend refused it or could not be reached (nothing changes), or when the device could not keep
  // it (the backend is then given `oldPin` back). Runs to its end even when the panel is gone.
  static QCoro::Task<bool> changePin(PlaylistRepository& playlists, StorageRepository& storage, QString oldPin,
                                     QString newPin);

  explicit SettingLockController(QObject* parent = nullptr);

  bool currentValid() const { return m_verdict.currentValid; }
  bool newValid() const { return m_verdict.newValid; }
  bool confirmValid() const { return m_verdict.confirmValid; }
  bool busy() const { return m_busy; }

  // OK with the three entries. A failed check shows its message and keeps the dialog open; a valid
  // change is sent, then the fields are emptied, the dialog closes and the outcome is shown.
  Q_INVOKABLE void submit(const QString& current, const QString& newPin, const QString& confirm);

 signals:
  void validityChanged();
  void busyChanged();
  // The three fields are emptied.
  void cleared();

 private:
  QCoro::Task<> send(QString oldPin, QString newPin);

  Verdict m_verdict;
  bool m_busy = false;
};
