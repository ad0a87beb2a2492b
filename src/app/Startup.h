#pragma once

#include <QCoroTask>
#include <QString>

class AppServices;

class QQmlApplicationEngine;
class QQuickWindow;

// The program's start: platform services, data folder, core store, settings asset,
// window, HTTP user agent, then the application root, strictly in that order.
class Startup {
 public:
  struct Options {
    QString settingsDir;  // where a ".env" override is looked for; empty: the executable's folder
    QString dataRoot;     // application data folder; empty: the platform's
    QString rootQml = QStringLiteral("qrc:/Norvane/views/shell/Main.qml");
    // Shown instead of the root when the program already runs with this data folder.
    QString alreadyRunningQml = QStringLiteral("qrc:/Norvane/views/shell/AlreadyRunningMessage.qml");
  };

  // `services` must outlive the engine: the application root the engine makes acts through them
  // until it is destroyed with the engine.
  Startup(QQmlApplicationEngine& engine, AppServices& services) : Startup(engine, services, Options{}) {}
  Startup(QQmlApplicationEngine& engine, AppServices& services, Options options);

  // Runs every step; false (with a message on standard error) when start-up ended early. A start
  // while the program already runs with the same data folder also shows a message window, and
  // ends when the user has closed it.
  QCoro::Task<bool> run();

  // Window-ready action: minimum and initial size 1300x800, centred, maximised, shown.
  static void applyWindowReady(QQuickWindow* window);

  // Application data folder followed by "/localData", created with its parents.
  static QString prepareDataFolder(const QString& dataRoot, QString* error);

  // Reads the settings asset into the process-wide values; false when it cannot be read.
  static bool loadSettings(const QString& settingsDir, QString* error);

 private:
  // Whether another process holds the core store in `dataFolder` open.
  static QCoro::Task<bool> coreStoreInUse(const QString& dataFolder);
  // The "already running" message; completes when it is closed.
  QCoro::Task<> showAlreadyRunning();

  QQmlApplicationEngine& m_engine;
  AppServices& m_services;
  Options m_options;
};
