// Movies and series from the home menu to the player, in the real program against the demo servers,
// under a display server (CTest runs these cases through xvfb-run). The program is started in this
// process by its own start-up (settings beside it name the demo backend and point the TMDB hosts at
// the demo panel), so that the walk is driven with real key presses and clicks on its window while
// the test reads what the pages hold: a movie's page with its cast, the movie playing (two grabs of
// the video differ), left half-way, found again in "continue watching", opened with the resume
// prompt and resumed at the saved position; then a series whose episodes last six seconds, a season
// and an episode picked, played into the next episode. A movie's page also shows when its cast
// cannot be looked up, filling the screen and in the program's first window size. Every page gets the
// layout check (texts apart, inside the window, cut only with an ellipsis). Screenshots of every page
// go to <build>/artifacts/details_*.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app/AppServices.h"
#include "app/LayoutProbe.h"
#include "app/Startup.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "blocs/localization/LocalizationBloc.h"
#include "platform/kvstore/KvEngine.h"
#include "platform/media/MediaPlayer.h"
#include "shared/config/Globals.h"
#include "support/LayoutAtSizes.h"
#include "support/TestUtil.h"
#include "support/XvfbHarness.h"
#include "views/contents/ContentGridModel.h"
#include "views/contents/EpisodListModel.h"
#include "views/shell/MyApp.h"
#include "views/shell/Navigator.h"
#include "views/widgets/DialogHost.h"

using namespace std::chrono_literals;

namespace {

QQuickItem* findItem(QQuickItem* item, const QString& name) {
  if (!item) return nullptr;
  if (item->objectName() == name && item->isVisible()) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = findItem(child, name)) return found;
  return nullptr;
}

QString gridId(QObject* controller, int row) {
  auto* grid = controller ? controller->property("contents").value<ContentGridModel*>() : nullptr;
  const ContentPtr record = grid ? grid->at(row) : nullptr;
  return record ? record->id : QString();
}

class XvfbDetails : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
    QString error;
    ASSERT_TRUE(m_demo.start(&error)) << error.toStdString();
    ASSERT_TRUE(m_settings.isValid() && m_data.isValid());
    QFile env(m_settings.filePath(QStringLiteral(".env")));
    ASSERT_TRUE(env.open(QIODevice::WriteOnly));
    // As the README's run command writes it for the demo servers.
    env.write(QStringLiteral("API_URL=%1\nAPP_VERSION=1.0.0\nIS_BUILD_FOR_STORE=0\nTMDB_API_HOST=%2\n"
                             "TMDB_IMAGE_HOST=%2\n")
                  .arg(m_demo.apiUrl(), tmdbHost())
                  .toUtf8());
    env.close();

    m_services = std::make_unique<AppServices>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    Startup::Options options;
    options.settingsDir = m_settings.path();
    options.dataRoot = m_data.path();
    m_startup = std::make_unique<Startup>(*m_engine, *m_services, options);
    ASSERT_TRUE(testutil::await(m_startup->run()));
    ASSERT_FALSE(m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
    ASSERT_NE(m_window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    m_app = m_engine->singletonInstance<MyApp*>(qmlTypeId("Norvane", 1, 0, "MyApp"));
    ASSERT_NE(m_app, nullptr);
    m_app->setExitFunction([](int) {});
    // Splash, device authentication, panel login, catalogue, then the home screen.
    ASSERT_TRUE(testutil::waitUntil(
        [&] {
          return m_app->navigator()->currentPage() == QStringLiteral("home/HomeScreen") &&
                 m_app->contentBloc()->state().status() == ContentProcessStatus::LOADED;
        },
        60s))
        << "the home screen came with the demo panel's catalogue";
    // The splash screen has faded out and the menu takes clicks.
    ASSERT_TRUE(testutil::waitUntil([&] {
      return !findItem(m_window->contentItem(), QStringLiteral("splashScreen")) &&
             findItem(m_window->contentItem(), QStringLiteral("menuEntry3"));
    }));
    QTest::qWait(1000);
  }

  void TearDown() override {
    m_engine.reset();
    m_startup.reset();
    KvEngine::closeAll();
    m_services.reset();
    globals() = AppGlobals();
  }

  // Where the cast lists are looked up: the demo panel's TMDB-style endpoints.
  virtual QString tmdbHost() const { return m_demo.panelUrl(); }

  // The layout check of the page on screen (see e2e::layoutFaults) at the window's size and in the
  // default 1300x800 window, its snapshot kept under `name` when it finds faults.
  void expectLayout(const QString& name) {
    const QString where = QStringLiteral("details_%1_%2").arg(m_language, name);
    EXPECT_TRUE(e2e::layoutClean(e2e::checkLayoutAtBothSizes(m_window, where))) << where.toStdString();
  }

  void useLanguage(const QString& code) {
    m_language = code;
    m_app->localizationBloc()->selectLanguage(code);
    ASSERT_TRUE(testutil::waitUntil([&] { return m_app->languageCode() == code; }));
  }

  QString shot(const QString& name) {
    const QString path = e2e::artifactsFolder() + QStringLiteral("/details_%1_%2.png").arg(m_language, name);
    m_window->grabWindow().save(path);
    return path;
  }

  QQuickItem* waitItem(const QString& name, std::chrono::milliseconds timeout = 15s) {
    QQuickItem* found = nullptr;
    testutil::waitUntil([&] { return (found = findItem(m_window->contentItem(), name)) != nullptr; }, timeout);
    return found;
  }

  QObject* controllerOf(const QString& page, const QString& controller) {
    QQuickItem* item = waitItem(page);
    return item ? item->findChild<QObject*>(controller) : nullptr;
  }

  bool waitPage(const QString& page, std::chrono::milliseconds timeout = 15s) {
    return testutil::waitUntil([&] { return m_app->navigator()->currentPage() == page; }, timeout);
  }

  void key(Qt::Key key) {
    QTest::keyClick(m_window, key);
    QTest::qWait(150);
  }

  void click(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseMove(m_window, centre.toPoint());
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
    QTest::qWait(150);
  }

  // The share of the video area that changed between two grabs a moment apart.
  double motion(const QString& name, QQuickItem* video) {
    const QString first = shot(name + QStringLiteral("_a"));
    QTest::qWait(1200);
    const QString second = shot(name + QStringLiteral("_b"));
    const QRectF area = video->mapRectToScene(QRectF(0, 0, video->width(), video->height()));
    return e2e::difference(first, second, int(area.x()), int(area.y()), int(area.width()), int(area.height()));
  }

  // The player page now on top: its controller, once its video draws frames that move.
  QObject* playingPlayer(const QString& name) {
    if (!waitPage(QStringLiteral("player/PlayerScreen"))) {
      shot(name + QStringLiteral("_no_player"));
      ADD_FAILURE() << "no player; page " << m_app->navigator()->currentPage().toStdString() << ", keys with "
                    << focusChain().toStdString() << ", dialogs open " << m_app->dialogs()->openCount();
      return nullptr;
    }
    QObject* player = controllerOf(QStringLiteral("playerScreen"), QStringLiteral("playerScreenController"));
    QQuickItem* video = waitItem(QStringLiteral("playerVideo"));
    if (!player || !video) return nullptr;
    if (!testutil::waitUntil([&] { return video->property("framesRendered").toInt() > 10; }, 30s)) return nullptr;
    EXPECT_GT(motion(name, video), 0.02) << "the picture moves";
    return player;
  }

  // Where the keys go: the item with the active focus and its parents, for failure messages.
  QString focusChain() const {
    QStringList chain;
    for (QQuickItem* item = m_window->activeFocusItem(); item; item = item->parentItem())
      chain << QStringLiteral("%1(%2)").arg(QString::fromLatin1(item->metaObject()->className()), item->objectName());
    return chain.isEmpty() ? QStringLiteral("nothing") : chain.join(QStringLiteral(" < "));
  }

  static MediaPlayer* mediaOf(QObject* player) { return player->property("player").value<MediaPlayer*>(); }

  // Escape on the player asks "Stop Playback?"; Enter confirms and the page underneath returns.
  void leavePlayer(const QString& pageUnder) {
    const int before = m_app->dialogs()->openCount();
    key(Qt::Key_Escape);
    ASSERT_TRUE(testutil::waitUntil([&] { return m_app->dialogs()->openCount() == before + 1; }))
        << "leaving asks first";
    shot(QStringLiteral("stop_prompt"));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitPage(pageUnder)) << "the player closed";
    ASSERT_TRUE(
        testutil::waitUntil([&] { return !findItem(m_window->contentItem(), QStringLiteral("playerScreen")); }));
  }

  // Opens a home-menu entry with the pointer and waits for the grid of its page.
  QObject* openGrid(int menuEntry) {
    QQuickItem* entry = waitItem(QStringLiteral("menuEntry%1").arg(menuEntry));
    click(entry);
    QObject* grid = controllerOf(QStringLiteral("contentScreen"), QStringLiteral("contentsController"));
    if (!grid) {
      ADD_FAILURE() << "no grid page after a click on menu entry " << menuEntry;
      return nullptr;
    }
    if (!testutil::waitUntil([&] { return grid->property("contents").value<ContentGridModel*>()->count() > 0; }, 20s)) {
      ADD_FAILURE() << "the grid stayed empty";
      return nullptr;
    }
    QTest::qWait(800);  // posters and the summary arrive
    return grid;
  }

  // Moves the grid's current poster to `row` with the arrow keys (focus in the categories).
  void walkGridTo(QObject* grid, int row) {
    const bool rtl = m_language == QStringLiteral("ar");
    const Qt::Key forward = rtl ? Qt::Key_Left : Qt::Key_Right;
    key(forward);  // into the grid, on its first poster
    for (int i = 0; i < row; ++i) key(forward);
    ASSERT_TRUE(testutil::waitUntil([&] { return grid->property("currentIndex").toInt() == row; }))
        << "poster " << row << " is current";
  }

  void movieWalk();
  void seriesWalk();

  e2e::DemoServers m_demo;
  QTemporaryDir m_settings{testutil::tempRoot() + QStringLiteral("/details-settings-XXXXXX")};
  QTemporaryDir m_data{testutil::tempRoot() + QStringLiteral("/details-data-XXXXXX")};
  std::unique_ptr<AppServices> m_services;
  std::unique_ptr<QQmlApplicationEngine> m_engine;
  std::unique_ptr<Startup> m_startup;
  QQuickWindow* m_window = nullptr;
  MyApp* m_app = nullptr;
  QString m_language = QStringLiteral("en");
};

void XvfbDetails::movieWalk() {
  QTest::mouseMove(m_window, QPoint(m_window->width() / 2, 10));
  shot(QStringLiteral("home"));
  QObject* grid = openGrid(3);
  ASSERT_NE(grid, nullptr) << "the movies grid shows";
  EXPECT_EQ(grid->property("selectedCategoryIndex").toInt(), 1) << "\"All\" is chosen first";
  shot(QStringLiteral("movies"));

  // The newest movie: first in "All", ordered by added.
  ASSERT_NO_FATAL_FAILURE(walkGridTo(grid, 0));
  const QString movieId = gridId(grid, 0);
  ASSERT_FALSE(movieId.isEmpty());
  key(Qt::Key_Return);
  ASSERT_TRUE(waitPage(QStringLiteral("contents/ContentDetailScreen")));
  QObject* page = controllerOf(QStringLiteral("contentDetailScreen"), QStringLiteral("contentDetailController"));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->property("contentId").toString(), movieId);
  auto* cast = page->property("castModel").value<QAbstractItemModel*>();
  ASSERT_NE(cast, nullptr);
  ASSERT_TRUE(testutil::waitUntil([&] { return !page->property("loading").toBool() && cast->rowCount() > 0; }, 20s))
      << "the cast comes from the demo panel's TMDB-style endpoints";
  EXPECT_FALSE(page->property("plot").toString().isEmpty()) << "the details answer filled the facts";
  QTest::qWait(1500);  // the profile pictures arrive
  shot(QStringLiteral("movie_page"));
  expectLayout(QStringLiteral("movie_page"));

  // Enter plays (the cast row is not active).
  key(Qt::Key_Return);
  QObject* player = playingPlayer(QStringLiteral("movie_playing"));
  ASSERT_NE(player, nullptr) << "the movie plays full screen";
  EXPECT_EQ(player->property("itemId").toString(), movieId);
  MediaPlayer* media = mediaOf(player);
  ASSERT_NE(media, nullptr);
  // Half-way: past the first ten seconds (nothing saved before) and well before the last thirty
  // (counted as finished).
  ASSERT_TRUE(testutil::waitUntil([&] { return media->position() >= 14000; }, 40s)) << "the movie plays on";
  ASSERT_GT(media->duration(), 45000) << "the demo movie is long enough to leave half-way";
  const qint64 leftAtSeconds = media->position() / 1000;
  ASSERT_NO_FATAL_FAILURE(leavePlayer(QStringLiteral("contents/ContentDetailScreen")));

  // Back to the grid: the movie is in "continue watching", first.
  key(Qt::Key_Escape);
  ASSERT_TRUE(waitPage(QStringLiteral("home/HomeScreen")));
  grid = controllerOf(QStringLiteral("contentScreen"), QStringLiteral("contentsController"));
  ASSERT_NE(grid, nullptr);
  const bool rtl = m_language == QStringLiteral("ar");
  key(rtl ? Qt::Key_Right : Qt::Key_Left);  // back to the categories
  ASSERT_TRUE(testutil::waitUntil([&] { return grid->property("highlightedCategoryIndex").toInt() >= 0; }));
  while (grid->property("highlightedCategoryIndex").toInt() > 0) {
    const int was = grid->property("highlightedCategoryIndex").toInt();
    key(Qt::Key_Up);
    ASSERT_LT(grid->property("highlightedCategoryIndex").toInt(), was) << "Up moves through the categories";
  }
  key(Qt::Key_Return);
  ASSERT_TRUE(testutil::waitUntil(
      [&] { return grid->property("selectedCategoryIndex").toInt() == 0 && gridId(grid, 0) == movieId; }, 10s))
      << "the movie left half-way is first in \"continue watching\"";
  QTest::qWait(800);
  shot(QStringLiteral("continue_watching"));

  // Opened again from there: the player offers to resume, and Enter resumes at the saved position.
  ASSERT_NO_FATAL_FAILURE(walkGridTo(grid, 0));
  key(Qt::Key_Return);
  ASSERT_TRUE(waitPage(QStringLiteral("contents/ContentDetailScreen")));
  page = controllerOf(QStringLiteral("contentDetailScreen"), QStringLiteral("contentDetailController"));
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(testutil::waitUntil([&] { return !page->property("loading").toBool(); }, 20s));
  const int dialogs = m_app->dialogs()->openCount();
  key(Qt::Key_Return);
  player = playingPlayer(QStringLiteral("movie_again"));
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(testutil::waitUntil([&] { return m_app->dialogs()->openCount() == dialogs + 1; }, 10s))
      << "the resume prompt shows";
  EXPECT_TRUE(player->property("resumeAsked").toBool());
  QTest::qWait(300);
  shot(QStringLiteral("resume_prompt"));
  media = mediaOf(player);
  key(Qt::Key_Return);
  ASSERT_TRUE(testutil::waitUntil([&] { return media->position() / 1000 >= leftAtSeconds - 1; }, 10s))
      << "resumed at the saved position";
  EXPECT_LE(media->position() / 1000, leftAtSeconds + 4) << "not beyond it";
  shot(QStringLiteral("resumed"));
  ASSERT_NO_FATAL_FAILURE(leavePlayer(QStringLiteral("contents/ContentDetailScreen")));
  key(Qt::Key_Escape);
  ASSERT_TRUE(waitPage(QStringLiteral("home/HomeScreen")));
}

void XvfbDetails::seriesWalk() {
  QTest::mouseMove(m_window, QPoint(m_window->width() / 2, 10));
  QObject* grid = openGrid(4);
  ASSERT_NE(grid, nullptr) << "the series grid shows";
  // The first panel category ("Drama Series") holds the demo series whose episodes last 6 s.
  key(Qt::Key_Down);
  key(Qt::Key_Down);
  key(Qt::Key_Return);
  ASSERT_TRUE(testutil::waitUntil([&] { return grid->property("selectedCategoryIndex").toInt() == 3; }));
  QTest::qWait(800);
  shot(QStringLiteral("series"));
  auto* posters = grid->property("contents").value<ContentGridModel*>();
  int row = -1;
  ASSERT_TRUE(testutil::waitUntil([&] { return (row = posters->rowOf(QStringLiteral("5"))) >= 0; }))
      << "series 5 is in its category";
  ASSERT_NO_FATAL_FAILURE(walkGridTo(grid, row));
  key(Qt::Key_Return);
  ASSERT_TRUE(waitPage(QStringLiteral("contents/SeriesDetailScreen")));
  QObject* page = controllerOf(QStringLiteral("seriesDetailScreen"), QStringLiteral("seriesDetailController"));
  ASSERT_NE(page, nullptr);
  auto* episodes = page->property("episodModel").value<EpisodListModel*>();
  ASSERT_NE(episodes, nullptr);
  ASSERT_TRUE(testutil::waitUntil([&] { return !page->property("loading").toBool() && episodes->rowCount() > 1; }, 20s))
      << "the seasons and episodes came with the details";
  const QStringList seasons = page->property("seasonNames").toStringList();
  ASSERT_FALSE(seasons.isEmpty());
  QTest::qWait(800);
  shot(QStringLiteral("series_page"));
  expectLayout(QStringLiteral("series_page"));

  // The last season's tab, then its first episode, with the pointer.
  QQuickItem* tabs = waitItem(QStringLiteral("seasonTabs"));
  ASSERT_NE(tabs, nullptr);
  const int season = int(seasons.size()) - 1;
  QQuickItem* tab = nullptr;
  for (QQuickItem* child : tabs->property("contentItem").value<QQuickItem*>()->childItems())
    if (child->property("index").toInt() == season) tab = child;
  ASSERT_NO_FATAL_FAILURE(click(tab));
  ASSERT_TRUE(testutil::waitUntil([&] { return page->property("selectedSeasonIndex").toInt() == season; }));
  ASSERT_TRUE(testutil::waitUntil([&] { return episodes->rowCount() > 1; })) << "the season has two episodes or more";
  QTest::qWait(500);
  shot(QStringLiteral("series_season"));
  expectLayout(QStringLiteral("series_season"));
  const QString first = episodes->at(0)->id;
  const QString second = episodes->at(1)->id;
  QQuickItem* episodGrid = waitItem(QStringLiteral("episodGrid"));
  ASSERT_NE(episodGrid, nullptr);
  QQuickItem* tile = nullptr;
  for (QQuickItem* child : episodGrid->property("contentItem").value<QQuickItem*>()->childItems())
    if (child->property("index").isValid() && child->property("index").toInt() == 0) tile = child;
  ASSERT_NO_FATAL_FAILURE(click(tile));

  QObject* player = playingPlayer(QStringLiteral("episode_playing"));
  ASSERT_NE(player, nullptr) << "the episode plays full screen";
  EXPECT_EQ(player->property("itemId").toString(), first);
  ASSERT_TRUE(testutil::waitUntil([&] { return player->property("itemId").toString() == second; }, 30s))
      << "the next episode follows at the end";
  QQuickItem* video = waitItem(QStringLiteral("playerVideo"));
  ASSERT_NE(video, nullptr);
  // The next episode plays (its position moves), and the picture with it; the episode lasts 6 s, so
  // this is looked at early.
  MediaPlayer* media = mediaOf(player);
  ASSERT_NE(media, nullptr);
  ASSERT_TRUE(testutil::waitUntil([&] { return media->playing() && media->position() >= 500; }, 20s));
  EXPECT_GT(motion(QStringLiteral("next_episode"), video), 0.02) << "the next episode plays";
  ASSERT_NO_FATAL_FAILURE(leavePlayer(QStringLiteral("contents/SeriesDetailScreen")));
  key(Qt::Key_Escape);
  ASSERT_TRUE(waitPage(QStringLiteral("home/HomeScreen")));
}

// The cast lookup fails: its host refuses connections, as TMDB does for a program started without
// the demo settings. The movie's page shows without a cast, after the toast that says so.
class XvfbDetailsWithoutCast : public XvfbDetails {
 protected:
  QString tmdbHost() const override { return m_refusingHost; }

  void moviePageAtBothSizes();

  // Nothing listens on a port that was free a moment ago: connections to it are refused.
  const QString m_refusingHost = QStringLiteral("http://127.0.0.1:%1").arg(e2e::freeLoopbackPort());
};

void XvfbDetailsWithoutCast::moviePageAtBothSizes() {
  QTest::mouseMove(m_window, QPoint(m_window->width() / 2, 10));
  QObject* grid = openGrid(3);
  ASSERT_NE(grid, nullptr) << "the movies grid shows";
  // A movie with a trailer: Watch Now and Trailer stand side by side.
  auto* posters = grid->property("contents").value<ContentGridModel*>();
  int row = -1;
  for (int i = 0; i < posters->count() && row < 0; ++i)
    if (posters->at(i)->title == QStringLiteral("Glass Signal")) row = i;
  ASSERT_GE(row, 0) << "the demo movie with a trailer is in \"All\"";
  // Into the grid on its first poster, down the rows, then along the poster's row.
  const Qt::Key forward = m_language == QStringLiteral("ar") ? Qt::Key_Left : Qt::Key_Right;
  key(forward);
  const int columns = std::max(1, grid->property("columns").toInt());
  for (int i = 0; i < row / columns; ++i) key(Qt::Key_Down);
  for (int i = 0; i < row % columns; ++i) key(forward);
  ASSERT_TRUE(testutil::waitUntil([&] { return grid->property("currentIndex").toInt() == row; }))
      << "poster " << row << " is current, not " << grid->property("currentIndex").toInt();

  // Opened filling the screen; the layout check looks at it there and in the default window.
  key(Qt::Key_Return);
  ASSERT_TRUE(waitPage(QStringLiteral("contents/ContentDetailScreen")));
  QObject* page = controllerOf(QStringLiteral("contentDetailScreen"), QStringLiteral("contentDetailController"));
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(testutil::waitUntil([&] { return !page->property("loading").toBool(); }, 20s));
  EXPECT_EQ(page->property("castModel").value<QAbstractItemModel*>()->rowCount(), 0) << "no cast came";
  EXPECT_FALSE(page->property("plot").toString().isEmpty()) << "the details answer filled the facts";
  EXPECT_FALSE(page->property("trailerId").toString().isEmpty()) << "the trailer button shows";
  QTest::qWait(800);  // the poster arrives
  shot(QStringLiteral("no_cast_page"));
  expectLayout(QStringLiteral("no_cast_page"));
  key(Qt::Key_Escape);
  ASSERT_TRUE(waitPage(QStringLiteral("home/HomeScreen")));
  ASSERT_TRUE(testutil::waitUntil([&] { return grid->property("currentIndex").toInt() == row; }))
      << "back on the movie's poster";
}

}  // namespace

TEST_F(XvfbDetails, MovieWithCastPlaysLeavesHalfWayAndResumesFromContinueWatching) {
  movieWalk();
}

TEST_F(XvfbDetails, SeriesSeasonAndEpisodePlaysIntoTheNextEpisode) {
  seriesWalk();
}

// Right to left: the grid's arrows are mirrored.
TEST_F(XvfbDetails, ArabicMovieWalk) {
  ASSERT_NO_FATAL_FAILURE(useLanguage(QStringLiteral("ar")));
  movieWalk();
}

TEST_F(XvfbDetails, ArabicSeriesWalk) {
  ASSERT_NO_FATAL_FAILURE(useLanguage(QStringLiteral("ar")));
  seriesWalk();
}

TEST_F(XvfbDetailsWithoutCast, MoviePageLaysOutAtBothSizes) {
  moviePageAtBothSizes();
}

TEST_F(XvfbDetailsWithoutCast, ArabicMoviePageLaysOutAtBothSizes) {
  ASSERT_NO_FATAL_FAILURE(useLanguage(QStringLiteral("ar")));
  moviePageAtBothSizes();
}
