#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <clocale>

// Every suite runs inside a Qt application object so that event loops, networking, timers and
// coroutines behave as in the program. Suites run offscreen unless they start their own Xvfb.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("NorvaneTests"));
  QGuiApplication::setApplicationName(QStringLiteral("Norvane Player Tests"));
  std::setlocale(LC_NUMERIC, "C");
  return RUN_ALL_TESTS();
}
