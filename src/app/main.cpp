#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include "app/Startup.h"

Q_IMPORT_QML_PLUGIN(NorvanePlugin)

int main(int argc, char* argv[]) {
  // The video item renders through OpenGL; this must be chosen before any window exists.
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("Norvane"));
  QGuiApplication::setApplicationName(QStringLiteral("Norvane Player"));
  QGuiApplication::setApplicationVersion(QStringLiteral(NORVANE_VERSION));

  QQmlApplicationEngine engine;
  // The app module's qmldir is compiled in at qrc:/Norvane.
  engine.addImportPath(QStringLiteral("qrc:/"));
  Startup startup(engine);
  // Start inside the event loop so that a failed start can end it with an exit code.
  QTimer::singleShot(0, &app, [&startup] {
    startup.run().then([](bool started) {
      if (!started) QCoreApplication::exit(2);
    });
  });
  return app.exec();
}
