// The search, latest and playlist screens in the real program under a display server, against the
// demo servers: the home body shows the latest rows and moves through them with the keys; the
// search entry finds a typed title; the playlist entry switches to the demo M3U playlist. English
// and Arabic screenshots of each step are kept under <build>/artifacts/.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <cmath>

#include "support/TestUtil.h"
#include "support/XvfbHarness.h"

using namespace e2e;

namespace {

// Centre of a side-menu entry of the upper column (icon boxes of 50 on a 1920x1080 screen, below
// the 50-high title bar); in a right-to-left language the menu stands at the right edge.
QPoint menuEntry(int index, bool mirrored) {
  const int x = 50;
  return {mirrored ? 1920 - x : x, 50 + 30 + 90 + 25 + index * 65};
}

// How much a rectangle of a screenshot varies: the standard deviation of its grey levels. Rows of
// posters and text vary; an empty page background barely does.
double variation(const QString& path, const QRect& area) {
  const QImage image = QImage(path).convertToFormat(QImage::Format_Grayscale8);
  if (image.isNull()) return 0;
  const QRect r = area.intersected(image.rect());
  double sum = 0, squares = 0;
  const double n = double(r.width()) * r.height();
  for (int y = r.top(); y <= r.bottom(); ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = r.left(); x <= r.right(); ++x) {
      sum += line[x];
      squares += double(line[x]) * line[x];
    }
  }
  const double mean = sum / n;
  return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

QRect mirroredRect(const QRect& r, bool mirrored) {
  return mirrored ? QRect(1920 - r.right() - 1, r.top(), r.width(), r.height()) : r;
}

// One walk through the three screens in the language of `lang`; screenshots are named with `tag`.
void walkBrowseScreens(const QString& lang, const QString& tag) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  const bool rtl = lang.startsWith(QStringLiteral("ar"));
  const QString shots = artifactsFolder() + QStringLiteral("/browse_") + tag + QLatin1Char('_');
  DemoServers demo;
  QString error;
  ASSERT_TRUE(demo.start(&error)) << error.toStdString();
  PlayerRun run(demo.apiUrl(), lang);
  ASSERT_TRUE(run.ready());
  QProcess program;
  ASSERT_TRUE(run.start(program));
  const auto stop = qScopeGuard([&] {
    program.terminate();
    if (!program.waitForFinished(15000)) program.kill();
  });

  // Home: the latest rows under the preview of the first movie.
  const QRect rowsArea = mirroredRect(QRect(200, 560, 1500, 480), rtl);
  const QString home = shots + QStringLiteral("home.png");
  ASSERT_TRUE(
      testutil::waitUntil([&] { return screenshot(home) && variation(home, rowsArea) > 25; }, std::chrono::seconds(40)))
      << "the latest rows are shown";
  QTest::qWait(1500);
  ASSERT_TRUE(screenshot(home));
  // The arrow keys move through the cards: the preview follows.
  ASSERT_TRUE(pressKey(rtl ? QStringLiteral("Left") : QStringLiteral("Right")));
  ASSERT_TRUE(pressKey(rtl ? QStringLiteral("Left") : QStringLiteral("Right")));
  QTest::qWait(1200);
  const QString moved = shots + QStringLiteral("home_moved.png");
  ASSERT_TRUE(screenshot(moved));
  EXPECT_GT(difference(home, moved, rtl ? 200 : 150, 60, 1570, 480), 0.002) << "the preview shows another card";

  // Search: type a title of the demo catalogue; rows of results appear under the field.
  const QPoint search = menuEntry(0, rtl);
  ASSERT_TRUE(clickAt(search.x(), search.y()));
  QTest::qWait(1500);
  const QString empty = shots + QStringLiteral("search_empty.png");
  ASSERT_TRUE(screenshot(empty));
  ASSERT_TRUE(typeText(QStringLiteral("a")));
  const QString found = shots + QStringLiteral("search_results.png");
  const QRect resultArea = mirroredRect(QRect(200, 300, 1600, 700), rtl);
  ASSERT_TRUE(testutil::waitUntil(
      [&] {
        return screenshot(found) &&
               difference(empty, found, resultArea.x(), resultArea.y(), resultArea.width(), resultArea.height()) > 0.05;
      },
      std::chrono::seconds(20)))
      << "results appear for the typed text";
  QTest::qWait(1500);
  ASSERT_TRUE(screenshot(found));
  EXPECT_GT(variation(found, resultArea), 25);
  // Down from the field selects the first result.
  ASSERT_TRUE(pressKey(QStringLiteral("Down")));
  QTest::qWait(800);
  ASSERT_TRUE(screenshot(shots + QStringLiteral("search_selected.png")));

  // Playlist: the demo panel is in use; the second tile is the demo M3U playlist.
  const QPoint playlists = menuEntry(6, rtl);
  ASSERT_TRUE(clickAt(playlists.x(), playlists.y()));
  QTest::qWait(1500);
  const QString page = shots + QStringLiteral("playlists.png");
  ASSERT_TRUE(screenshot(page));
  // Tiles: 165 apart in a grid starting at the body's left, below the page title.
  const QPoint second = rtl ? QPoint(1920 - 90 - 165 - 82, 245 + 60) : QPoint(90 + 165 + 82, 245 + 60);
  ASSERT_TRUE(clickAt(second.x(), second.y()));
  QTest::qWait(900);
  const QString actions = shots + QStringLiteral("playlist_actions.png");
  ASSERT_TRUE(screenshot(actions));
  EXPECT_GT(difference(page, actions), 0.3) << "the action dialog darkens the page";
  // Connect, the first of the three buttons of the centred 300 x 300 box.
  ASSERT_TRUE(clickAt(960, 540 - 150 + 20 + 30 + 40));
  QTest::qWait(6000);
  const QString switched = shots + QStringLiteral("playlist_switched.png");
  ASSERT_TRUE(screenshot(switched));
  // The check mark moved from the first tile to the second.
  const QRect tiles = mirroredRect(QRect(90, 230, 520, 180), rtl);
  EXPECT_GT(difference(page, switched, tiles.x(), tiles.y(), tiles.width(), tiles.height()), 0.002)
      << "the demo M3U playlist is in use";

  // Home again: the latest rows of the M3U catalogue.
  const QPoint homeEntry = menuEntry(1, rtl);
  ASSERT_TRUE(clickAt(homeEntry.x(), homeEntry.y()));
  QTest::qWait(2500);
  ASSERT_TRUE(screenshot(shots + QStringLiteral("home_after_switch.png")));
  EXPECT_EQ(program.state(), QProcess::Running);
}

}  // namespace

TEST(XvfbBrowse, LatestSearchAndPlaylistSwitchInEnglish) {
  walkBrowseScreens(QStringLiteral("en_US.UTF-8"), QStringLiteral("en"));
}

TEST(XvfbBrowse, LatestSearchAndPlaylistSwitchInArabic) {
  walkBrowseScreens(QStringLiteral("ar_EG.UTF-8"), QStringLiteral("ar"));
}
