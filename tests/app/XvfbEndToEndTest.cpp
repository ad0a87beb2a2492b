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

using testutil::BackendTestServer;
using testutil::PanelTestServer;

namespace {

// Runs a helper program to its end; false when it cannot be run or fails.
bool runTool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  return tool.waitForFinished(20000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool screenshot(const QString& path) {
  QFile::remove(path);
  return runTool(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), path}) &&
         QFileInfo(path).size() > 0;
}

bool pointerTo(int x, int y) {
  return runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
}

bool clickAt(int x, int y) {
  return pointerTo(x, y) && runTool(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

bool pressKey(const QString& key) {
  return runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

// Share of pixels that differ noticeably between two screenshots of the same size.
double difference(const QString& a, const QString& b) {
  const QImage left(a), right(b);
  if (left.isNull() || left.size() != right.size()) return 1.0;
  qint64 changed = 0;
  for (int y = 0; y < left.height(); y += 4) {
    for (int x = 0; x < left.width(); x += 4) {
      const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 30) ++changed;
    }
  }
  return double(changed) / double((left.width() / 4) * (left.height() / 4));
}

// A program folder of its own, with settings beside the executable that name the test backend, and
// a fresh data folder; the program runs in the language of `lang`.
class PlayerRun {
 public:
  PlayerRun(const BackendTestServer& backend, const QString& lang)
      : m_root(testutil::tempRoot() + QStringLiteral("/e2e-XXXXXX")) {
    const QString player = QStringLiteral(NORVANE_BINARY_DIR "/src/norvane-player");
    const QString bin = m_root.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    m_executable = bin + QStringLiteral("/norvane-player");
    m_ready = QFileInfo(player).isExecutable() && QFile::copy(player, m_executable);
    QFile env(bin + QStringLiteral("/.env"));
    m_ready =
        m_ready && env.open(QIODevice::WriteOnly) &&
        env.write(
            QStringLiteral("API_URL=%1\nAPP_VERSION=1.0.0\nIS_BUILD_FOR_STORE=0\n").arg(backend.apiUrl()).toUtf8()) > 0;
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
    m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath(QStringLiteral("cache")));
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_environment.insert(QStringLiteral("LANG"), lang);
    m_environment.remove(QStringLiteral("LC_ALL"));
    m_environment.remove(QStringLiteral("LANGUAGE"));
  }
  bool ready() const { return m_ready; }

  // Starts the program; `forwarded` lets its output through, otherwise it is kept for reading.
  bool start(QProcess& process, bool forwarded = true) const {
    process.setProcessEnvironment(m_environment);
    if (forwarded) process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(m_executable, {});
    return process.waitForStarted(10000);
  }

 private:
  QTemporaryDir m_root;
  QString m_executable;
  QProcessEnvironment m_environment;
  bool m_ready = false;
};

QJsonObject demoAnswer(const PanelTestServer& panel) {
  return BackendTestServer::sampleAnswer(QJsonArray{QJsonObject{{QStringLiteral("id"), 1},
                                                                {QStringLiteral("name"), QStringLiteral("Demo Panel")},
                                                                {QStringLiteral("url"), panel.playlistUrl()},
                                                                {QStringLiteral("is_protected"), 0}}});
}

QString artifactsFolder() {
  const QString artifacts = QStringLiteral(NORVANE_BINARY_DIR "/artifacts");
  QDir().mkpath(artifacts);
  return artifacts;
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
  panel.stallFor(std::chrono::milliseconds(4000), QStringLiteral("/player_api.php"), 1);
  PlayerRun run(backend, QStringLiteral("en_US.UTF-8"));
  ASSERT_TRUE(run.ready());
  QProcess program;
  ASSERT_TRUE(run.start(program));
  // Splash: the device is authenticated and the panel login is pending.
  ASSERT_TRUE(backend.waitForRequests(1, std::chrono::seconds(60))) << "the program authenticates the device";
  ASSERT_TRUE(panel.waitForRequests(1, std::chrono::seconds(30))) << "the playlist's panel login is sent";
  QTest::qWait(1500);
  const QString splash = artifacts + QStringLiteral("/splash.png");
  ASSERT_TRUE(screenshot(splash));

  // Home: the login answers, the catalogue loads and the home screen replaces the splash 2 s later.
  ASSERT_TRUE(panel.waitForRequests(4, std::chrono::seconds(30))) << "the panel catalogue is requested";
  QTest::qWait(3500);
  const QString home = artifacts + QStringLiteral("/home.png");
  ASSERT_TRUE(screenshot(home));
  EXPECT_GT(difference(splash, home), 0.05) << "the home screen replaced the splash screen";

  // The menu opens while the pointer is over it.
  ASSERT_TRUE(pointerTo(60, 420));
  QTest::qWait(900);
  const QString expanded = artifacts + QStringLiteral("/home_menu_expanded.png");
  ASSERT_TRUE(screenshot(expanded));
  EXPECT_GT(difference(home, expanded), 0.01) << "the menu shows its titles";

  // The account entry, at the bottom of the menu (icon boxes of 50 on a large window).
  ASSERT_TRUE(clickAt(50, 1080 - 30 - 50 - 20 - 25));
  QTest::qWait(900);
  const QString account = artifacts + QStringLiteral("/account_dialog.png");
  ASSERT_TRUE(screenshot(account));
  EXPECT_GT(difference(home, account), 0.3) << "the account dialog darkens the page";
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
  panel.stallFor(std::chrono::milliseconds(3000), QStringLiteral("/player_api.php"), 1);
  PlayerRun run(backend, QStringLiteral("ar_EG.UTF-8"));
  ASSERT_TRUE(run.ready());
  QProcess program;
  ASSERT_TRUE(run.start(program));

  ASSERT_TRUE(panel.waitForRequests(1, std::chrono::seconds(60))) << "the playlist's panel login is sent";
  QTest::qWait(1500);
  ASSERT_TRUE(screenshot(artifacts + QStringLiteral("/ar_splash.png")));
  ASSERT_TRUE(panel.waitForRequests(4, std::chrono::seconds(30)));
  QTest::qWait(3500);
  const QString home = artifacts + QStringLiteral("/ar_home.png");
  ASSERT_TRUE(screenshot(home));

  ASSERT_TRUE(pointerTo(1920 - 60, 420));
  QTest::qWait(900);
  const QString expanded = artifacts + QStringLiteral("/ar_home_menu_expanded.png");
  ASSERT_TRUE(screenshot(expanded));
  EXPECT_GT(difference(home, expanded), 0.01) << "the menu at the right edge opens under the pointer";

  ASSERT_TRUE(clickAt(1920 - 50, 1080 - 30 - 50 - 20 - 25));
  QTest::qWait(900);
  const QString account = artifacts + QStringLiteral("/ar_account_dialog.png");
  ASSERT_TRUE(screenshot(account));
  EXPECT_GT(difference(home, account), 0.3) << "the account entry is at the right edge";
  ASSERT_TRUE(pressKey(QStringLiteral("Escape")));
  QTest::qWait(600);

  // The close button is the outermost window button at the left.
  ASSERT_TRUE(clickAt(23, 25));
  QTest::qWait(1200);
  const QString confirmation = artifacts + QStringLiteral("/ar_exit_confirmation.png");
  ASSERT_TRUE(screenshot(confirmation));
  EXPECT_GT(difference(home, confirmation), 0.3);
  ASSERT_TRUE(pressKey(QStringLiteral("Return")));
  ASSERT_TRUE(program.waitForFinished(15000));
  EXPECT_EQ(program.exitCode(), 0);
}
