// The full-screen player through the real root and real libmpv players: the watched mark only once
// playback has started, the resume prompt, previous/next within the category or season through the
// parental gate, and the watch position saved by every way of leaving, into the playlist the item
// came from, surviving a restart.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "PlayerPagesFixture.h"
#include "blocs/episods/EpisodsBloc.h"
#include "platform/json/JsonParser.h"
#include "platform/kvstore/KvEngine.h"
#include "views/player/PlayerControlBarController.h"
#include "views/player/PlayerScreenController.h"

using playertest::PlayerPagesTest;

namespace {

const char* kSeriesDetails = R"({
  "info": {"name": "Night Shift"},
  "seasons": [],
  "episodes": {
    "1": [{"id": "e11", "episode_num": 1, "title": "Pilot", "container_extension": "mp4", "season": 1},
          {"id": "e12", "episode_num": 2, "title": "Second", "container_extension": "mp4", "season": 1},
          {"id": "e13", "episode_num": 3, "title": "Third", "container_extension": "mp4", "season": 1}],
    "2": [{"id": "e21", "episode_num": 1, "title": "Return", "container_extension": "mp4", "season": 2}]
  }})";

// The same season with its second episode under an adult title: stepping onto it asks for the PIN.
const char* kGuardedSeriesDetails = R"({
  "info": {"name": "Night Shift"},
  "seasons": [],
  "episodes": {
    "1": [{"id": "e11", "episode_num": 1, "title": "Pilot", "container_extension": "mp4", "season": 1},
          {"id": "e12", "episode_num": 2, "title": "Second XXX", "container_extension": "mp4", "season": 1},
          {"id": "e13", "episode_num": 3, "title": "Third", "container_extension": "mp4", "season": 1}]
  }})";

json::Object parse(const char* text) {
  json::Parser parser;
  auto value = parser.parse(QByteArray(text));
  return value && value->isObject() ? value->toObject() : json::Object{};
}

}  // namespace

class PlayerScreenTest : public PlayerPagesTest {
 protected:
  std::unique_ptr<PlayerScreenController> open(MyApp& app, const char* type, const char* id) {
    auto controller = std::make_unique<PlayerScreenController>();
    controller->setPlayerConfiguration(headless());
    controller->setApp(&app);
    controller->setContentType(QString::fromLatin1(type));
    controller->setContentId(QString::fromLatin1(id));
    controller->start();
    return controller;
  }
  QString stored(const char* key) { return m_env.storage().getStringData(QString::fromLatin1(key)); }
  void store(const char* key, const char* value) {
    m_env.storage().saveStringData(QString::fromLatin1(key), QString::fromLatin1(value));
  }
  // Seeks, holds the picture there and waits until the player reports the position.
  static bool parkAt(MediaPlayer& player, qint64 seconds) {
    player.pause();
    player.seek(seconds * 1000);
    return testutil::waitUntil([&] { return player.position() / 1000 == seconds && !player.playing(); },
                               std::chrono::seconds(15));
  }
  // The series of the catalogue with its episodes loaded, season 1 selected.
  void loadSeries(MyApp& app, const char* details = kSeriesDetails) {
    ContentPtr series = app.contentBloc()->state().series().first();
    app.episodsBloc()->loadEpisods(series, parse(details));
    ASSERT_TRUE(
        testutil::waitUntil([&] { return app.episodsBloc()->state().status() == EpisodsProcessStatus::LOADED; }));
    app.episodsBloc()->selectSeason(0);
    ASSERT_TRUE(testutil::waitUntil([&] { return app.episodsBloc()->state().selectedSeasonIndex() == 0; }));
  }
};

TEST_F(PlayerScreenTest, AMovieIsMarkedWatchedOnlyOnceItReallyPlays) {
  MyApp& app = loadApp();
  auto never = open(app, "movie", "309");
  EXPECT_EQ(never->url(), url(QStringLiteral("/movie/u/p/309.mp4")));
  QTest::qWait(2500);
  EXPECT_FALSE(never->watchedMarked());
  EXPECT_FALSE(stored("watched-movies").split(QLatin1Char(',')).contains(QStringLiteral("309")));

  auto playing = open(app, "movie", "302");
  ASSERT_TRUE(waitPlaying(*playing->player()));
  ASSERT_TRUE(testutil::waitUntil([&] { return playing->watchedMarked(); }));
  EXPECT_TRUE(stored("watched-movies").split(QLatin1Char(',')).contains(QStringLiteral("302")));
  EXPECT_FALSE(stored("watched-movies").split(QLatin1Char(',')).contains(QStringLiteral("309")));
  const auto requests = media().requestsTo(QStringLiteral("/movie/u/p/302.mp4"));
  ASSERT_FALSE(requests.isEmpty());
  EXPECT_EQ(requests.first().header("User-Agent"), QByteArray("NorvaneTestAgent/1.0"));
}

TEST_F(PlayerScreenTest, ResumePromptOffersTheSavedPositionOncePerItem) {
  store("continue-watch-movies", "301-0.50,303-0.25");
  MyApp& app = loadApp();
  QSignalSpy dialogs(app.dialogs(), &DialogHost::opened);
  auto page = open(app, "movie", "301");
  ASSERT_TRUE(testutil::waitUntil([&] { return dialogs.size() == 1; }, std::chrono::seconds(20)));
  const QVariantMap prompt = dialogs.first().at(2).toMap();
  EXPECT_EQ(prompt.value(QStringLiteral("title")).toString(), QStringLiteral("Resume"));
  EXPECT_EQ(prompt.value(QStringLiteral("description")).toString(),
            QStringLiteral("Resume playback from last position?\n00:45"));  // half of 90 s
  EXPECT_GE(page->player()->position(), 2000) << "asked only after 1 s of playback";
  app.dialogs()->finish(dialogs.first().at(0).toInt(), DialogHost::Confirmed);
  ASSERT_TRUE(testutil::waitUntil([&] { return page->player()->position() >= 45000; }));
  EXPECT_LT(page->player()->position(), 60000);
  QTest::qWait(1500);
  EXPECT_EQ(dialogs.size(), 1) << "once per item";

  // A movie without a saved position asks nothing; the next one with a position asks again.
  auto plain = open(app, "movie", "302");
  ASSERT_TRUE(waitPlaying(*plain->player()));
  QTest::qWait(2500);
  EXPECT_EQ(dialogs.size(), 1);
  plain->skip(true);  // 303 at 0.25
  EXPECT_EQ(plain->itemId(), QStringLiteral("303"));
  ASSERT_TRUE(testutil::waitUntil([&] { return dialogs.size() == 2; }, std::chrono::seconds(20)));
  EXPECT_TRUE(dialogs.last()
                  .at(2)
                  .toMap()
                  .value(QStringLiteral("description"))
                  .toString()
                  .endsWith(QStringLiteral("\n00:07")));  // a quarter of 30 s
}

// Previous and next stay within the movie's category, stop at its ends, and ask for the PIN for an
// adult title or any movie of an adult category.
TEST_F(PlayerScreenTest, StepsStayInTheCategoryAndPassTheParentalGate) {
  MyApp& app = loadApp();
  struct Row {
    const char* name;
    const char* from;
    bool next;
    bool pin;        // the PIN prompt comes first
    const char* to;  // the movie playing afterwards
  } rows[] = {
      {"next is an adult title", "301", true, true, "302"},
      {"previous of the category's first", "301", false, false, "301"},
      {"next skips other categories", "302", true, false, "303"},
      {"next after the last", "309", true, false, "309"},
      {"alone in its category", "304", true, false, "304"},
      {"a plain title of an adult category", "305", true, true, "306"},
      {"previous onto an adult title", "303", false, true, "302"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto page = open(app, "movie", r.from);
    const QString before = page->url();
    QSignalSpy prompts(app.dialogs(), &DialogHost::opened);
    page->skip(r.next);
    if (r.pin) {
      ASSERT_EQ(prompts.size(), 1);
      EXPECT_EQ(app.dialogs()->topKind(), QStringLiteral("AlertDialog"));
      EXPECT_EQ(page->itemId(), QString::fromLatin1(r.from)) << "nothing plays before the PIN";
      EXPECT_EQ(page->url(), before);
      // The right PIN is the prompt's confirmation.
      app.dialogs()->finish(prompts.first().at(0).toInt(), DialogHost::Confirmed);
    } else {
      EXPECT_EQ(prompts.size(), 0);
    }
    EXPECT_EQ(page->itemId(), QString::fromLatin1(r.to));
    EXPECT_EQ(page->url(), url(QStringLiteral("/movie/u/p/%1.mp4").arg(QLatin1String(r.to))));
    EXPECT_EQ(page->player()->medias().first().url, page->url());
  }
}

TEST_F(PlayerScreenTest, EpisodesStepWithinTheirSeason) {
  MyApp& app = loadApp();
  loadSeries(app);
  auto page = open(app, "episod", "e11");
  EXPECT_EQ(page->url(), url(QStringLiteral("/series/u/p/e11.mp4")));
  page->skip(true);
  EXPECT_EQ(page->itemId(), QStringLiteral("e12"));
  EXPECT_EQ(page->url(), url(QStringLiteral("/series/u/p/e12.mp4")));
  ASSERT_TRUE(testutil::waitUntil([&] { return app.episodsBloc()->state().selectedEpisodIndex() == 1; }));
  page->skip(true);
  page->skip(true);  // the season's last: season 2 is not reached
  EXPECT_EQ(page->itemId(), QStringLiteral("e13"));
  page->skip(true, 0);  // chosen in the episode list
  EXPECT_EQ(page->itemId(), QStringLiteral("e11"));
  page->skip(true, 7);
  EXPECT_EQ(page->itemId(), QStringLiteral("e11"));

  // Watched under "series-episode", continue watching under "series:episode".
  page->skip(true);
  ASSERT_TRUE(waitPlaying(*page->player()));
  ASSERT_TRUE(testutil::waitUntil([&] { return page->watchedMarked(); }));
  EXPECT_TRUE(stored("watched-episods").split(QLatin1Char(',')).contains(QStringLiteral("77-e12")));
  ASSERT_TRUE(parkAt(*page->player(), 30));
  page->goBack();
  EXPECT_EQ(stored("continue-watch-episods"), QStringLiteral("77:e12-0.33"));
}

// Leaving at a position: nothing in the first 10 s, the fraction before the last 30 s, and the movie
// off continue watching within them.
TEST_F(PlayerScreenTest, LeavingSavesByPosition) {
  struct Row {
    const char* name;
    qint64 seconds;
    const char* expected;
  } rows[] = {
      {"8 s in", 8, "301-0.10,999-0.30"},
      {"20 s of 90", 20, "301-0.22,999-0.30"},
      {"60 s of 90: exactly 30 s left", 60, "999-0.30"},
      {"75 s of 90", 75, "999-0.30"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    store("continue-watch-movies", "301-0.10,999-0.30");
    MyApp& app = loadApp();
    auto page = open(app, "movie", "301");
    ASSERT_TRUE(waitPlaying(*page->player()));
    ASSERT_TRUE(parkAt(*page->player(), r.seconds));
    QSignalSpy pops(app.navigator(), &Navigator::popRequested);
    page->goBack();
    page->goBack();
    EXPECT_EQ(pops.size(), 1);
    EXPECT_EQ(stored("continue-watch-movies"), QString::fromLatin1(r.expected));
    page.reset();  // the page goes: nothing more is written
    EXPECT_EQ(stored("continue-watch-movies"), QString::fromLatin1(r.expected));
  }
}

// Every way the player closes saves the position, into the store of the playlist the movie was played
// from, and the value is there after a restart.
TEST_F(PlayerScreenTest, EveryWayOfClosingSavesIntoThePlaylistOfTheItem) {
  struct Row {
    const char* name;
    std::function<void(MyApp&, std::unique_ptr<PlayerScreenController>&)> close;
    const char* expected;
  } rows[] = {
      {"back", [](MyApp&, auto& page) { page->goBack(); }, "301-0.22"},
      {"a step to the next movie", [](MyApp&, auto& page) { page->skip(true); }, "301-0.22"},
      {"the window's exit confirmation", [](MyApp& app, auto&) { app.exitApp(0); }, "301-0.22"},
      {"the page replaced after a playlist switch",
       [this](MyApp&, auto& page) {
         ASSERT_TRUE(testutil::await(m_env.storage().initDataStroage(QStringLiteral("p2"))));
         page.reset();
       },
       "301-0.22"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(testutil::await(m_env.storage().initDataStroage(QStringLiteral("p1"))));
    store("continue-watch-movies", "");
    MyApp& app = loadApp();
    auto page = open(app, "movie", "301");
    ASSERT_TRUE(waitPlaying(*page->player()));
    ASSERT_TRUE(parkAt(*page->player(), 20));
    r.close(app, page);
    page.reset();
    if (m_env.storage().dataStore()->name() == QStringLiteral("talv-p2")) {
      EXPECT_EQ(stored("continue-watch-movies"), QString()) << "nothing lands in the other playlist";
    }
    // A restart: the stores are closed and opened again from disk.
    m_app.reset();
    KvEngine::closeAll();
    KvEngine::init(m_env.folder());
    StorageRepository reopened;
    ASSERT_TRUE(testutil::await(reopened.initCoreStorage()));
    ASSERT_TRUE(testutil::await(reopened.initDataStroage(QStringLiteral("p1"))));
    EXPECT_EQ(reopened.getStringData(QStringLiteral("continue-watch-movies")), QString::fromLatin1(r.expected));
    KvEngine::closeAll();
    KvEngine::init(m_env.folder());
    ASSERT_TRUE(testutil::await(m_env.storage().initCoreStorage()));
  }
}

// An episode that plays to its end starts the next one of its season (a 3-second first episode).
TEST_F(PlayerScreenTest, AnEpisodeThatEndsStartsTheNextOfItsSeasonOnce) {
  MyApp& app = loadApp();
  struct Row {
    const char* name;
    const char* details;
    bool pin;  // the next episode asks for the PIN first
  } rows[] = {{"plain next episode", kSeriesDetails, false}, {"guarded next episode", kGuardedSeriesDetails, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    loadSeries(app, r.details);
    auto page = open(app, "episod", "e11");
    // The control bar over it, as the page sets it up: its end handling must not add a second step
    // (nor a second PIN prompt).
    PlayerControlBarController bar;
    bar.setApp(&app);
    bar.setPlayer(page->player());
    bar.setContentType(page->contentType());
    bar.setContent(page->content());
    QObject::connect(&bar, &PlayerControlBarController::skipRequested, page.get(),
                     [&](bool next, int index) { page->skip(next, index); });
    bar.start();
    QSignalSpy steps(page.get(), &PlayerScreenController::itemChanged);
    QSignalSpy prompts(app.dialogs(), &DialogHost::opened);
    if (r.pin) {
      ASSERT_TRUE(testutil::waitUntil([&] { return prompts.size() > 0; }, std::chrono::seconds(30)));
      QTest::qWait(1500);
      ASSERT_EQ(prompts.size(), 1) << "one end, one PIN prompt";
      EXPECT_EQ(page->itemId(), QStringLiteral("e11")) << "nothing plays before the PIN";
      app.dialogs()->finish(prompts.first().at(0).toInt(), DialogHost::Confirmed);
    }
    ASSERT_TRUE(testutil::waitUntil([&] { return page->itemId() == QStringLiteral("e12"); }, std::chrono::seconds(30)));
    EXPECT_EQ(page->player()->medias().first().url, url(QStringLiteral("/series/u/p/e12.mp4")));
    QTest::qWait(1500);
    EXPECT_EQ(steps.size(), 1) << "one end, one step";
    EXPECT_EQ(page->itemId(), QStringLiteral("e12"));
    ASSERT_TRUE(waitPlaying(*page->player()));
    EXPECT_FALSE(bar.paused()) << "the next episode is not held";
    EXPECT_TRUE(stored("watched-episods").split(QLatin1Char(',')).contains(QStringLiteral("77-e11")));
    EXPECT_EQ(stored("continue-watch-episods"), QString()) << "3 s played: no position to keep";
    bar.setPlayer(nullptr);
  }
}
