// Live TV in the real program under a display server, against the demo panel and backend: the page
// is opened with the keyboard, the preview really plays (its picture changes), zapping switches the
// picture, Enter on the playing channel fills the window and Escape comes back, the panel's dead
// channel ends on the no-signal picture, and the demo M3U playlist shows its XMLTV programmes.
// Screenshots of every step are kept under <build>/artifacts/live-tv/.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QProcess>

#include "support/TestServers.h"
#include "support/TestUtil.h"
#include "support/XvfbHarness.h"

using namespace e2e;

namespace {

// Window layout on the 1920x1080 screen, maximised: the home menu is 90 wide, the body ends 30
// before the right edge; the live page gives its right half to the preview.
constexpr int kBodyLeft = 90;
constexpr int kBodyWidth = 1920 - 90 - 30;
// A band inside the preview (16:9 box at the top of the right half, 80 below the body's top).
constexpr int kPreviewX = kBodyLeft + kBodyWidth / 2 + 60;
constexpr int kPreviewY = 200;
constexpr int kPreviewW = kBodyWidth / 2 - 120;
constexpr int kPreviewH = 360;
// The lists of the left half.
constexpr int kListsX = kBodyLeft + 20;
constexpr int kListsY = 220;
constexpr int kListsW = kBodyWidth / 2 - 60;
constexpr int kListsH = 600;
// Rows of the two columns on the large layout.
constexpr int kChannelNameX = 620;
constexpr int kCategoryX = 150;
constexpr int kDocumentaryY = 551;
// The channel column of the large layout, and the line of the channel's name under the preview.
constexpr int kChannelColumnX = 460;
constexpr int kChannelColumnW = 520;
constexpr int kChannelTitleY = 640;
// The first guide line under the preview (each line is 28 high).
constexpr int kGuideLineY = 676;
constexpr int channelRowY(int row) {
  return 154 + (row - 1) * 50;
}

QString shotsFolder() {
  const QString folder = artifactsFolder() + QStringLiteral("/live-tv");
  QDir().mkpath(folder);
  return folder;
}

QString shot(const QString& name) {
  const QString path = shotsFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
  EXPECT_TRUE(screenshot(path)) << name.toStdString();
  return path;
}

// Whether the preview's picture moves: two grabs a second apart differ there (`x`: the band's left
// edge, on the left half right to left).
bool previewMoves(const QString& name, int x = kPreviewX) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    const QString a = shot(name + QStringLiteral("-a"));
    QTest::qWait(1000);
    const QString b = shot(name + QStringLiteral("-b"));
    if (difference(a, b, x, kPreviewY, kPreviewW, kPreviewH) > 0.02) return true;
    QTest::qWait(500);
  }
  return false;
}

// Opens Live TV from the home screen with the keyboard: the menu's third entry.
void openLiveTvWithKeys() {
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(pressKey(QStringLiteral("Tab")));
    QTest::qWait(200);
  }
  ASSERT_TRUE(pressKey(QStringLiteral("Return")));
}

// Waits, bounded, until the screen settles on the home screen after the splash.
void waitForHome(const QString& name) {
  QString previous;
  for (int i = 0; i < 40; ++i) {
    QTest::qWait(1000);
    const QString current = shot(name + QStringLiteral("-wait"));
    if (!previous.isEmpty() && i > 4 && difference(previous, current) < 0.002) break;
    QFile::remove(previous);
    QFile::copy(current, current + QStringLiteral(".prev.png"));
    previous = current + QStringLiteral(".prev.png");
  }
}

void runPanelCase(const QString& lang, const QString& tag) {
  DemoServers servers;
  QString error;
  ASSERT_TRUE(servers.start(&error)) << error.toStdString();
  PlayerRun run(servers.apiUrl(), lang);
  ASSERT_TRUE(run.ready());
  QProcess program;
  ASSERT_TRUE(run.start(program));
  waitForHome(tag + QStringLiteral("-home"));

  openLiveTvWithKeys();
  QTest::qWait(3000);
  const QString page = shot(tag + QStringLiteral("-1-live"));
  EXPECT_TRUE(previewMoves(tag + QStringLiteral("-2-preview"))) << "the first channel plays in the preview";

  // Zap: a click on the second channel row.
  const QString before = shot(tag + QStringLiteral("-3-before-zap"));
  ASSERT_TRUE(clickAt(kChannelNameX, channelRowY(2)));
  QTest::qWait(4000);
  const QString zapped = shot(tag + QStringLiteral("-4-zapped"));
  EXPECT_GT(difference(before, zapped, kListsX, kListsY, kListsW, kListsH), 0.001)
      << "the playing mark moved to the chosen row";
  EXPECT_TRUE(previewMoves(tag + QStringLiteral("-5-zapped-preview"))) << "the new channel plays";

  // Enter on the playing channel fills the window; Escape comes back to the lists.
  ASSERT_TRUE(pressKey(QStringLiteral("Return")));
  QTest::qWait(1500);
  const QString full = shot(tag + QStringLiteral("-6-full-window"));
  EXPECT_GT(difference(zapped, full, kListsX, kListsY, kListsW, kListsH), 0.1) << "the lists gave way to the video";
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("live_%1_full_window").arg(tag))));
  ASSERT_TRUE(pressKey(QStringLiteral("Escape")));
  QTest::qWait(1500);
  const QString back = shot(tag + QStringLiteral("-7-back"));
  EXPECT_LT(difference(zapped, back, kListsX, kListsY, kListsW, kListsH), 0.05) << "the lists are back";

  // The keyboard in the channel list: Down moves the focus frame from the playing second row to the
  // third, Enter plays that one (its row takes the playing mark, the name under the preview
  // changes, the preview moves), Up moves the focus back to the second row. The pointer goes to
  // an empty spot first, so that no row is lit by hovering.
  ASSERT_TRUE(pointerTo(kCategoryX, 1040));
  QTest::qWait(300);
  const QString keysFrom = shot(tag + QStringLiteral("-7-back-pointer-away"));
  ASSERT_TRUE(pressKey(QStringLiteral("Down")));
  QTest::qWait(800);
  const QString down = shot(tag + QStringLiteral("-7a-down"));
  EXPECT_GT(difference(keysFrom, down, kChannelColumnX, channelRowY(3) - 25, kChannelColumnW, 50), 0.01)
      << "the focus frame came onto the third row";
  ASSERT_TRUE(pressKey(QStringLiteral("Return")));
  QTest::qWait(4000);
  const QString third = shot(tag + QStringLiteral("-7b-third-plays"));
  EXPECT_GT(difference(down, third, kChannelColumnX, channelRowY(3) - 25, kChannelColumnW, 50), 0.01)
      << "the third row is marked as playing";
  EXPECT_GT(difference(down, third, kPreviewX, kChannelTitleY, kPreviewW, 40), 0.01)
      << "the name under the preview is the third channel's";
  EXPECT_TRUE(previewMoves(tag + QStringLiteral("-7c-third-preview"))) << "the third channel plays";
  ASSERT_TRUE(pressKey(QStringLiteral("Up")));
  QTest::qWait(800);
  const QString up = shot(tag + QStringLiteral("-7d-up"));
  EXPECT_GT(difference(third, up, kChannelColumnX, channelRowY(2) - 25, kChannelColumnW, 50), 0.01)
      << "the focus frame went back onto the second row";

  // The dead channel, fourth of the Documentary category: the spinner, then the no-signal picture
  // after ~21 s.
  ASSERT_TRUE(clickAt(kCategoryX, kDocumentaryY));
  QTest::qWait(800);
  ASSERT_TRUE(clickAt(kChannelNameX, channelRowY(4)));
  QTest::qWait(5000);
  shot(tag + QStringLiteral("-8-dead-buffering"));
  QTest::qWait(24000);
  const QString noSignal = shot(tag + QStringLiteral("-9-no-signal"));
  QTest::qWait(1500);
  const QString still = shot(tag + QStringLiteral("-9-no-signal-still"));
  EXPECT_LT(difference(noSignal, still, kPreviewX, kPreviewY, kPreviewW, kPreviewH), 0.01)
      << "no picture moves on the dead channel";
  EXPECT_GT(difference(zapped, noSignal, kPreviewX, kPreviewY, kPreviewW, kPreviewH), 0.2)
      << "the no-signal picture replaced the video";

  // A close request would ask the user first; the test ends the program outright.
  program.kill();
  ASSERT_TRUE(program.waitForFinished(15000));
  (void)page;
}

}  // namespace

TEST(XvfbLiveTv, PanelChannelsPlayZapGoFullWindowAndADeadOneShowsNoSignal) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  runPanelCase(QStringLiteral("en_US.UTF-8"), QStringLiteral("en"));
}

// Right to left, on a playlist that has only the demo M3U export: the lists, the preview and the
// programme on air from the XMLTV guide the export names.
TEST(XvfbLiveTv, TheDemoM3uPlaylistShowsItsCurrentProgramme) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  DemoServers servers;
  QString error;
  ASSERT_TRUE(servers.start(&error)) << error.toStdString();
  // A backend that gives the device the demo panel's M3U export only.
  testutil::BackendTestServer backend;
  backend.setAuthenticateAnswer(testutil::BackendTestServer::sampleAnswer(
      QJsonArray{QJsonObject{{QStringLiteral("id"), 3},
                             {QStringLiteral("name"), QStringLiteral("Demo M3U")},
                             {QStringLiteral("url"), servers.m3uPlaylistUrl()},
                             {QStringLiteral("is_protected"), 0}}}));
  PlayerRun run(backend.apiUrl(), QStringLiteral("ar_EG.UTF-8"));
  ASSERT_TRUE(run.ready());
  QProcess program;
  ASSERT_TRUE(run.start(program));
  waitForHome(QStringLiteral("m3u-home"));
  openLiveTvWithKeys();
  QTest::qWait(4000);
  const QString page = shot(QStringLiteral("m3u-1-live-ar"));
  // Right to left the lists are on the right half and the preview on the left, its guide lines
  // below it: the programme on air first, then the next one.
  const int listsX = 1920 - kListsX - kListsW;
  EXPECT_GT(brightShare(page, listsX, kListsY, kListsW, kListsH), 0.003) << "categories and channels listed";
  const int guideX = 30 + 60;
  EXPECT_GT(brightShare(page, guideX, kGuideLineY, kPreviewW, 26), 0.004) << "the programme on air";
  EXPECT_GT(brightShare(page, guideX, kGuideLineY + 28, kPreviewW, 26), 0.004) << "the next programme";
  EXPECT_TRUE(previewMoves(QStringLiteral("m3u-2-preview-ar"), guideX)) << "the first channel plays";
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("live_m3u_ar_page"))));
  // Enter on the playing channel fills the window, its bar mirrored.
  ASSERT_TRUE(pressKey(QStringLiteral("Return")));
  QTest::qWait(1500);
  shot(QStringLiteral("m3u-3-full-window-ar"));
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("live_m3u_ar_full_window"))));
  program.kill();
  ASSERT_TRUE(program.waitForFinished(15000));
}
