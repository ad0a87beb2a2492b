// The real program under a display server (run by CTest through xvfb-run): a fresh install starts
// against the backend and panel on loopback, shows the splash screen, reaches the home screen, tells
// a second start that it already runs, and asks before it closes; in Arabic the same window is
// mirrored. Screenshots of each step are kept under <build>/artifacts/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TestServers.h"
#include "support/TestUtil.h"
#include "support/XvfbHarness.h"

using testutil::BackendTestServer;
using testutil::PanelTestServer;
using namespace e2e;
using namespace std::chrono_literals;

namespace {

QJsonObject demoAnswer(const PanelTestServer& panel) {
  return BackendTestServer::sampleAnswer(QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                                                {QStringLiteral("name"), QStringLiteral("Demo Panel")},
                                                                {QStringLiteral("url"), panel.playlistUrl()},
                                                                {QStringLiteral("is_protected"), 0}}});
}
}  // namespace

TEST(XvfbEndToEnd, FreshStartReachesHomeAndAsksBeforeClosing) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  const QString artifacts = artifactsFolder();

  BackendTestServer backend;
  PanelTestServer panel;
  backend.setAuthenticateAnswer(demoAnswer(panel));
  // The panel holds its login answer for a while, so that the splash screen stays on show with the
  // device's values.
  panel.stallFor(std::chrono::milliseconds(7000), QStringLiteral("/player_api.php"), 1);
  PlayerRun run(backend.apiUrl(), QStringLiteral("en_US.UTF-8"));
  ASSERT_TRUE(run.ready());
  QProcess program;
  ASSERT_TRUE(run.start(program));
  // Splash: the device is authenticated and the panel login is pending.
  ASSERT_TRUE(backend.waitForRequests(1, std::chrono::seconds(60))) << "the program authenticates the device";
  ASSERT_TRUE(panel.waitForRequests(1, std::chrono::seconds(30))) << "the playlist's panel login is sent";
  QTest::qWait(1500);
  const QString splash = artifacts + QStringLiteral("/splash.png");
  ASSERT_TRUE(screenshot(splash));
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("e2e_en_splash"))));

  // Home: the login answers, the catalogue loads and the home screen replaces the splash 2 s later.
  ASSERT_TRUE(panel.waitForRequests(4, std::chrono::seconds(30))) << "the panel catalogue is requested";
  const QString home = artifacts + QStringLiteral("/home.png");
  ASSERT_TRUE(waitForScreen(home, [&](const QString& shot) { return difference(splash, shot) > 0.05; }, 30s))
      << "the home screen replaced the splash screen";
  ASSERT_TRUE(waitForStill(home, QRect(0, 0, 1920, 300)));
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("e2e_en_home"))));

  // The menu opens while the pointer is over it.
  ASSERT_TRUE(pointerTo(60, 420));
  QTest::qWait(900);
  const QString expanded = artifacts + QStringLiteral("/home_menu_expanded.png");
  ASSERT_TRUE(screenshot(expanded));
  EXPECT_GT(difference(home, expanded), 0.01) << "the menu shows its titles";
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("e2e_en_menu"))));

  // The account entry, at the bottom of the menu (icon boxes of 50 on a large window).
  ASSERT_TRUE(clickAt(50, 1080 - 30 - 50 - 20 - 25));
  QTest::qWait(900);
  const QString account = artifacts + QStringLiteral("/account_dialog.png");
  ASSERT_TRUE(screenshot(account));
  EXPECT_GT(difference(home, account), 0.3) << "the account dialog darkens the page";
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("e2e_en_account"))));
  ASSERT_TRUE(pressKey(QStringLiteral("Escape")));
  QTest::qWait(600);

  // A second start while the program runs tells the user so, in a window of its own, and ends when
  // it is closed; the running program goes on.
  QProcess second;
  ASSERT_TRUE(run.start(second, false));
  QByteArray secondErrors;
  ASSERT_TRUE(testutil::waitUntil(
      [&] {
        secondErrors += second.readAllStandardError();
        return secondErrors.contains("already running") || second.state() != QProcess::Running;
      },
      std::chrono::seconds(30)));
  QTest::qWait(1500);
  ASSERT_EQ(second.state(), QProcess::Running) << "the second start waits for the user to read its message";
  const QString alreadyRunning = artifacts + QStringLiteral("/already_running.png");
  ASSERT_TRUE(screenshot(alreadyRunning));
  EXPECT_GT(difference(home, alreadyRunning), 0.01) << "the message is on screen";
  ASSERT_TRUE(pressKey(QStringLiteral("Return")));
  ASSERT_TRUE(second.waitForFinished(15000));
  EXPECT_NE(second.exitCode(), 0);
  EXPECT_TRUE(secondErrors.contains("already running")) << "and on standard error for a console";
  EXPECT_EQ(program.state(), QProcess::Running);

  // The title bar's close button asks first; the program keeps running until Yes.
  ASSERT_TRUE(clickAt(1920 - 23, 25));
  QTest::qWait(1200);
  const QString confirmation = artifacts + QStringLiteral("/exit_confirmation.png");
  ASSERT_TRUE(screenshot(confirmation));
  EXPECT_EQ(program.state(), QProcess::Running) << "closing the window only asks";
  EXPECT_GT(difference(home, confirmation), 0.3);
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("e2e_en_exit_confirmation"))));
  ASSERT_TRUE(pressKey(QStringLiteral("Return")));
  ASSERT_TRUE(program.waitForFinished(15000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

// Arabic: the whole window is mirrored once. The menu stands at the right edge, the account entry is
// found there, and its dialog opens.
TEST(XvfbEndToEnd, ArabicMirrorsTheHomeScreen) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  const QString artifacts = artifactsFolder();
  BackendTestServer backend;
  PanelTestServer panel;
  backend.setAuthenticateAnswer(demoAnswer(panel));
  panel.stallFor(std::chrono::milliseconds(7000), QStringLiteral("/player_api.php"), 1);
  PlayerRun run(backend.apiUrl(), QStringLiteral("ar_EG.UTF-8"));
  ASSERT_TRUE(run.ready());
  QProcess program;
  ASSERT_TRUE(run.start(program));

  ASSERT_TRUE(panel.waitForRequests(1, std::chrono::seconds(60))) << "the playlist's panel login is sent";
  QTest::qWait(1500);
  const QString splash = artifacts + QStringLiteral("/ar_splash.png");
  ASSERT_TRUE(screenshot(splash));
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("e2e_ar_splash"))));
  ASSERT_TRUE(panel.waitForRequests(4, std::chrono::seconds(30)));
  const QString home = artifacts + QStringLiteral("/ar_home.png");
  ASSERT_TRUE(waitForScreen(home, [&](const QString& shot) { return difference(splash, shot) > 0.05; }, 30s))
      << "the home screen replaced the splash screen";
  ASSERT_TRUE(waitForStill(home, QRect(0, 0, 1920, 300)));
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("e2e_ar_home"))));

  ASSERT_TRUE(pointerTo(1920 - 60, 420));
  QTest::qWait(900);
  const QString expanded = artifacts + QStringLiteral("/ar_home_menu_expanded.png");
  ASSERT_TRUE(screenshot(expanded));
  EXPECT_GT(difference(home, expanded), 0.01) << "the menu at the right edge opens under the pointer";
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("e2e_ar_menu"))));

  ASSERT_TRUE(clickAt(1920 - 50, 1080 - 30 - 50 - 20 - 25));
  QTest::qWait(900);
  const QString account = artifacts + QStringLiteral("/ar_account_dialog.png");
  ASSERT_TRUE(screenshot(account));
  EXPECT_GT(difference(home, account), 0.3) << "the account entry is at the right edge";
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("e2e_ar_account"))));
  ASSERT_TRUE(pressKey(QStringLiteral("Escape")));
  QTest::qWait(600);

  // The close button is the outermost window button at the left.
  ASSERT_TRUE(clickAt(23, 25));
  QTest::qWait(1200);
  const QString confirmation = artifacts + QStringLiteral("/ar_exit_confirmation.png");
  ASSERT_TRUE(screenshot(confirmation));
  EXPECT_GT(difference(home, confirmation), 0.3);
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("e2e_ar_exit_confirmation"))));
  ASSERT_TRUE(pressKey(QStringLiteral("Return")));
  ASSERT_TRUE(program.waitForFinished(15000));
  EXPECT_EQ(program.exitCode(), 0);
}

// The demo servers as the run command starts them: the device gets the demo playlists and reaches
// the home screen with the panel's catalogue.
TEST(XvfbEndToEnd, DemoServersBringTheHomeScreen) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  DemoServers demo;
  QString error;
  ASSERT_TRUE(demo.start(&error)) << error.toStdString();
  PlayerRun run(demo.apiUrl(), QStringLiteral("en_US.UTF-8"));
  ASSERT_TRUE(run.ready());
  QProcess program;
  ASSERT_TRUE(run.start(program));
  QTest::qWait(9000);
  const QString home = artifactsFolder() + QStringLiteral("/demo_home.png");
  ASSERT_TRUE(screenshot(home));
  // The menu opens under the pointer: only the home screen has it.
  ASSERT_TRUE(pointerTo(60, 420));
  QTest::qWait(900);
  const QString expanded = artifactsFolder() + QStringLiteral("/demo_home_menu_expanded.png");
  ASSERT_TRUE(screenshot(expanded));
  EXPECT_GT(difference(home, expanded), 0.01) << "the home screen with its menu is on show";
  program.terminate();
  ASSERT_TRUE(program.waitForFinished(15000));
}
