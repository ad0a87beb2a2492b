#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "TestServers.h"
#include "TestUtil.h"
#include "repositories/ContentRepository.h"
#include "shared/utils/AnswerLimits.h"

using testutil::await;
using testutil::PanelTestServer;

namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(20, 37, 12));

QStringList ids(const QList<CategoryPtr>& list) {
  QStringList out;
  for (const auto& c : list) out << c->id;
  return out;
}

template <class T>
QStringList recordIds(const QList<T>& list) {
  QStringList out;
  for (const auto& r : list) out << r->id;
  return out;
}

class ContentRepositoryTest : public testutil::CatalogStoreTest {
 protected:
  void SetUp() override {
    CatalogStoreTest::SetUp();
    globals().playerApiUrl = panel.playerApiUrl();
    repo = std::make_unique<ContentRepository>(*storage);
    repo->setClock([this] { return now; });
  }
  void TearDown() override {
    repo.reset();
    CatalogStoreTest::TearDown();
  }

  // The six lists in the order the content state holder asks for them.
  void loadAll() {
    await(repo->getCategories(ContentsType::movie));
    await(repo->getCategories(ContentsType::series));
    await(repo->getCategories(ContentsType::channel));
    await(repo->getContents(ContentsType::movie));
    await(repo->getContents(ContentsType::series));
    await(repo->getChannels());
  }

  QStringList actionsRequested() const {
    QStringList out;
    for (const auto& r : panel.requests()) out << r.queryValue(QStringLiteral("action"));
    return out;
  }

  PanelTestServer panel;
  std::unique_ptr<ContentRepository> repo;
  QDateTime now = kNow;
};

const QStringList kAllActions{"get_vod_categories", "get_series_categories", "get_live_categories", "get_vod_streams",
                              "get_series",         "get_live_streams"};
const char* const kKeys[] = {
    "saved-movie-categories", "saved-series-categories", "saved-channel-categories", "saved-movies",
    "saved-series",           "saved-channels"};

}  // namespace

TEST_F(ContentRepositoryTest, FirstRunFetchesAndCachesTheAnswersAsReceived) {
  // Odd spacing and a real written as 7.0: the cache must hold these exact bytes.
  const QByteArray movies = "[ {\"stream_id\" : 5, \"name\":\"A\", \"rating\": 7.0, \"category_id\":\"10\"} ]\n";
  panel.setList(PanelTestServer::kVodStreams, movies);
  loadAll();
  EXPECT_EQ(actionsRequested(), kAllActions);
  for (const char* key : kKeys) EXPECT_FALSE(storage->getRawData(QString::fromUtf8(key)).isEmpty()) << key;
  EXPECT_EQ(storage->getRawData(QStringLiteral("saved-movies")), movies);
  EXPECT_EQ(storage->getRawData(QStringLiteral("saved-series")),
            PanelTestServer::defaultList(PanelTestServer::kSeries));
  EXPECT_EQ(storage->getCoreData(QStringLiteral("saved-content-update-date")), QStringLiteral("2024-03-05 20"));

  // The same answers come back from the cache on the next load, read the same way.
  panel.clearRequests();
  const auto cached = await(repo->getContents(ContentsType::movie));
  EXPECT_EQ(panel.requestCount(), 0);
  ASSERT_EQ(cached.size(), 1);
  EXPECT_EQ(cached[0]->rating, QStringLiteral("7.0"));
}

TEST_F(ContentRepositoryTest, CacheDecisionByWholeHours) {
  loadAll();  // stamps 2024-03-05 20
  struct Case {
    QDateTime now;
    const char* period;
    QStringList requested;  // actions fetched again by the next load
  };
  const QStringList first{"get_vod_categories"};
  const Case cases[] = {
      {QDateTime(QDate(2024, 3, 6), QTime(19, 59, 59)), "", {}},           // 23 whole hours
      {QDateTime(QDate(2024, 3, 6), QTime(20, 0, 0)), "", first},          // 24: only the first list
      {QDateTime(QDate(2024, 3, 6), QTime(20, 59, 0)), "1", first},        // minutes ignored
      {QDateTime(QDate(2024, 3, 7), QTime(19, 0, 0)), "2", {}},            // 47 hours of 48
      {QDateTime(QDate(2024, 3, 7), QTime(20, 0, 0)), "2", first},         // 48 hours
      {QDateTime(QDate(2024, 3, 5), QTime(20, 10, 0)), "0", kAllActions},  // every start: every list
      {QDateTime(QDate(2024, 3, 4), QTime(8, 0, 0)), "", {}},              // clock moved back
  };
  for (const Case& c : cases) {
    storage->saveCoreData(QStringLiteral("saved-content-update-date"), QStringLiteral("2024-03-05 20"));
    storage->saveCoreData(QStringLiteral("content-update-period"), QString::fromUtf8(c.period));
    now = c.now;
    panel.clearRequests();
    loadAll();
    EXPECT_EQ(actionsRequested(), c.requested) << c.now.toString().toStdString() << " period " << c.period;
    const QString expectedStamp =
        c.requested.isEmpty() ? QStringLiteral("2024-03-05 20") : c.now.toString("yyyy-MM-dd HH");
    EXPECT_EQ(storage->getCoreData(QStringLiteral("saved-content-update-date")), expectedStamp);
  }
}

TEST_F(ContentRepositoryTest, UnreadableDecisionInputsFailTheLoaders) {
  loadAll();
  panel.clearRequests();
  storage->saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("weekly"));
  EXPECT_TRUE(await(repo->getCategories(ContentsType::movie)).isEmpty());
  storage->saveCoreData(QStringLiteral("content-update-period"), QString());
  storage->saveCoreData(QStringLiteral("saved-content-update-date"), QStringLiteral("5 March"));
  EXPECT_TRUE(await(repo->getContents(ContentsType::movie)).isEmpty());
  EXPECT_EQ(panel.requestCount(), 0);
  EXPECT_EQ(storage->getCoreData(QStringLiteral("saved-content-update-date")), QStringLiteral("5 March"));
  // A missing stamp is written and the list fetched.
  storage->saveCoreData(QStringLiteral("saved-content-update-date"), QString());
  EXPECT_EQ(await(repo->getCategories(ContentsType::channel)).size(), 5);
  EXPECT_EQ(panel.requestCount(), 1);
}

TEST_F(ContentRepositoryTest, CategoriesWithPseudoCategoriesInFront) {
  const auto movie = await(repo->getCategories(ContentsType::movie));
  EXPECT_EQ(ids(movie), (QStringList{"continue-watching", "all", "favorites", "10", "11"}));
  EXPECT_EQ(movie[0]->title, QStringLiteral("Resume to Watch"));
  EXPECT_EQ(movie[1]->title, QStringLiteral("ALL"));
  EXPECT_EQ(movie[2]->title, QStringLiteral("Favorites"));
  EXPECT_EQ(movie[3]->title, QStringLiteral("Action"));
  const auto live = await(repo->getCategories(ContentsType::channel));
  EXPECT_EQ(ids(live), (QStringList{"recent", "all", "favorites", "1", "2"}));  // 2 was an integer
  EXPECT_EQ(live[0]->title, QStringLiteral("Recently Viewed"));
  for (ContentsType other : {ContentsType::episod, ContentsType::program, ContentsType::none, ContentsType::m3u}) {
    EXPECT_TRUE(await(repo->getCategories(other)).isEmpty());
    EXPECT_TRUE(await(repo->getContents(other)).isEmpty());
  }
  EXPECT_TRUE(await(repo->getContents(ContentsType::channel)).isEmpty());
}

TEST_F(ContentRepositoryTest, EmptyCategoryAnswerIsNotCached) {
  panel.setList(PanelTestServer::kSeriesCategories, "[]");
  panel.setList(PanelTestServer::kLiveCategories, R"([{"category_id":7}])");
  EXPECT_EQ(ids(await(repo->getCategories(ContentsType::series))), (QStringList{"recent", "all", "favorites"}));
  EXPECT_TRUE(storage->getRawData(QStringLiteral("saved-series-categories")).isEmpty());
  const auto live = await(repo->getCategories(ContentsType::channel));
  ASSERT_EQ(live.size(), 4);
  EXPECT_EQ(live[3]->title, QStringLiteral("Unknown"));
  panel.clearRequests();
  await(repo->getCategories(ContentsType::series));
  EXPECT_EQ(actionsRequested(), QStringList{"get_series_categories"});
}

TEST_F(ContentRepositoryTest, JsonTextAnswers) {
  panel.setListMode(PanelTestServer::ListMode::jsonText);
  panel.setContentType("text/html; charset=UTF-8");
  const auto movies = await(repo->getContents(ContentsType::movie));
  EXPECT_EQ(recordIds(movies), (QStringList{"201", "202", "203"}));
  // Cached as the list's own JSON text, not as the string that carried it.
  EXPECT_EQ(storage->getRawData(QStringLiteral("saved-movies")),
            PanelTestServer::defaultList(PanelTestServer::kVodStreams));
  EXPECT_EQ(await(repo->getCategories(ContentsType::series)).size(), 5);
  // The channel list must arrive decoded.
  EXPECT_TRUE(await(repo->getChannels()).isEmpty());
  EXPECT_TRUE(storage->getRawData(QStringLiteral("saved-channels")).isEmpty());
  // Decoded JSON sent as text/html is still decoded JSON.
  panel.setListMode(PanelTestServer::ListMode::decodedJson);
  EXPECT_EQ(await(repo->getChannels()).size(), 3);
}

TEST_F(ContentRepositoryTest, MovieAndSeriesRecords) {
  storage->saveListData(QStringLiteral("favorite-movies"), {QStringLiteral("202")});
  storage->saveListData(QStringLiteral("watched-movies"), {QStringLiteral("203"), QStringLiteral("201")});
  storage->saveListData(QStringLiteral("favorite-series"), {QStringLiteral("301")});
  // The first entry of a key counts; "20-..." must not match 201 or 202.
  storage->saveStringData(QStringLiteral("continue-watch-movies"), QStringLiteral("20-0.99,201-0.42,201-0.10"));
  const auto movies = await(repo->getContents(ContentsType::movie));
  ASSERT_EQ(movies.size(), 3);
  const ContentModel& a = *movies[0];
  EXPECT_EQ(a.id, QStringLiteral("201"));
  EXPECT_EQ(a.title, QStringLiteral("The Long Road"));
  EXPECT_EQ(a.icon, QStringLiteral("http://127.0.0.1/p201.jpg"));
  EXPECT_EQ(a.rating, QStringLiteral("7.0"));
  EXPECT_EQ(a.extension, QStringLiteral("mkv"));
  EXPECT_EQ(a.added, QStringLiteral("1700001000"));
  EXPECT_EQ(a.trailer, QStringLiteral("dQw4w9WgXcQ"));
  EXPECT_EQ(a.tmdb, QStringLiteral("550"));
  EXPECT_EQ(a.categoryId, QStringLiteral("10"));
  EXPECT_DOUBLE_EQ(a.progress, 0.42);
  EXPECT_TRUE(a.watched);
  EXPECT_FALSE(a.liked);
  EXPECT_EQ(movies[1]->rating, QStringLiteral("6"));
  EXPECT_EQ(movies[1]->tmdb, QStringLiteral("123"));
  EXPECT_TRUE(movies[1]->liked);
  EXPECT_EQ(movies[1]->progress, 0.0);
  // Nulls take the loader's defaults.
  const ContentModel& c = *movies[2];
  EXPECT_EQ(c.icon, QString());
  EXPECT_EQ(c.rating, QStringLiteral("0"));
  EXPECT_EQ(c.added, QStringLiteral("0"));
  EXPECT_EQ(c.trailer, QString());
  EXPECT_EQ(c.tmdb, QString());

  panel.setList(
      PanelTestServer::kSeries,
      R"([{"series_id":301,"name":"Night Shift","cover":"http://c/1.jpg","rating":"8.1","last_modified":1700003000,
                     "category_id":20,"youtube_trailer":"abc","tmdb":"1399"},{"series_id":"x"}])");
  storage->saveStringData(QStringLiteral("continue-watch-movies"), QStringLiteral("301-0.50"));
  const auto series = await(repo->getContents(ContentsType::series));
  ASSERT_EQ(series.size(), 2);
  EXPECT_EQ(series[0]->icon, QStringLiteral("http://c/1.jpg"));
  EXPECT_EQ(series[0]->added, QStringLiteral("1700003000"));
  EXPECT_EQ(series[0]->trailer, QStringLiteral("abc"));
  EXPECT_EQ(series[0]->categoryId, QStringLiteral("20"));
  EXPECT_EQ(series[0]->extension, QStringLiteral("mp4"));  // series carry no container extension
  EXPECT_TRUE(series[0]->liked);
  EXPECT_EQ(series[0]->progress, 0.0);  // continue-watching is for movies only
  EXPECT_EQ(series[1]->title, QStringLiteral("Unknown"));
  EXPECT_FALSE(series[0]->seasons.has_value());
}

TEST_F(ContentRepositoryTest, ChannelRecordsAndMarks) {
  storage->saveListData(QStringLiteral("favorite-channels"), {QStringLiteral("102")});
  storage->saveListData(QStringLiteral("watched-channels"), {QStringLiteral("101")});
  const auto channels = await(repo->getChannels());
  ASSERT_EQ(channels.size(), 3);
  EXPECT_EQ(channels[0]->id, QStringLiteral("101"));
  EXPECT_TRUE(channels[0]->tvArchived);
  EXPECT_TRUE(channels[0]->watched);
  EXPECT_FALSE(channels[0]->liked);
  EXPECT_EQ(channels[0]->containerExtension, QStringLiteral("ts"));
  EXPECT_TRUE(channels[1]->liked);
  EXPECT_EQ(channels[1]->categoryId, QStringLiteral("2"));
  EXPECT_FALSE(channels[2]->tvArchived);  // "1" as text
  EXPECT_EQ(channels[2]->icon, QString());
  EXPECT_EQ(channels[2]->containerExtension, QStringLiteral("m3u8"));
}

TEST_F(ContentRepositoryTest, FailuresGiveEmptyLists) {
  // A failing request writes nothing.
  panel.failWith(500, QString(), 1);
  EXPECT_TRUE(await(repo->getContents(ContentsType::movie)).isEmpty());
  EXPECT_TRUE(storage->getRawData(QStringLiteral("saved-movies")).isEmpty());
  // Garbage is not cached either.
  panel.answerGarbage(QString(), 1);
  EXPECT_TRUE(await(repo->getChannels()).isEmpty());
  EXPECT_TRUE(storage->getRawData(QStringLiteral("saved-channels")).isEmpty());
  // An object where a list belongs (what panels answer to wrong credentials).
  panel.setList(PanelTestServer::kSeries, R"({"user_info":{"auth":0}})");
  EXPECT_TRUE(await(repo->getContents(ContentsType::series)).isEmpty());
  EXPECT_TRUE(storage->getRawData(QStringLiteral("saved-series")).isEmpty());
  // No connection at all.
  globals().playerApiUrl = testutil::TestServer::closedUrl() + QStringLiteral("/player_api.php?username=u&password=p");
  EXPECT_TRUE(await(repo->getCategories(ContentsType::movie)).isEmpty());
}

TEST_F(ContentRepositoryTest, BadItemFailsTheListButTheAnswerStaysCached) {
  const QByteArray bad = R"([{"stream_id":1,"name":"ok"},{"stream_id":2,"stream_icon":5}])";
  panel.setList(PanelTestServer::kLiveStreams, bad);
  EXPECT_TRUE(await(repo->getChannels()).isEmpty());
  EXPECT_EQ(storage->getRawData(QStringLiteral("saved-channels")), bad);
  panel.clearRequests();
  EXPECT_TRUE(await(repo->getChannels()).isEmpty());  // fails the same way, from the cache
  EXPECT_EQ(panel.requestCount(), 0);
  // A cached text that is not JSON fails every load until the cache is emptied.
  storage->saveRawData(QStringLiteral("saved-movies"), "[{\"stream_id\":1},");
  EXPECT_TRUE(await(repo->getContents(ContentsType::movie)).isEmpty());
  EXPECT_EQ(panel.requestCount(), 0);
  // An unreadable continue-watching fraction of a listed movie fails the movie list.
  storage->saveRawData(QStringLiteral("saved-movies"), R"([{"stream_id":1}])");
  storage->saveStringData(QStringLiteral("continue-watch-movies"), QStringLiteral("1-half"));
  EXPECT_TRUE(await(repo->getContents(ContentsType::movie)).isEmpty());
}

TEST_F(ContentRepositoryTest, ClearLocalContentsDataEmptiesTheCacheButNotTheDate) {
  loadAll();
  storage->saveRawData(QStringLiteral("saved-m3u-data"), "#EXTM3U\n");
  repo->clearLocalContentsData();
  for (const char* key : kKeys) EXPECT_TRUE(storage->getRawData(QString::fromUtf8(key)).isEmpty()) << key;
  EXPECT_TRUE(storage->getRawData(QStringLiteral("saved-m3u-data")).isEmpty());
  EXPECT_EQ(storage->getCoreData(QStringLiteral("saved-content-update-date")), QStringLiteral("2024-03-05 20"));
  panel.clearRequests();
  loadAll();
  EXPECT_EQ(actionsRequested(), kAllActions);
}

TEST_F(ContentRepositoryTest, SavedDataPairs) {
  storage->saveRawData(QStringLiteral("saved-m3u-data"), "#EXTM3U\nx");
  auto first = repo->getSavedData(ContentsType::m3u, true);  // no stamp yet: written, data empty
  ASSERT_TRUE(first.data.has_value());
  EXPECT_TRUE(first.data->isEmpty());
  EXPECT_EQ(first.key, QStringLiteral("saved-m3u-data"));
  auto second = repo->getSavedData(ContentsType::m3u, false);
  EXPECT_EQ(second.data, std::optional<QByteArray>("#EXTM3U\nx"));
  auto none = repo->getSavedData(ContentsType::program, true);
  EXPECT_TRUE(none.key.isEmpty());
  EXPECT_EQ(none.data, std::optional<QByteArray>(QByteArray()));
}

TEST_F(ContentRepositoryTest, M3uDownloadedOnceThenReadFromTheCache) {
  testutil::M3uTestServer host;
  const QByteArray text =
      "#EXTM3U\n#EXTINF:-1 tvg-name=\"One\" group-title=\"News\",One\nhttp://s/live/1.ts\n"
      "#EXTINF:-1 tvg-name=\"Film\" group-title=\"Films\",Film\nhttp://s/movie/2.mkv\n";
  const QString url = host.host(QStringLiteral("/list.m3u"), text);
  storage->saveListData(QStringLiteral("favorite-movies"), {QStringLiteral("1")});
  auto lists = await(repo->parseM3U(url));
  ASSERT_TRUE(lists.has_value());
  ASSERT_EQ(lists->channels.size(), 1);
  ASSERT_EQ(lists->movies.size(), 1);
  EXPECT_TRUE(lists->movies[0]->liked);
  EXPECT_EQ(storage->getRawData(QStringLiteral("saved-m3u-data")), text);
  EXPECT_EQ(host.requestCount(), 1);
  ASSERT_TRUE(await(repo->parseM3U(url)).has_value());
  EXPECT_EQ(host.requestCount(), 1);  // no expiry: the cached text is used
}

TEST_F(ContentRepositoryTest, M3uDownloadFailures) {
  testutil::M3uTestServer host;
  const QString empty = host.host(QStringLiteral("/empty.m3u"), QByteArray());
  auto lists = await(repo->parseM3U(empty));
  ASSERT_TRUE(lists.has_value());  // an empty text is read (to nothing) but not cached
  EXPECT_TRUE(lists->channels.isEmpty() && lists->movieCategories.isEmpty());
  EXPECT_TRUE(storage->getRawData(QStringLiteral("saved-m3u-data")).isEmpty());
  EXPECT_FALSE(await(repo->parseM3U(host.baseUrl() + QStringLiteral("/missing.m3u"))).has_value());
  const QString json = host.host(QStringLiteral("/api"), R"({"user_info":null})");
  EXPECT_FALSE(await(repo->parseM3U(json)).has_value());  // JSON is not a playlist text
  EXPECT_FALSE(await(repo->parseM3U(testutil::TestServer::closedUrl() + QStringLiteral("/x.m3u"))).has_value());
  EXPECT_TRUE(storage->getRawData(QStringLiteral("saved-m3u-data")).isEmpty());
}

// A playlist answer over the M3U limit is not taken and nothing of it is cached; the load fails as
// for any other download failure. The server holds the body back far longer than the case waits, so
// the declared length alone must end the request.
TEST_F(ContentRepositoryTest, M3uPastItsLimitIsNeitherReadNorCached) {
  testutil::M3uTestServer host;
  host.route(QStringLiteral("GET"), QStringLiteral("/huge.m3u"), [](const testutil::RecordedRequest&) {
    testutil::Answer a = testutil::Answer::generated(AnswerLimits::kM3uPlaylist + 1, false, "audio/x-mpegurl");
    a.dripInterval = std::chrono::minutes(10);
    return a;
  });
  const auto lists =
      testutil::awaitWithin(repo->parseM3U(host.baseUrl() + QStringLiteral("/huge.m3u")), std::chrono::seconds(10));
  ASSERT_TRUE(lists.has_value()) << "the load waited for a playlist it cannot take";
  EXPECT_FALSE(lists->has_value());
  EXPECT_TRUE(storage->getRawData(QStringLiteral("saved-m3u-data")).isEmpty());
  EXPECT_EQ(host.requestCount(), 1);
}
