#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "app/AppServices.h"
#include "app/Startup.h"

Q_IMPORT_QML_PLUGIN(NorvanePlugin)

int main(int argc, char* argv[]) {
  // The video item renders through OpenGL; this must be chosen before any window exists.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("Norvane"));
  QGuiApplication::setApplicationName(QStringLiteral("Norvane Player"));
  QGuiApplication::setApplicationVersion(QStringLiteral(NORVANE_VERSION));

  // The composition root: the services first, so that they outlive the engine and the application
  // root it makes (pages still save what they hold while the engine takes them down).
  AppServices services;
  QQmlApplicationEngine engine;
  // The app module's qmldir is compiled in at qrc:/Norvane.
  engine.addImportPath(QStringLiteral("qrc:/"));
  Startup startup(engine, services);
  // Start inside the event loop so that a failed start can end it with an exit code.
  QTimer::singleShot(0, &app, [&startup] {
    startup.run().then([](bool started) {
      if (!started) QCoreApplication::exit(2);
    });
  });
  return app.exec();
}
