// The movie and series detail pages and the cast movies page, driven through their controllers on
// the real application root and the services the program wires, against a test panel and a test TMDB: facts,
// cast, keys, play and its guard, trailer, favourite, resume, the PIN, failures that show the toast,
// and pages that close while their answers are on the way.
#include <gtest/gtest.h>

#include <QThreadPool>
#include <QUrlQuery>

#include "AppTestEnv.h"
#include "BusyCores.h"
#include "TestServers.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "repositories/StorageRepository.h"
#include "views/cast/CastMoviesScreenController.h"
#include "views/contents/ContentDetailScreenController.h"
#include "views/contents/SeriesDetailScreenController.h"
#include "views/shell/MyApp.h"

using testutil::waitUntil;
using EStatus = EpisodsProcessStatus;

namespace {

// The PIN test depends on category 19's name: the film in it has a harmless title, so the category
// is what gives it away.
const char* kVodCategories = R"([{"category_id":"10","category_name":"Action","parent_id":0},
  {"category_id":"19","category_name":"Adult Movies","parent_id":0}])";
// Film 1's "tmdb" value 77 is the key under which its cast is served. Its trailer differs from the
// one in the detail answer, so a test can tell which source a page shows.
const char* kVodStreams = R"([
  {"stream_id":1,"name":"First Film","stream_icon":"http://127.0.0.1:1/p1.png","rating":"7.5","added":"1700000000",
   "category_id":"10","container_extension":"mp4","trailer":"catalogueTrailer","tmdb":"77"},
  {"stream_id":2,"name":"Plain Title","stream_icon":"","rating":"6","added":"1700000100","category_id":"19",
   "container_extension":"mp4","trailer":"","tmdb":""}])";
const char* kSeriesCategories = R"([{"category_id":"20","category_name":"Crime","parent_id":0}])";
// The series has no TMDB id, and its episodes come from seriesDetails(), served under the same id
// 301.
const char* kSeries = R"([{"num":1,"name":"Night Shift","series_id":301,"cover":"http://127.0.0.1:1/s301.png",
  "rating":"8.1","last_modified":"1700003000","category_id":"20","youtube_trailer":"st","tmdb":""}])";

// The values are chosen for what the page derives from them: the date gives the year "1999",
// "01:45:00" gives "1hr 45min", and the two comma-separated countries give a language count of
// "2".
const char* kMovieDetails = R"({"info":{"description":"A plot.","releasedate":"1999-10-15","duration":"01:45:00",
  "country":"France, Italy","rating":"7.5","genre":"Action","video":{"codec_name":"h264"},
  "cover_big":"http://127.0.0.1:1/b1.png","youtube_trailer":"yt-1"},"movie_data":{"stream_id":1}})";

// Positions and ids differ on purpose: index 2 is person 13, so passing a position where an id
// belongs shows up. Bruno has no picture but still counts as a tile, which makes three rows.
const char* kCast = R"({"id":77,"cast":[{"id":11,"name":"Ada","profile_path":"/a.png"},
  {"id":12,"name":"Bruno","profile_path":null},{"id":13,"name":"Clara","profile_path":"/c.png"}]})";

// Two seasons of three episodes; the second season's third episode is 2203.
QByteArray seriesDetails() {
  QString episodes;
  // The id is season * 1100 + episode, so season 1 has 1101 to 1103 and season 2 has 2201 to 2203.
  // An id seen in a failed check therefore names both its season and its episode.
  for (int season = 1; season <= 2; ++season) {
    QStringList list;
    for (int e = 1; e <= 3; ++e) {
      // Each arg() call fills the lowest marker left, at every place it occurs: first the id, then
      // the season in both the title and "season", then the number in both the title and
      // "episode_num". The order of the calls must follow the marker numbers.
      list << QStringLiteral(R"({"id":"%1","episode_num":%3,"title":"S%2E%3","season":%2,)"
                             R"("container_extension":"mp4","info":{"duration_secs":2700}})")
                  .arg(season * 1100 + e)
                  .arg(season)
                  .arg(e);
    }
    // The panel's form is an object keyed by season number as text, so every season after the
    // first needs a comma before it.
    episodes += (season > 1 ? "," : "") + QStringLiteral("\"%1\":[%2]").arg(season).arg(list.join(','));
  }
  // "video" is present but empty, which lets the series test check the codec shown when none is
  // named.
  return QStringLiteral(R"({"info":{"plot":"Series plot","releaseDate":"2011-04-17","video":{}},
    "seasons":[{"name":"Season 1","season_number":1},{"name":"Season 2","season_number":2}],
    "episodes":{%1}})")
      .arg(episodes)
      .toUtf8();
}

// The order matters: waitForDone() blocks without running events, so whatever the workers queued
// for this thread runs only in the qWait() that follows. Waiting the other way round could return
// with those continuations still pending. The first wait ends after ten seconds at the latest.
void settle() {
  QThreadPool::globalInstance()->waitForDone(10000);
  QTest::qWait(20);
}

// Gives each test a loaded catalogue, its own two servers and a real application root. Pages are
// built directly by moviePage() and seriesPage() rather than by the navigator, whose stack the
// tests read as a list of page names. Tests change the servers' answers before they open a page,
// then wait for loading() to end before checking what the answers brought.
class DetailScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT here leaves SetUp and the test body is skipped, but TearDown still runs, so
    // it has to cope with an app that was not created.
    ASSERT_TRUE(env.ready());
    ASSERT_TRUE(testutil::await(env.storage().initDataStroage(QStringLiteral("7"))));
    panel.setList(testutil::PanelTestServer::kVodCategories, kVodCategories);
    panel.setList(testutil::PanelTestServer::kVodStreams, kVodStreams);
    panel.setList(testutil::PanelTestServer::kSeriesCategories, kSeriesCategories);
    panel.setList(testutil::PanelTestServer::kSeries, kSeries);
    panel.setVodInfo(QStringLiteral("1"), kMovieDetails);
    panel.setVodInfo(QStringLiteral("2"), R"({"info":{"description":"Second"}})");
    panel.setSeriesInfo(QStringLiteral("301"), seriesDetails());
    tmdb.setMovieCredits(QStringLiteral("77"), kCast);
    // The three credits cover the forms of a vote and a trailer key: 7 is shown as "7.0", 6.25 as
    // "6.3" and the text "x" as "0.0", while the key is given, empty and absent.
    tmdb.setPersonMovieCredits(QStringLiteral("11"),
                               R"({"cast":[{"id":1,"title":"One","vote_average":7,"key":"k1","poster_path":"/1.png"},
                    {"id":2,"title":"Two","vote_average":6.25,"key":""},
                    {"id":3,"title":"Three","vote_average":"x"}]})");
    // These settings are in place before the root is built and the catalogue is requested. isM3u
    // is written for every test because the M3U test turns it on and does not turn it back.
    globals().playerApiUrl = panel.playerApiUrl();
    globals().isM3u = false;
    globals().tmdbApiBase = tmdb.baseUrl();
    globals().tmdbKey = tmdb.apiKey();
    globals().youtubeBase = QStringLiteral("https://www.youtube.com");
    app = std::make_unique<MyApp>(env.services());
    // Records the address instead of starting a browser, so a test can count the openings and read
    // the query.
    app->setUrlOpener([this](const QUrl& url) {
      opened.append(url);
      return true;
    });
    app->contentBloc()->loadContents();
    // Pages take their title, poster and first trailer from the catalogue record as soon as they
    // start, so the catalogue must be complete before a test opens one.
    ASSERT_TRUE(waitUntil([&] { return app->contentBloc()->state().status() == ContentProcessStatus::LOADED; }));
    ASSERT_EQ(app->contentBloc()->state().movies().size(), 2);
    // The detail entry stands for the page under test: when a page closes itself on Escape, this
    // is the entry that leaves the stack. The home page stays below it.
    app->navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
    app->navigator()->push(QStringLiteral("contents/ContentDetailScreen"));
  }
  void TearDown() override {
    // Pages are locals of the test body and are gone by now, so the root they point to can go.
    // Settling afterwards lets late work end while the servers and services still exist.
    app.reset();
    settle();
  }

  QStringList pages() const { return app->navigator()->pages(); }
  // Counts the entries on the stack now, not the pushes made so far: after a pop() the number
  // falls again.
  int pushesOf(const QString& page) const { return int(pages().count(page)); }

  // The root and the id have to be set before start(), which looks up the record and sends the
  // requests. The caller owns the page and can close it at any moment with reset().
  std::unique_ptr<ContentDetailScreenController> moviePage(const QString& id) {
    auto page = std::make_unique<ContentDetailScreenController>();
    page->setApp(app.get());
    page->setContentId(id);
    page->start();
    return page;
  }
  std::unique_ptr<SeriesDetailScreenController> seriesPage(const QString& id) {
    auto page = std::make_unique<SeriesDetailScreenController>();
    page->setApp(app.get());
    page->setContentId(id);
    page->start();
    return page;
  }

  // Members are destroyed in reverse order, so the services and both servers outlive the root that
  // uses them, even without the reset in TearDown.
  apptest::AppEnv env;
  testutil::PanelTestServer panel;
  testutil::TmdbTestServer tmdb;
  std::unique_ptr<MyApp> app;
  QList<QUrl> opened;
};

}  // namespace

TEST_F(DetailScreensTest, MoviePageShowsFactsAndCastAndPlaysOnce) {
  auto page = moviePage(QStringLiteral("1"));
  // No event has run since start(), so the answers cannot have been handled yet: the title can
  // only come from the catalogue record.
  EXPECT_TRUE(page->loading());
  EXPECT_EQ(page->title(), QStringLiteral("First Film"));
  ASSERT_TRUE(waitUntil([&] { return !page->loading(); }));
  EXPECT_EQ(page->plot(), QStringLiteral("A plot."));
  EXPECT_EQ(page->releaseYear(), QStringLiteral("1999"));
  EXPECT_EQ(page->duration(), QStringLiteral("1hr 45min"));
  EXPECT_EQ(page->languageCount(), QStringLiteral("2"));
  EXPECT_EQ(page->codec(), QStringLiteral("h264"));
  EXPECT_EQ(page->backdropUrl(), QStringLiteral("http://127.0.0.1:1/b1.png"));
  EXPECT_EQ(page->trailerId(), QStringLiteral("yt-1"));
  ASSERT_EQ(page->castModel()->rowCount(), 3);
  EXPECT_EQ(app->dialogs()->lastToast(), QString()) << "nothing failed";

  // Keys: Down then Right twice selects the third tile; Right again stays; Up leaves; Enter plays.
  page->handleKey(Qt::Key_Down);
  page->handleKey(Qt::Key_Right);
  page->handleKey(Qt::Key_Right);
  EXPECT_EQ(page->selectedCastIndex(), 2);
  page->handleKey(Qt::Key_Right);
  EXPECT_EQ(page->selectedCastIndex(), 2);
  page->handleKey(Qt::Key_Up);
  EXPECT_FALSE(page->castRowActive());
  EXPECT_EQ(page->selectedCastIndex(), -1);
  // Up left the selection at -1. Two Lefts from there must end on tile 0 and not fall below it.
  page->handleKey(Qt::Key_Left);
  page->handleKey(Qt::Key_Left);
  EXPECT_EQ(page->selectedCastIndex(), 0) << "Left on the first tile keeps it";
  // Leaving the row matters for the next step: Enter plays while the row is inactive, but opens a
  // person while a tile is selected.
  page->handleKey(Qt::Key_Tab);
  EXPECT_FALSE(page->castRowActive());

  const qsizetype before = pages().size();
  EXPECT_TRUE(page->handleKey(Qt::Key_Return));
  EXPECT_FALSE(page->handleKey(Qt::Key_Return)) << "keys rest while the player is open";
  // Called directly, past the key handling, to show that play() itself refuses a second player.
  // pop() below lifts the guard again.
  page->play();
  EXPECT_EQ(pages().size(), before + 1) << "one player, not two";
  EXPECT_EQ(pages().last(), QStringLiteral("player/PlayerScreen"));
  EXPECT_FALSE(page->navigationAllowed());
  app->navigator()->pop();
  EXPECT_TRUE(page->navigationAllowed());

  // A cast member opens the person's movies by TMDB id; again only once until it closes.
  page->handleKey(Qt::Key_Down);
  page->handleKey(Qt::Key_Return);
  // Asks for another person than the one Enter opened; the guard holds here too, so the stack
  // keeps a single cast page.
  page->openCast(1);
  EXPECT_EQ(pushesOf(QStringLiteral("cast/CastMoviesScreen")), 1);
  app->navigator()->pop();
  EXPECT_TRUE(page->navigationAllowed());
}

TEST_F(DetailScreensTest, PushedPagesGetIdsNotPositions) {
  QVariantMap pushed;
  QObject::connect(app->navigator(), &Navigator::pushRequested,
                   [&](const QUrl&, const QVariantMap& inputs) { pushed = inputs; });
  auto page = moviePage(QStringLiteral("1"));
  ASSERT_TRUE(waitUntil([&] { return !page->loading(); }));
  page->play();
  EXPECT_EQ(pushed.value(QStringLiteral("contentType")), QStringLiteral("movie"));
  EXPECT_EQ(pushed.value(QStringLiteral("contentId")), QStringLiteral("1"));
  // The player has to close first, since the page opens nothing else while it is on the stack.
  app->navigator()->pop();
  // Index 2 must arrive as id "13" with Clara's name.
  page->openCast(2);
  EXPECT_EQ(pushed.value(QStringLiteral("castId")), QStringLiteral("13"));
  EXPECT_EQ(pushed.value(QStringLiteral("castName")), QStringLiteral("Clara"));
}

TEST_F(DetailScreensTest, TrailerComesFromTheDetailsAnswer) {
  auto page = moviePage(QStringLiteral("1"));
  EXPECT_EQ(page->trailerId(), QStringLiteral("catalogueTrailer")) << "the record's, until the answer";
  ASSERT_TRUE(waitUntil([&] { return !page->loading(); }));
  page->openTrailer();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].host(), QStringLiteral("www.youtube.com"));
  EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("v")), QStringLiteral("yt-1"));

  // An answer without "youtube_trailer" removes the catalogue's trailer: no button, nothing opened.
  panel.setVodInfo(QStringLiteral("1"), R"({"info":{"description":"No trailer"}})");
  // A new page is needed to see the changed answer, as the first one has already read its own.
  auto second = moviePage(QStringLiteral("1"));
  ASSERT_TRUE(waitUntil([&] { return !second->loading(); }));
  EXPECT_EQ(second->trailerId(), QString());
  second->openTrailer();
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(DetailScreensTest, FailuresShowTheToastAndKeepTheRecord) {
  // "toast" and "cast" are the expected results: whether the failure text shows and how many cast
  // rows remain.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool toast;
    int cast;
  };
  // The two sources fail independently: without details the cast still has its 3 rows, because the
  // TMDB id comes from the record. An empty cast is a valid answer, so it gives no rows and no
  // toast.
  const std::vector<Case> cases = {
      {"details fail", [&] { panel.failWith(500, QStringLiteral(".*player_api.*"), 1); }, true, 3},
      {"details are garbage", [&] { panel.answerGarbage(QStringLiteral(".*player_api.*"), 1); }, true, 3},
      {"cast fails", [&] { tmdb.failWith(503, {}, 1); }, true, 0},
      {"cast is malformed", [&] { tmdb.answerGarbage({}, 1); }, true, 0},
      {"TMDB knows no cast", [&] { tmdb.setMovieCredits(QStringLiteral("77"), R"({"cast":[]})"); }, false, 0},
  };
  for (const Case& c : cases) {
    panel.clearFaults();
    tmdb.clearFaults();
    // Faults and answers are put back for each case, so that no case depends on the one before it;
    // the last one replaces the cast itself.
    tmdb.setMovieCredits(QStringLiteral("77"), kCast);
    // An empty toast wipes the previous text, which would otherwise pass for this case's failure.
    app->dialogs()->showToast(QString(), 0, 0);
    c.arrange();
    auto page = moviePage(QStringLiteral("1"));
    ASSERT_TRUE(waitUntil([&] { return !page->loading(); })) << c.name;
    // Comparing two booleans checks both directions: a missing toast fails, and so does one that
    // should not show.
    EXPECT_EQ(app->dialogs()->lastToast() == DetailScreenBase::kFailedText, c.toast) << c.name;
    EXPECT_EQ(page->title(), QStringLiteral("First Film")) << c.name;
    EXPECT_EQ(page->posterUrl(), QStringLiteral("http://127.0.0.1:1/p1.png")) << c.name;
    EXPECT_EQ(page->castModel()->rowCount(), c.cast) << c.name;
  }
}

TEST_F(DetailScreensTest, FavouriteFlipsWithItsToasts) {
  auto page = moviePage(QStringLiteral("1"));
  ASSERT_TRUE(waitUntil([&] { return !page->loading(); }));
  page->toggleLike();
  EXPECT_TRUE(page->liked());
  EXPECT_EQ(app->dialogs()->lastToast(), DetailScreenBase::kAddedText);
  // The button and the toast change at once, while the store is given time to follow.
  ASSERT_TRUE(waitUntil([&] { return env.storage().getFavoriteContents(ContentsType::movie).contains("1"); }));
  page->toggleLike();
  EXPECT_FALSE(page->liked());
  EXPECT_EQ(app->dialogs()->lastToast(), DetailScreenBase::kRemovedText);
  ASSERT_TRUE(waitUntil([&] { return !env.storage().getFavoriteContents(ContentsType::movie).contains("1"); }));
}

// Two pages of one movie (the movie page, then its cast page's "find movie" opening it again): each
// button follows the movie's mark, and the store ends with what the last page showed, also after a
// restart.
TEST_F(DetailScreensTest, TwoPagesOfOneMovieKeepItsFavourite) {
  auto first = moviePage(QStringLiteral("1"));
  auto second = moviePage(QStringLiteral("1"));
  ASSERT_TRUE(waitUntil([&] { return !first->loading() && !second->loading(); }));
  second->toggleLike();
  EXPECT_TRUE(second->liked());
  EXPECT_TRUE(first->liked()) << "the first page's button follows";
  first->toggleLike();
  EXPECT_FALSE(first->liked());
  EXPECT_FALSE(second->liked());
  EXPECT_EQ(app->dialogs()->lastToast(), DetailScreenBase::kRemovedText);
  // After three toggles the movie ends as a favourite, and the exact list comparison also rules
  // out a second entry for it.
  first->toggleLike();
  ASSERT_TRUE(first->liked());
  EXPECT_EQ(env.storage().getFavoriteContents(ContentsType::movie), QStringList{"1"});
}

TEST_F(DetailScreensTest, AnAdultCategoryAsksForThePinBeforePlaying) {
  auto page = moviePage(QStringLiteral("2"));  // plainly titled, in "Adult Movies"
  ASSERT_TRUE(waitUntil([&] { return !page->loading(); }));
  // Counted beforehand, so the check measures the prompt alone and not dialogs that were already
  // open.
  const int dialogs = app->dialogs()->openCount();
  page->play();
  EXPECT_EQ(app->dialogs()->openCount(), dialogs + 1) << "the PIN prompt";
  EXPECT_EQ(pushesOf(QStringLiteral("player/PlayerScreen")), 0);
}

TEST_F(DetailScreensTest, M3uPagesAskNobodyAndShowNoLoading) {
  // Switched only after SetUp has loaded the catalogue from the panel, so the record is there for
  // the page to show.
  globals().isM3u = true;
  // Forgets the catalogue requests of SetUp; what is counted below comes from the page.
  panel.clearRequests();
  auto page = moviePage(QStringLiteral("1"));
  EXPECT_FALSE(page->loading());
  EXPECT_EQ(page->title(), QStringLiteral("First Film"));
  // Gives a request that is sent late the time to arrive before the counts are read.
  QTest::qWait(50);
  EXPECT_EQ(panel.requestCount(), 0);
  EXPECT_EQ(tmdb.requestCount(), 0);
}

// Pages closed while their answers are on the way: nothing touches them, the toast does not show,
// and the cleared episode state is not filled again.
TEST_F(DetailScreensTest, PagesClosedWhileLoadingAreLeftAlone) {
  testutil::BusyCores busy;
  for (int round = 0; round < 20; ++round) {
    // The hold must be in place before the pages start, or an answer could slip through before
    // they close.
    panel.holdUntilReleased(QStringLiteral(".*player_api.*"));
    app->dialogs()->showToast(QString(), 0, 0);
    auto movie = moviePage(QStringLiteral("1"));
    auto series = seriesPage(QStringLiteral("301"));
    // Waits until both requests have reached the panel, so the pages really close with answers
    // outstanding.
    ASSERT_TRUE(panel.waitForRequests(2)) << round;
    movie.reset();
    series.reset();
    // Checked before the release as well: closing the series page empties the shared state by
    // itself, and the later check shows that the late answer does not fill it again.
    EXPECT_EQ(app->episodsBloc()->state().status(), EStatus::INIT) << round;
    panel.clearFaults();
    panel.releaseHeld();
    settle();
    QTest::qWait(20);
    EXPECT_EQ(app->episodsBloc()->state().status(), EStatus::INIT) << round;
    EXPECT_EQ(app->episodsBloc()->state().episodCount(), 0) << round;
    EXPECT_EQ(app->dialogs()->lastToast(), QString()) << round;
    // Otherwise the next round's wait for two requests would be met by this round's.
    panel.clearRequests();
  }
}

TEST_F(DetailScreensTest, SeriesPageResumesWhereTheSeriesWasLeft) {
  // Each entry is series:episode-progress. The one for series 999 must be ignored, and of the two
  // for 301 the page is expected on 2203, which lies in the second season at index 2.
  env.storage().saveStringData(QStringLiteral("continue-watch-episods"),
                               QStringLiteral("999:1-0.50,301:2203-0.40,301:1101-0.10"));
  auto page = seriesPage(QStringLiteral("301"));
  ASSERT_TRUE(waitUntil([&] { return !page->loading(); }));
  EXPECT_EQ(page->plot(), QStringLiteral("Series plot"));
  EXPECT_EQ(page->codec(), QStringLiteral("h264")) << "a video map without a codec name";
  EXPECT_EQ(page->seasonNames(), QStringList({QStringLiteral("Season 1"), QStringLiteral("Season 2")}));
  // The selection gets its own wait, since it may arrive after loading has ended.
  ASSERT_TRUE(waitUntil([&] { return page->selectedEpisodIndex() == 2; }));
  EXPECT_EQ(page->selectedSeasonIndex(), 1);
  ASSERT_EQ(page->episodModel()->rowCount(), 3);
  EXPECT_EQ(page->episodModel()->at(2)->id, QStringLiteral("2203"));
  // Row 0 of the second season reads "S2 E1", and its 2700 seconds make 45 minutes.
  const QModelIndex first = page->episodModel()->index(0);
  EXPECT_EQ(first.data(EpisodListModel::LabelRole), QStringLiteral("S2 E1"));
  EXPECT_EQ(first.data(EpisodListModel::MinutesRole), QStringLiteral("45 Min"));

  QVariantMap pushed;
  QObject::connect(app->navigator(), &Navigator::pushRequested,
                   [&](const QUrl&, const QVariantMap& inputs) { pushed = inputs; });
  page->play();
  EXPECT_EQ(pushed.value(QStringLiteral("contentType")), QStringLiteral("episod"));
  EXPECT_EQ(pushed.value(QStringLiteral("contentId")), QStringLiteral("2203"));
  page->play();
  EXPECT_EQ(pushesOf(QStringLiteral("player/PlayerScreen")), 1);
  app->navigator()->pop();

  // Back empties the episode state and closes the page.
  const qsizetype depth = pages().size();
  page->handleKey(Qt::Key_Escape);
  EXPECT_EQ(pages().size(), depth - 1);
  ASSERT_TRUE(waitUntil([&] { return app->episodsBloc()->state().status() == EStatus::INIT; }));
  EXPECT_EQ(app->episodsBloc()->state().episodCount(), 0);
}

TEST_F(DetailScreensTest, SeriesWithoutResumePlaysTheFirstEpisode) {
  auto page = seriesPage(QStringLiteral("301"));
  ASSERT_TRUE(waitUntil([&] { return !page->loading(); }));
  EXPECT_EQ(page->selectedSeasonIndex(), 0);
  // -1 means no episode is selected; play() then takes the first of the selected season, 1101.
  EXPECT_EQ(page->selectedEpisodIndex(), -1);
  QVariantMap pushed;
  QObject::connect(app->navigator(), &Navigator::pushRequested,
                   [&](const QUrl&, const QVariantMap& inputs) { pushed = inputs; });
  page->play();
  EXPECT_EQ(pushed.value(QStringLiteral("contentId")), QStringLiteral("1101"));
  app->navigator()->pop();

  // The second tab shows its own episodes, labelled by position.
  page->selectSeason(1);
  // A season is selected with a delay, so the list must not be read before the index has changed.
  ASSERT_TRUE(waitUntil([&] { return page->selectedSeasonIndex() == 1; }));
  EXPECT_EQ(page->episodModel()->at(0)->id, QStringLiteral("2201"));
  page->handleKey(Qt::Key_Right);
  // Each step is awaited because the selection changes later than the key press, and the next
  // Right has to start from the new index: -1 to 0, then 0 to 1, which is episode 2202.
  ASSERT_TRUE(waitUntil([&] { return page->selectedEpisodIndex() == 0; }));
  page->handleKey(Qt::Key_Right);
  ASSERT_TRUE(waitUntil([&] { return page->selectedEpisodIndex() == 1; }));
  page->handleKey(Qt::Key_Return);
  EXPECT_EQ(pushed.value(QStringLiteral("contentId")), QStringLiteral("2202"));
}

TEST_F(DetailScreensTest, SeriesDetailsThatFailShowTheToast) {
  // "no episodes" comes last because it replaces the series answer for good, and the loop does not
  // put it back. That answer is readable JSON, yet it counts as a failure.
  for (const char* fault : {"status", "garbage", "no episodes"}) {
    panel.clearFaults();
    if (QByteArray(fault) == "status") panel.failWith(500, QStringLiteral(".*player_api.*"), 1);
    if (QByteArray(fault) == "garbage") panel.answerGarbage(QStringLiteral(".*player_api.*"), 1);
    if (QByteArray(fault) == "no episodes") panel.setSeriesInfo(QStringLiteral("301"), R"({"info":{"plot":"p"}})");
    app->dialogs()->showToast(QString(), 0, 0);
    auto page = seriesPage(QStringLiteral("301"));
    ASSERT_TRUE(waitUntil([&] { return !page->loading(); })) << fault;
    EXPECT_EQ(app->dialogs()->lastToast(), DetailScreenBase::kFailedText) << fault;
    EXPECT_EQ(page->title(), QStringLiteral("Night Shift")) << fault;
    page->play();
    EXPECT_EQ(pushesOf(QStringLiteral("player/PlayerScreen")), 0) << "no episodes, nothing to play: " << fault;
  }
}

// A page that closes late (after a newer series page opened) must not empty the newer page's series.
TEST_F(DetailScreensTest, OnlyThePageThatLoadedTheSeriesClearsIt) {
  // Both pages show the same series, so the id cannot tell whose state it is; what counts is which
  // page loaded last. The state belongs to the root and is shared by the pages.
  auto older = seriesPage(QStringLiteral("301"));
  ASSERT_TRUE(waitUntil([&] { return !older->loading(); }));
  auto newer = seriesPage(QStringLiteral("301"));
  ASSERT_TRUE(waitUntil([&] { return !newer->loading(); }));
  older.reset();
  settle();
  // All 6 episodes, two seasons of three, survive the older page's closing.
  EXPECT_EQ(app->episodsBloc()->state().episodCount(), 6);
  newer.reset();
  ASSERT_TRUE(waitUntil([&] { return app->episodsBloc()->state().status() == EStatus::INIT; }));
}

// Whole minutes, rounded down: 3599 seconds give 59, and 59 seconds give 0. Spaces around the
// number are accepted, while text, an empty value and a fraction such as "12.5" count as 0.
TEST(EpisodTilesTest, MinutesOfADuration) {
  const std::pair<const char*, qint64> cases[] = {{"2700", 45}, {"59", 0},      {"60", 1},  {"abc", 0},
                                                  {"", 0},      {" 3599 ", 59}, {"12.5", 0}};
  for (const auto& [duration, minutes] : cases) EXPECT_EQ(EpisodListModel::minutes(duration), minutes) << duration;
}

TEST_F(DetailScreensTest, CastMoviesPageWalksTheCreditsAndFindsInSearch) {
  CastMoviesScreenController page;
  page.setApp(app.get());
  page.setCastId(QStringLiteral("11"));
  page.start();
  ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));
  ASSERT_EQ(page.movieModel()->rowCount(), 3);
  EXPECT_EQ(page.selectedIndex(), 0);
  EXPECT_EQ(page.selectedVote(), QStringLiteral("7.0"));
  EXPECT_TRUE(page.hasTrailer());
  page.handleKey(Qt::Key_Left);
  EXPECT_EQ(page.selectedIndex(), 0);
  page.handleKey(Qt::Key_Right);
  EXPECT_EQ(page.selectedVote(), QStringLiteral("6.3"));
  EXPECT_FALSE(page.hasTrailer());
  page.handleKey(Qt::Key_Right);
  // One Right more than there are tiles: the selection stays on the last, index 2.
  page.handleKey(Qt::Key_Right);
  EXPECT_EQ(page.selectedIndex(), 2);
  EXPECT_EQ(page.selectedVote(), QStringLiteral("0.0"));

  QVariantMap pushed;
  QObject::connect(app->navigator(), &Navigator::pushRequested,
                   [&](const QUrl&, const QVariantMap& inputs) { pushed = inputs; });
  page.handleKey(Qt::Key_Return);
  EXPECT_EQ(pages().last(), QStringLiteral("search/SearchScreen"));
  EXPECT_EQ(pushed.value(QStringLiteral("initialText")), QStringLiteral("Three"));
  EXPECT_FALSE(page.keysEnabled());
  EXPECT_FALSE(page.handleKey(Qt::Key_Left));
  EXPECT_EQ(page.selectedIndex(), 2);
  // No second search opens, but the click still moves the selection to card 0. The Left after
  // pop() proves it: from card 0 it stays at 0, whereas from card 2 it would have reached 1.
  page.findMovie(0);
  EXPECT_EQ(pushesOf(QStringLiteral("search/SearchScreen")), 1);
  app->navigator()->pop();
  EXPECT_TRUE(page.keysEnabled());
  page.handleKey(Qt::Key_Left);
  EXPECT_EQ(page.selectedIndex(), 0) << "the card clicked while the search was open was still selected";
  // The trailer follows the selection, so the address carries the key of the first credit.
  page.openTrailer();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("v")), QStringLiteral("k1"));
}

TEST_F(DetailScreensTest, CastMoviesPageWithoutCredits) {
  // First a person for whom the server has no credits, then a server error. Both leave the page
  // without a selection, but only the error shows the toast.
  for (bool fail : {false, true}) {
    if (fail) tmdb.failWith(500, {}, 1);
    app->dialogs()->showToast(QString(), 0, 0);
    CastMoviesScreenController page;
    page.setApp(app.get());
    page.setCastId(QStringLiteral("404"));
    page.start();
    ASSERT_TRUE(waitUntil([&] { return !page.loading(); }));
    EXPECT_FALSE(page.hasSelection());
    EXPECT_EQ(app->dialogs()->lastToast() == DetailScreenBase::kFailedText, fail);
    // Without an argument it works on the selected card; there is none, so no search opens.
    page.findMovie();
    EXPECT_EQ(pushesOf(QStringLiteral("search/SearchScreen")), 0);
  }
}

// Arabic mirrors the rows: the left arrow moves on to the next tile, the right arrow back.
TEST_F(DetailScreensTest, RightToLeftMirrorsTheArrowKeys) {
  app->localizationBloc()->selectLanguage(QStringLiteral("ar"));
  // The direction changes some time after the language is selected, and keys sent earlier would
  // still be read left to right.
  ASSERT_TRUE(waitUntil([&] { return app->rightToLeft(); }));
  auto page = moviePage(QStringLiteral("1"));
  ASSERT_TRUE(waitUntil([&] { return !page->loading(); }));
  page->handleKey(Qt::Key_Down);
  // Down selects tile 0, the two Lefts go on to 1 and 2, and the Right goes back to 1.
  page->handleKey(Qt::Key_Left);
  page->handleKey(Qt::Key_Left);
  EXPECT_EQ(page->selectedCastIndex(), 2);
  page->handleKey(Qt::Key_Right);
  EXPECT_EQ(page->selectedCastIndex(), 1);
  app->localizationBloc()->selectLanguage(QStringLiteral("en"));
}
