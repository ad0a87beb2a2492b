// The search, latest and playlist screens in the real program under a display server, against the
// demo servers: the home body shows the latest rows and moves through them with the keys; the
// search entry finds a typed title, a channel found plays and a movie found opens its page; the
// playlist entry switches to the demo M3U playlist; every entry of the side menu shows its page.
// The pages visited get the layout check (texts apart, inside the window, cut only with an
// ellipsis). English and Arabic screenshots of each step are kept under <build>/artifacts/.
#include <gtest/gtest.h>

#include <QProcess>
#include <memory>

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

QRect mirroredRect(const QRect& r, bool mirrored) {
  return mirrored ? QRect(1920 - r.right() - 1, r.top(), r.width(), r.height()) : r;
}

// Whether the picture inside `area` moves: two grabs a second apart differ there.
bool pictureMoves(const QString& stem, const QRect& area) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    const QString a = stem + QStringLiteral("_a.png");
    const QString b = stem + QStringLiteral("_b.png");
    if (!screenshot(a)) return false;
    QTest::qWait(1000);
    if (!screenshot(b)) return false;
    if (difference(a, b, area.x(), area.y(), area.width(), area.height()) > 0.02) return true;
    QTest::qWait(500);
  }
  return false;
}

// The demo servers and the program started on them; the program is stopped when this goes.
struct Session {
  DemoServers demo;
  std::unique_ptr<PlayerRun> run;
  QProcess program;
  ~Session() {
    program.terminate();
    if (!program.waitForFinished(15000)) program.kill();
  }
};

// Starts `session` in `lang` and waits for the home screen's latest rows (screenshot `home`).
void startOnHome(Session& session, const QString& lang, const QString& home, const QRect& rowsArea) {
  QString error;
  ASSERT_TRUE(session.demo.start(&error)) << error.toStdString();
  session.run = std::make_unique<PlayerRun>(session.demo.apiUrl(), lang);
  ASSERT_TRUE(session.run->ready());
  ASSERT_TRUE(session.run->start(session.program));
  ASSERT_TRUE(
      testutil::waitUntil([&] { return screenshot(home) && variation(home, rowsArea) > 25; }, std::chrono::seconds(40)))
      << "the latest rows are shown";
}

// One walk through the three screens in the language of `lang`; screenshots are named with `tag`.
void walkBrowseScreens(const QString& lang, const QString& tag) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  const bool rtl = lang.startsWith(QStringLiteral("ar"));
  const QString shots = artifactsFolder() + QStringLiteral("/browse_") + tag + QLatin1Char('_');
  // Home: the latest rows under the preview of the first movie.
  const QRect rowsArea = mirroredRect(QRect(200, 560, 1500, 480), rtl);
  const QString home = shots + QStringLiteral("home.png");
  Session session;
  startOnHome(session, lang, home, rowsArea);
  if (::testing::Test::HasFatalFailure()) return;
  QProcess& program = session.program;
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

// The body, right of the menu (left of it in Arabic).
QRect bodyArea(bool rtl) {
  return mirroredRect(QRect(150, 60, 1740, 1000), rtl);
}

double bodyDifference(const QString& a, const QString& b, bool rtl) {
  const QRect body = bodyArea(rtl);
  return difference(a, b, body.x(), body.y(), body.width(), body.height());
}

// A click, then the pointer away from the menu so that it folds before the next screenshot.
bool clickAway(const QPoint& at) {
  return clickAt(at.x(), at.y()) && pointerTo(960, 1060);
}

// Search results open what they show: a channel plays on the live TV page, a movie opens its page
// and its Back button comes back to the results.
void openSearchResults(const QString& lang, const QString& tag) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  const bool rtl = lang.startsWith(QStringLiteral("ar"));
  const QString shots = artifactsFolder() + QStringLiteral("/results_") + tag + QLatin1Char('_');
  const QString home = shots + QStringLiteral("home.png");
  Session session;
  startOnHome(session, lang, home, mirroredRect(QRect(200, 560, 1500, 480), rtl));
  if (::testing::Test::HasFatalFailure()) return;
  const QRect body = bodyArea(rtl);

  // A channel found by its name plays on the live TV page that replaces the results.
  const QPoint search = menuEntry(0, rtl);
  ASSERT_TRUE(clickAway(search));
  const QString empty = shots + QStringLiteral("search_empty.png");
  ASSERT_TRUE(waitForScreen(empty, [&](const QString& shot) { return bodyDifference(home, shot, rtl) > 0.05; }))
      << "the search page replaced the home rows";
  ASSERT_TRUE(waitForStill(empty, body));
  ASSERT_TRUE(typeText(QStringLiteral("kids 1")));
  const QString channels = shots + QStringLiteral("search_channels.png");
  ASSERT_TRUE(waitForScreen(channels, [&](const QString& shot) { return bodyDifference(empty, shot, rtl) > 0.005; }))
      << "channel results appear";
  ASSERT_TRUE(waitForStill(channels, body));
  EXPECT_TRUE(layoutClean(session.run->checkLayout(QStringLiteral("results_%1_channels").arg(tag))));
  ASSERT_TRUE(pressKey(QStringLiteral("Down")));  // the first channel
  const QString selected = shots + QStringLiteral("search_channel_selected.png");
  ASSERT_TRUE(waitForScreen(selected, [&](const QString& shot) { return bodyDifference(channels, shot, rtl) > 0; }))
      << "the first result is selected";
  ASSERT_TRUE(pressKey(QStringLiteral("Return")));
  const QString live = shots + QStringLiteral("search_channel_opened.png");
  ASSERT_TRUE(waitForScreen(live, [&](const QString& shot) { return bodyDifference(selected, shot, rtl) > 0.1; }))
      << "the live TV page replaced the results";
  // The preview: the right half of the body (the left one in Arabic), below the page's top.
  const QRect preview = mirroredRect(QRect(90 + 900 + 60, 200, 780, 360), rtl);
  EXPECT_TRUE(pictureMoves(shots + QStringLiteral("search_channel_plays"), preview)) << "the channel plays";

  // A movie found by its title opens its page; its Back button comes back.
  ASSERT_TRUE(clickAway(search));
  const QString searchAgain = shots + QStringLiteral("search_again.png");
  ASSERT_TRUE(waitForScreen(searchAgain, [&](const QString& shot) { return bodyDifference(live, shot, rtl) > 0.1; }))
      << "the search page replaced the live TV page";
  ASSERT_TRUE(waitForStill(searchAgain, body));
  ASSERT_TRUE(typeText(QStringLiteral("jerry")));
  const QString movies = shots + QStringLiteral("search_movie.png");
  ASSERT_TRUE(waitForScreen(movies, [&](const QString& shot) {
    return bodyDifference(searchAgain, shot, rtl) > 0.005;
  })) << "movie results appear";
  ASSERT_TRUE(waitForStill(movies, body));
  ASSERT_TRUE(pressKey(QStringLiteral("Down")));  // no channel is called so: the first movie
  QTest::qWait(400);
  ASSERT_TRUE(pressKey(QStringLiteral("Return")));
  const QString detail = shots + QStringLiteral("movie_page.png");
  ASSERT_TRUE(waitForScreen(detail, [&](const QString& shot) { return difference(movies, shot) > 0.1; }))
      << "the movie page opened";
  ASSERT_TRUE(waitForStill(detail, QRect(0, 0, 1920, 1080)));
  // Started without TMDB hosts of its own, the program cannot look the cast up: the page without one.
  EXPECT_TRUE(layoutClean(session.run->checkLayout(QStringLiteral("results_%1_movie_page").arg(tag))));
  ASSERT_TRUE(clickAway(QPoint(rtl ? 1920 - 62 : 62, 86)));
  const QString back = shots + QStringLiteral("movie_page_closed.png");
  ASSERT_TRUE(waitForScreen(back, [&](const QString& shot) { return bodyDifference(movies, shot, rtl) < 0.05; }))
      << "back on the results";
  EXPECT_EQ(session.program.state(), QProcess::Running);
}

// Every entry of the side menu shows its page; the account dialog opens over the page and closes
// with Escape; Reload on the settings page loads everything again and the home rows come back.
void visitEveryMenuEntry(const QString& lang, const QString& tag) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  const bool rtl = lang.startsWith(QStringLiteral("ar"));
  const QString shots = artifactsFolder() + QStringLiteral("/menu_") + tag + QLatin1Char('_');
  const QRect rowsArea = mirroredRect(QRect(200, 560, 1500, 480), rtl);
  const QString home = shots + QStringLiteral("home.png");
  Session session;
  startOnHome(session, lang, home, rowsArea);
  if (::testing::Test::HasFatalFailure()) return;
  const QRect body = bodyArea(rtl);

  // Each entry's page replaces the one before and shows something (the search page only its
  // title and empty field until something is typed).
  struct Visit {
    int entry;
    const char* name;
    double minVariation;
  };
  QString before = home;
  for (const Visit& v : {Visit{0, "search", 0}, Visit{1, "home", 10}, Visit{2, "live_tv", 10}, Visit{3, "movies", 10},
                         Visit{4, "series", 10}, Visit{5, "catch_up", 10}, Visit{6, "playlist", 10}}) {
    ASSERT_TRUE(clickAway(menuEntry(v.entry, rtl)));
    const QString shot = shots + QString::fromLatin1(v.name) + QStringLiteral(".png");
    EXPECT_TRUE(waitForScreen(shot,
                              [&](const QString& grab) {
                                return bodyDifference(before, grab, rtl) > 0.03 &&
                                       variation(grab, body) > v.minVariation;
                              }))
        << v.name << " shows its page";
    // Pictures and lists that arrive later settle before the next comparison.
    QTest::qWait(1500);
    ASSERT_TRUE(screenshot(shot));
    EXPECT_TRUE(layoutClean(session.run->checkLayout(QStringLiteral("menu_%1_%2").arg(tag, QLatin1String(v.name)))))
        << v.name;
    before = shot;
  }
  // Account: a dialog over the page, closed by Escape.
  const int x = rtl ? 1920 - 50 : 50;
  ASSERT_TRUE(clickAway(QPoint(x, 1080 - 30 - 25 - 50 - 20)));
  const QString account = shots + QStringLiteral("account.png");
  ASSERT_TRUE(waitForScreen(account, [&](const QString& shot) { return difference(before, shot) > 0.2; }))
      << "the account dialog darkens the page";
  ASSERT_TRUE(waitForStill(account, QRect(0, 0, 1920, 1080)));
  EXPECT_TRUE(layoutClean(session.run->checkLayout(QStringLiteral("menu_%1_account").arg(tag))));
  ASSERT_TRUE(pressKey(QStringLiteral("Escape")));
  const QString closed = shots + QStringLiteral("account_closed.png");
  ASSERT_TRUE(waitForScreen(closed, [&](const QString& shot) { return difference(before, shot) < 0.05; }))
      << "the dialog closed, the page is as before";
  // Settings, then Reload: the splash screen loads everything again and the home rows come back.
  ASSERT_TRUE(clickAway(QPoint(x, 1080 - 30 - 25)));
  const QString settings = shots + QStringLiteral("settings.png");
  ASSERT_TRUE(waitForScreen(settings, [&](const QString& shot) { return bodyDifference(closed, shot, rtl) > 0.03; }))
      << "the settings page";
  ASSERT_TRUE(waitForStill(settings, body));
  EXPECT_TRUE(layoutClean(session.run->checkLayout(QStringLiteral("menu_%1_settings").arg(tag))));
  ASSERT_TRUE(clickAway(menuEntry(7, rtl)));
  const QString reloaded = shots + QStringLiteral("reloaded.png");
  // The settings page gives way to the splash screen, then to the rows again (the cover picture
  // behind them may differ from the first grab: it loads late).
  ASSERT_TRUE(waitForScreen(
      reloaded,
      [&](const QString& shot) { return bodyDifference(settings, shot, rtl) > 0.05 && variation(shot, rowsArea) > 25; },
      std::chrono::seconds(40)))
      << "the home rows after the reload";
  EXPECT_EQ(session.program.state(), QProcess::Running);
}

}  // namespace

TEST(XvfbBrowse, SearchResultsOpenInEnglish) {
  openSearchResults(QStringLiteral("en_US.UTF-8"), QStringLiteral("en"));
}

TEST(XvfbBrowse, SearchResultsOpenInArabic) {
  openSearchResults(QStringLiteral("ar_EG.UTF-8"), QStringLiteral("ar"));
}

TEST(XvfbBrowse, EveryMenuEntryShowsItsPageInEnglish) {
  visitEveryMenuEntry(QStringLiteral("en_US.UTF-8"), QStringLiteral("en"));
}

TEST(XvfbBrowse, EveryMenuEntryShowsItsPageInArabic) {
  visitEveryMenuEntry(QStringLiteral("ar_EG.UTF-8"), QStringLiteral("ar"));
}

TEST(XvfbBrowse, LatestSearchAndPlaylistSwitchInEnglish) {
  walkBrowseScreens(QStringLiteral("en_US.UTF-8"), QStringLiteral("en"));
}

TEST(XvfbBrowse, LatestSearchAndPlaylistSwitchInArabic) {
  walkBrowseScreens(QStringLiteral("ar_EG.UTF-8"), QStringLiteral("ar"));
}
