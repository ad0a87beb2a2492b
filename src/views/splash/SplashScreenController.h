#pragma once

#include <QtQml/qqmlregistration.h>

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include "views/shell/MyApp.h"

// Logic of the splash screen: shows the stored MAC address and device key, starts the device
// identification and authentication, and asks before the window closes.
class SplashScreenController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(QString macAddress READ macAddress NOTIFY idsChanged)
  Q_PROPERTY(QString deviceKey READ deviceKey NOTIFY idsChanged)
  Q_PROPERTY(bool idsKnown READ idsKnown NOTIFY idsChanged)
  Q_PROPERTY(bool exitPromptOpen READ exitPromptOpen NOTIFY exitPromptOpenChanged)

 public:
  explicit SplashScreenController(QObject* parent = nullptr);

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  QString macAddress() const { return m_macAddress; }
  QString deviceKey() const { return m_deviceKey; }
  bool idsKnown() const { return !m_macAddress.isEmpty() && !m_deviceKey.isEmpty(); }
  bool exitPromptOpen() const { return m_exitPromptOpen; }

  // Reads the stored identity, registers the close confirmation and starts the identification.
  Q_INVOKABLE void start();
  // Takes the MAC address and device key the authentication has set.
  Q_INVOKABLE void refreshIds();
  Q_INVOKABLE void confirmExit();

 signals:
  void appChanged();
  void idsChanged();
  void exitPromptOpenChanged();
  // The identification (and, when it succeeded, the authentication with all that follows) is over.
  void identificationFinished(bool identified);

 private:
  QCoro::Task<> identify();
  void setExitPromptOpen(bool open);

  QPointer<MyApp> m_app;
  QString m_macAddress;
  QString m_deviceKey;
  bool m_started = false;
  bool m_exitPromptOpen = false;
};
