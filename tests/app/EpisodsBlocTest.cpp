// The episode state holder: seasons and episodes of a panel series from its detail answer and of an
// M3U series from its record, the episode marks (and the series marks they imply), selection and
// search, and that nothing reaches a holder that was cleared or is gone.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThreadPool>
#include <atomic>
#include <thread>

#include "AppTestEnv.h"
#include "BusyCores.h"
#include "CatalogFixture.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "platform/json/JsonParser.h"
#include "repositories/ContentRepository.h"
#include "repositories/PlayerRepository.h"
#include "repositories/UtilRepository.h"
#include "views/shell/MyApp.h"

using Status = EpisodsProcessStatus;

namespace {

json::Object parse(const char* text) {
  json::Parser parser;
  auto value = parser.parse(QByteArray(text));
  return value && value->isObject() ? value->toObject() : json::Object{};
}

const char* kDetails = R"({
  "info": {"name": "Show"},
  "seasons": [{"name": "Second", "cover": "c2.jpg", "season_number": 2},
              {"name": "Extra", "cover": "c3.jpg", "season_number": 3}],
  "episodes": {
    "1": [{"id": "101", "episode_num": 1, "title": "Pilot", "container_extension": "mkv", "season": 1,
           "info": {"movie_image": "e101.jpg", "overview": "First", "duration_secs": 1500}},
          {"id": "102", "episode_num": 5, "title": "", "season": 1}],
    "2": [{"id": "201", "episode_num": 1, "title": "One", "season": "2", "info": []},
          {"id": "202", "episode_num": 2, "title": "Two", "season": "2"},
          {"id": "203", "title": "Three", "season": "2", "info": {"movie_image": "e203.jpg", "overview": 7}}]
  }})";

QStringList ids(const QList<EpisodPtr>& episods) {
  QStringList out;
  for (const auto& e : episods) out << e->id;
  return out;
}

QStringList numbers(const QList<SeasonPtr>& seasons) {
  QStringList out;
  for (const auto& s : seasons) out << s->seasonNumber;
  return out;
}

using testutil::BusyCores;

// Lets every worker job and the continuations it queued finish (bounded).
void settle() {
  QThreadPool::globalInstance()->waitForDone(10000);
  QTest::qWait(30);
}

class EpisodsBlocTest : public testutil::CatalogStoreTest {
 protected:
  void SetUp() override {
    CatalogStoreTest::SetUp();
    globals().isM3u = false;
    util = std::make_unique<UtilRepository>(*storage);
    player = std::make_unique<PlayerRepository>(*util, *storage);
    contents = std::make_unique<ContentRepository>(*storage);
    content = std::make_unique<ContentBloc>(*contents, *player, *storage);
    makeBloc();
    series = std::make_shared<ContentModel>();
    series->id = QStringLiteral("77");
    series->title = QStringLiteral("Show");
    series->icon = QStringLiteral("cover.jpg");
  }
  void TearDown() override {
    bloc.reset();
    content.reset();
    contents.reset();
    player.reset();
    util.reset();
    settle();
    CatalogStoreTest::TearDown();
  }

  void makeBloc() {
    bloc = std::make_unique<EpisodsBloc>(*player, *storage, content.get());
    bloc->setSeasonWord([] { return QStringLiteral("Season"); });
    published.clear();
    QObject::connect(bloc.get(), &EpisodsBloc::stateChanged, bloc.get(),
                     [this] { published.push_back(bloc->state()); });
  }

  std::vector<Status> statuses() const {
    std::vector<Status> out;
    for (const auto& s : published) out.push_back(s.status());
    return out;
  }

  // Loads the panel answer and waits for its result.
  Status load(const char* details) {
    bloc->loadEpisods(series, parse(details));
    EXPECT_TRUE(testutil::waitUntil(
        [&] { return bloc->state().status() == Status::LOADED || bloc->state().status() == Status::FAILED; }));
    return bloc->state().status();
  }

  EpisodPtr episod(const char* id) const {
    for (const auto& e : bloc->state().episods())
      if (e->id == QLatin1String(id)) return e;
    return nullptr;
  }

  QString stored(const char* key) const { return storage->getStringData(QString::fromLatin1(key)); }
  void store(const char* key, const QString& value) { storage->saveStringData(QString::fromLatin1(key), value); }

  std::unique_ptr<UtilRepository> util;
  std::unique_ptr<PlayerRepository> player;
  std::unique_ptr<ContentRepository> contents;
  std::unique_ptr<ContentBloc> content;
  std::unique_ptr<EpisodsBloc> bloc;
  std::vector<EpisodsState> published;
  ContentPtr series;
};

}  // namespace

TEST_F(EpisodsBlocTest, PanelSeriesFromTheDetailAnswer) {
  store("favorite-episods", QStringLiteral("77-101,5-102"));
  store("watched-episods", QStringLiteral("77-202"));
  store("continue-watch-episods", QStringLiteral("77:102-0.25,77:102-0.90,5:201-0.50"));
  ASSERT_EQ(load(kDetails), Status::LOADED);
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::LOADING, Status::LOADED}));
  const EpisodsState& s = bloc->state();

  // Season 1 is not described: it is named with the localized word and has the series cover.
  // Season 3 has no episodes and is not listed.
  ASSERT_EQ(numbers(s.seasons()), (QStringList{"1", "2"}));
  EXPECT_EQ(s.seasons()[0]->title, QStringLiteral("Season 1"));
  EXPECT_EQ(s.seasons()[0]->icon, QStringLiteral("cover.jpg"));
  EXPECT_EQ(s.seasons()[1]->title, QStringLiteral("Second"));
  EXPECT_EQ(s.seasons()[1]->icon, QStringLiteral("c2.jpg"));
  ASSERT_EQ(ids(s.episods()), (QStringList{"101", "102", "201", "202", "203"}));

  struct Expect {
    const char* id;
    const char* title;
    const char* icon;
    const char* season;
    const char* extension;
    const char* duration;
    const char* overview;
    bool liked, watched;
    double progress;
  };
  const Expect expected[] = {
      {"101", "Pilot", "e101.jpg", "1", "mkv", "1500", "First", true, false, 0.0},
      // No title: the series title, "-", the episode number. No info and a numeric season: series cover.
      {"102", "Show-5", "cover.jpg", "1", "mp4", "", "", false, false, 0.25},
      // "info": [] reads as nothing.
      {"201", "One", "", "2", "mp4", "", "", false, false, 0.0},
      // No info and the season as text: the cover of that season.
      {"202", "Two", "c2.jpg", "2", "mp4", "", "", false, true, 0.0},
      // An overview that is not text: the image read before it is dropped too.
      {"203", "Three", "", "2", "mp4", "", "", false, false, 0.0},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.id);
    const EpisodPtr p = episod(e.id);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->seriesId, QStringLiteral("77"));
    EXPECT_EQ(p->title, QLatin1String(e.title));
    EXPECT_EQ(p->icon, QLatin1String(e.icon));
    EXPECT_EQ(p->season, QLatin1String(e.season));
    EXPECT_EQ(p->extension, QLatin1String(e.extension));
    EXPECT_EQ(p->duration, QLatin1String(e.duration));
    EXPECT_EQ(p->overview, QLatin1String(e.overview));
    EXPECT_EQ(p->liked, e.liked);
    EXPECT_EQ(p->watched, e.watched);
    EXPECT_DOUBLE_EQ(p->progress, e.progress);
  }
}

TEST_F(EpisodsBlocTest, EpisodeGroupFormsAndUnreadableAnswers) {
  struct Case {
    const char* name;
    const char* details;
    Status status;
    QStringList seasons;
    QStringList episods;
  };
  const QList<Case> cases = {
      // A list of per-season lists, keyed by the first episode's season; a later list of the same
      // season replaces the earlier one in its place.
      {"list form",
       R"({"episodes":[[{"id":"a","season":1}],[{"id":"b","season":"2"}],[{"id":"c","season":1},{"id":"d","season":1}]]})",
       Status::LOADED,
       {"1", "2"},
       {"c", "d", "b"}},
      {"a season key that only a described season explains",
       R"({"seasons":[{"name":"Specials","season_number":"sp"}],"episodes":{"sp":[{"id":"s1"}]}})",
       Status::LOADED,
       {"sp"},
       {"s1"}},
      {"a key with leading zeros is numbered", R"({"episodes":{"01":[{"id":"e"}]}})", Status::LOADED, {"1"}, {"e"}},
      {"no seasons at all", R"({"episodes":{}})", Status::LOADED, {}, {}},
      {"no episodes", R"({"info":{},"seasons":[]})", Status::FAILED, {}, {}},
      {"episodes null", R"({"episodes":null})", Status::FAILED, {}, {}},
      {"episodes as text", R"({"episodes":"none"})", Status::FAILED, {}, {}},
      {"an empty season list", R"({"episodes":[[{"id":"a","season":1}],[]]})", Status::FAILED, {}, {}},
      {"a season that is not a list", R"({"episodes":{"1":{"id":"a"}}})", Status::FAILED, {}, {}},
      {"a key that is no number", R"({"episodes":{"x":[{"id":"a"}]}})", Status::FAILED, {}, {}},
      {"an episode that is not an object", R"({"episodes":{"1":[{"id":"a"},3]}})", Status::FAILED, {}, {}},
      {"an episode record that does not build",
       R"({"episodes":{"1":[{"id":"a","container_extension":5}]}})",
       Status::FAILED,
       {},
       {}},
      {"a season record that does not build",
       R"({"seasons":[{"name":"S","cover":5,"season_number":1}],"episodes":{"1":[{"id":"a"}]}})",
       Status::FAILED,
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous series is still shown when the next one starts loading.
    ASSERT_EQ(load(kDetails), Status::LOADED);
    published.clear();
    EXPECT_EQ(load(c.details), c.status);
    EXPECT_EQ(statuses().front(), Status::LOADING);
    EXPECT_TRUE(published.front().episods().isEmpty()) << "loading empties the lists";
    EXPECT_EQ(numbers(bloc->state().seasons()), c.seasons);
    EXPECT_EQ(ids(bloc->state().episods()), c.episods);
  }
}

TEST_F(EpisodsBlocTest, M3uSeriesComesFromItsRecord) {
  globals().isM3u = true;
  auto season = std::make_shared<SeasonModel>();
  season->seasonNumber = QStringLiteral("01");
  auto e1 = std::make_shared<EpisodModel>();
  e1->id = QStringLiteral("5");
  series->seasons = QList<SeasonPtr>{season};
  series->episods = QList<EpisodPtr>{e1};
  // The answer is not read at all.
  bloc->loadEpisods(series, parse(R"({"episodes":{"9":[{"id":"x"}]}})"));
  // Published at once: the page shows it without a loading indicator.
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::LOADING, Status::LOADED}));
  ASSERT_EQ(bloc->state().seasons().size(), 1);
  EXPECT_EQ(bloc->state().seasons()[0], season) << "the record's own season";
  ASSERT_EQ(bloc->state().episods().size(), 1);
  EXPECT_EQ(bloc->state().episods()[0], e1);

  auto bare = std::make_shared<ContentModel>();
  bloc->loadEpisods(bare, {});
  EXPECT_EQ(bloc->state().status(), Status::LOADED);
  EXPECT_TRUE(bloc->state().episods().isEmpty());
}

TEST_F(EpisodsBlocTest, FavouriteEpisodesAndTheSeries) {
  ASSERT_EQ(load(kDetails), Status::LOADED);
  published.clear();

  bloc->liked(QStringLiteral("77-101"), true);
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::LIKE, Status::LIKED}));
  EXPECT_TRUE(episod("101")->liked);
  EXPECT_EQ(published.back().episods(), bloc->state().episods());
  EXPECT_EQ(stored("favorite-episods"), QStringLiteral("77-101"));
  // The first favourite episode made the series a favourite through the content state holder.
  EXPECT_EQ(stored("favorite-series"), QStringLiteral("77"));

  // A second one sends nothing (a second toggle would have removed the series again).
  bloc->liked(QStringLiteral("77-102"), true);
  EXPECT_EQ(stored("favorite-series"), QStringLiteral("77"));
  // Taking every episode back keeps the series.
  bloc->liked(QStringLiteral("77-101"), false);
  bloc->liked(QStringLiteral("77-102"), false);
  EXPECT_FALSE(episod("101")->liked);
  EXPECT_EQ(stored("favorite-episods"), QString());
  EXPECT_EQ(stored("favorite-series"), QStringLiteral("77"));

  // Either condition alone holds the series mark back: another favourite episode of the series,
  // or the series being a favourite already.
  store("favorite-series", QString());
  store("favorite-episods", QStringLiteral("77-101"));
  bloc->liked(QStringLiteral("77-201"), true);
  EXPECT_EQ(stored("favorite-series"), QString());
  store("favorite-series", QStringLiteral("77"));
  store("favorite-episods", QString());
  bloc->liked(QStringLiteral("77-202"), true);
  EXPECT_EQ(stored("favorite-series"), QStringLiteral("77"));
  EXPECT_TRUE(episod("202")->liked);

  // An episode that is not listed: stored, but the step ends after LIKE.
  published.clear();
  bloc->liked(QStringLiteral("77-999"), true);
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::LIKE}));
  EXPECT_EQ(stored("favorite-episods"), QStringLiteral("77-202,77-999"));
}

TEST_F(EpisodsBlocTest, WatchedAndContinueWatching) {
  ASSERT_EQ(load(kDetails), Status::LOADED);
  published.clear();

  bloc->watched(QStringLiteral("77-102"));
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::WATCH, Status::WATCHED}));
  EXPECT_TRUE(episod("102")->watched);
  EXPECT_EQ(stored("watched-episods"), QStringLiteral("77-102"));
  EXPECT_EQ(stored("watched-series"), QStringLiteral("77"));
  EXPECT_EQ(content->state().status(), ContentProcessStatus::WATCH);

  // The series is already watched through an episode: nothing more goes to the content holder.
  content->selectCategory(3);
  ASSERT_EQ(content->state().status(), ContentProcessStatus::SELECTED_CATEGORY);
  store("watched-series", QString());
  bloc->watched(QStringLiteral("77-101"));
  EXPECT_EQ(content->state().status(), ContentProcessStatus::SELECTED_CATEGORY);
  EXPECT_EQ(stored("watched-series"), QString());
  EXPECT_EQ(stored("watched-episods"), QStringLiteral("77-101,77-102"));

  published.clear();
  store("continue-watch-episods", QStringLiteral("77:101-0.10,77:102-0.20"));
  bloc->addToContinueEpisods(QStringLiteral("77:102"), 0.5);
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::WATCH, Status::WATCHED}));
  EXPECT_DOUBLE_EQ(episod("102")->progress, 0.5);
  EXPECT_EQ(stored("continue-watch-episods"), QStringLiteral("77:102-0.50,77:101-0.10"));
  EXPECT_EQ(stored("continue-watch-movies"), QString());
}

TEST_F(EpisodsBlocTest, SelectionAndSearch) {
  ASSERT_EQ(load(kDetails), Status::LOADED);
  published.clear();

  bloc->selectSeason(0);  // already selected
  bloc->selectEpisod(-1);
  QTest::qWait(30);
  EXPECT_TRUE(published.empty());

  bloc->selectEpisod(2);
  ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().status() == Status::SELECTED_EPISOD; }));
  bloc->selectSeason(1);
  ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().status() == Status::SELECTED_SEASON; }));
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::SELECT_EPISOD, Status::SELECTED_EPISOD, Status::SELECT_SEASON,
                                             Status::SELECTED_SEASON}));
  EXPECT_EQ(published[1].selectedEpisodIndex(), 2);
  EXPECT_EQ(bloc->state().selectedSeasonIndex(), 1);
  EXPECT_EQ(bloc->state().selectedEpisodIndex(), -1) << "another season resets the episode";

  published.clear();
  bloc->searchTitle(QStringLiteral("pi"));
  bloc->searchTitle(QStringLiteral("pi"));
  bloc->searchTitle(QStringLiteral("pil"));
  ASSERT_EQ(statuses(), (std::vector<Status>{Status::SEARCH, Status::SEARCH}));
  EXPECT_EQ(published[0].searchTitle(), QStringLiteral("pi"));
  EXPECT_EQ(published[1].searchTitle(), QStringLiteral("pil"));

  bloc->clear();
  const EpisodsState& s = bloc->state();
  EXPECT_EQ(s.status(), Status::INIT);
  EXPECT_TRUE(s.seasons().isEmpty());
  EXPECT_TRUE(s.episods().isEmpty());
  EXPECT_EQ(s.searchTitle(), QString());
  EXPECT_EQ(s.selectedSeasonIndex(), 0);
  EXPECT_EQ(s.selectedEpisodIndex(), -1);
}

TEST_F(EpisodsBlocTest, LateResultsNeverReachAClearedOrGoneHolder) {
  // A series long enough that building it takes a while on the worker.
  QByteArray big = R"({"episodes":{)";
  for (int season = 1; season <= 20; ++season) {
    if (season > 1) big += ',';
    big += '"' + QByteArray::number(season) + R"(":[)";
    for (int e = 0; e < 100; ++e) {
      if (e) big += ',';
      big += R"({"id":")" + QByteArray::number(season * 1000 + e) +
             R"(","title":"T","info":{"movie_image":"i.jpg","overview":"O","duration_secs":60}})";
    }
    big += ']';
  }
  big += "}}";
  const json::Object bigAnswer = parse(big.constData());
  ASSERT_FALSE(bigAnswer.empty());

  BusyCores busy;
  for (int round = 0; round < 15; ++round) {
    SCOPED_TRACE(round);
    // Left before the series was built.
    bloc->loadEpisods(series, bigAnswer);
    bloc->clear();
    settle();
    EXPECT_EQ(bloc->state().status(), Status::INIT);
    EXPECT_TRUE(bloc->state().episods().isEmpty());

    // Another series opened before the first was built: only the second one is shown.
    published.clear();
    bloc->loadEpisods(series, bigAnswer);
    bloc->loadEpisods(series, parse(R"({"episodes":{"1":[{"id":"only"}]}})"));
    settle();
    EXPECT_EQ(statuses(), (std::vector<Status>{Status::LOADING, Status::LOADED}));
    EXPECT_EQ(ids(bloc->state().episods()), QStringList{QStringLiteral("only")});

    // Left while a selection was pausing.
    bloc->selectSeason(1 + round);
    bloc->clear();
    settle();
    EXPECT_EQ(bloc->state().status(), Status::INIT);
    EXPECT_EQ(bloc->state().selectedSeasonIndex(), 0);

    // Gone while building or pausing: the steps stop without touching it.
    bloc->loadEpisods(series, bigAnswer);
    bloc.reset();
    settle();
    makeBloc();
    bloc->selectEpisod(4);
    bloc.reset();
    settle();
    makeBloc();
  }
}

TEST(EpisodsBlocRootTest, TheApplicationRootOwnsOneAndShowsIt) {
  apptest::AppEnv env;
  ASSERT_TRUE(env.ready());
  MyApp app(env.services());
  ASSERT_NE(app.episodsBloc(), nullptr);
  EXPECT_EQ(app.episodsBloc()->parent(), &app);
  EXPECT_EQ(app.property("episodsBloc").value<EpisodsBloc*>(), app.episodsBloc());
  EXPECT_EQ(app.episodsBloc()->state().status(), EpisodsProcessStatus::INIT);
}
