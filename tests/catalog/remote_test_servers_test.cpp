// The in-process servers other suites build on: what they answer and how their faults count.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "TestServers.h"
#include "TestUtil.h"
#include "platform/http/HttpClient.h"
#include "shared/utils/AnswerLimits.h"

using testutil::M3uTestServer;
using testutil::PanelTestServer;
using testutil::TestServer;
using testutil::TmdbTestServer;

namespace {

// Waits for a single GET, with the body size bounded by the limit for catalogue lists.
HttpResponse get(HttpClient& client, const QString& url) {
  return testutil::await(client.get(QUrl(url), AnswerLimits::kCatalogueList));
}

}  // namespace

// Covers both shapes in which a panel can deliver a list: a JSON array, or a JSON string that
// contains the array as text.
TEST(RemoteTestServers, PanelListsAsDecodedJsonOrJsonText) {
  PanelTestServer panel;
  HttpClient client;
  const QString api = panel.playerApiUrl();
  for (const char* action :
       {PanelTestServer::kLiveCategories, PanelTestServer::kVodCategories, PanelTestServer::kSeriesCategories,
        PanelTestServer::kLiveStreams, PanelTestServer::kVodStreams, PanelTestServer::kSeries}) {
    // The action is joined with "&" because playerApiUrl() already carries the user name and
    // password as its query.
    const HttpResponse r = get(client, api + QStringLiteral("&action=") + QLatin1String(action));
    ASSERT_TRUE(r.succeeded()) << action;
    EXPECT_EQ(r.body, PanelTestServer::defaultList(QLatin1String(action))) << action;
    // Asserted, since the next line dereferences the parsed value; a non-empty default lets other
    // suites load something without setting lists first.
    ASSERT_TRUE(r.json() && r.json()->isArray()) << action;
    EXPECT_FALSE(r.json()->toArray().isEmpty()) << action;
  }

  panel.setList(PanelTestServer::kVodStreams, R"([{"stream_id":1,"rating":7.0}])");
  // In this mode one round of parsing gives only a string, and the reader has to parse that string
  // again to get the list. The 7.0 set above would show any rewriting of numbers on the way.
  panel.setListMode(PanelTestServer::ListMode::jsonText);
  // An HTML content type must not stop the client: json() still parses the body.
  panel.setContentType("text/html; charset=UTF-8");
  const HttpResponse text = get(client, api + QStringLiteral("&action=get_vod_streams"));
  ASSERT_TRUE(text.json() && text.json()->isString());
  // The string holds the list's JSON exactly as set.
  EXPECT_EQ(text.json()->toString(), QStringLiteral(R"([{"stream_id":1,"rating":7.0}])"));
  EXPECT_EQ(panel.requests().last().queryValue(QStringLiteral("action")), QStringLiteral("get_vod_streams"));
  // Login and details are never wrapped.
  EXPECT_TRUE(get(client, api).jsonObject().has_value());
}

TEST(RemoteTestServers, PanelDetailsLoginAndExport) {
  PanelTestServer panel;
  HttpClient client;
  // Details are stored by id, so only requests for the same vod_id, series_id or stream_id get
  // these bodies.
  panel.setVodInfo(QStringLiteral("201"), R"({"info":{"plot":"x"}})");
  panel.setSeriesInfo(QStringLiteral("301"), R"({"seasons":[],"info":{},"episodes":{"1":[]}})");
  panel.setGuide(QStringLiteral("101"), R"({"epg_listings":[{"id":"1"}]})");
  panel.setM3u("#EXTM3U\n#EXTINF:-1,One\nhttp://127.0.0.1/1.ts\n");
  const QString api = panel.playerApiUrl();

  EXPECT_EQ(get(client, api + QStringLiteral("&action=get_vod_info&vod_id=201")).body,
            QByteArray(R"({"info":{"plot":"x"}})"));
  // An id with nothing set is answered with empty arrays rather than an error status, so callers
  // meet "info" as an array where a known film has an object.
  EXPECT_EQ(get(client, api + QStringLiteral("&action=get_vod_info&vod_id=9")).body,
            QByteArray(R"({"info":[],"movie_data":[]})"));
  EXPECT_TRUE(get(client, api + QStringLiteral("&action=get_series_info&series_id=301")).body.contains("episodes"));
  EXPECT_TRUE(get(client, api + QStringLiteral("&action=get_simple_data_table&stream_id=101")).body.contains("\"1\""));

  const auto login = get(client, api).jsonObject();
  ASSERT_TRUE(login.has_value());
  EXPECT_TRUE(login->value(QStringLiteral("server_info")).toObject().contains(QStringLiteral("time_now")));
  // Wrong credentials still bring a readable JSON answer: auth is 0 and server_info is absent.
  // Code using this panel therefore has to look into the body to notice the refusal.
  const auto refused = get(client, panel.baseUrl() + QStringLiteral("/player_api.php?username=user&password=no"));
  EXPECT_EQ(refused.jsonObject()->value(QStringLiteral("user_info")).toObject().value(QStringLiteral("auth")).toInt(),
            0);
  EXPECT_FALSE(refused.jsonObject()->contains(QStringLiteral("server_info")));

  EXPECT_TRUE(get(client, panel.playlistUrl()).body.startsWith("#EXTM3U"));
}

TEST(RemoteTestServers, TmdbChecksTheKeyAndServesTheSamples) {
  TmdbTestServer tmdb;
  HttpClient client;
  const QString key = QStringLiteral("?api_key=") + tmdb.apiKey();
  const HttpResponse movie = get(client, tmdb.apiBase() + QStringLiteral("/movie/550/credits") + key);
  ASSERT_TRUE(movie.succeeded());
  // The figure is the number of cast entries in the sample served for this film; replacing the
  // sample means updating it.
  EXPECT_EQ(movie.jsonObject()->value(QStringLiteral("cast")).toArray().size(), 76);
  EXPECT_TRUE(get(client, tmdb.apiBase() + QStringLiteral("/person/287/movie_credits") + key).succeeded());

  // The path is the one that succeeded above, so the key alone causes the 401. The body carries an
  // error code of its own beside the HTTP status.
  const HttpResponse badKey = get(client, tmdb.apiBase() + QStringLiteral("/movie/550/credits?api_key=wrong"));
  EXPECT_EQ(badKey.status, 401);
  EXPECT_EQ(badKey.jsonObject()->value(QStringLiteral("status_code")).toInt(), 7);
  // The reverse case: the key is right but there is no sample for this film.
  EXPECT_EQ(get(client, tmdb.apiBase() + QStringLiteral("/movie/1/credits") + key).status, 404);
}

TEST(RemoteTestServers, FaultsCountAndMatchPaths) {
  M3uTestServer host;
  HttpClient client;
  const QString a = host.host(QStringLiteral("/a.m3u"), "#EXTM3U\n");
  const QString b = host.host(QStringLiteral("/lists/b.m3u"), "#EXTM3U\n");
  // The path is a regular expression, and the count covers only requests that match it. The dot in
  // the next pattern is escaped for that reason.
  host.failWith(503, QStringLiteral("/lists/.*"), 2);
  host.answerGarbage(QStringLiteral("/a\\.m3u"), 1);

  // The requests are interleaved on purpose: the one for a.m3u between the two failures must not
  // use up a failure meant for /lists/.
  EXPECT_EQ(get(client, b).status, 503);
  EXPECT_EQ(get(client, a).body, TestServer::garbage());
  EXPECT_EQ(get(client, b).status, 503);
  EXPECT_EQ(get(client, b).status, 200);  // both failures used up
  EXPECT_EQ(get(client, a).body, QByteArray("#EXTM3U\n"));
  // Requests answered with a fault are recorded too: two with 503 and one with 200 make three.
  EXPECT_EQ(host.requestsTo(QStringLiteral("/lists/.*")).size(), 3);
  // The client sends this agent without being told to. The header is found by its lower-case name.
  EXPECT_EQ(host.requests().first().header("user-agent"), QByteArray("Norvane Player"));

  // Forgets the earlier requests, so that the count at the end covers the hosted file alone.
  host.clearRequests();
  host.hostFile(QStringLiteral("/am.m3u"), testutil::testData(QStringLiteral("m3u/iptvorg_streams_am_2022.m3u")));
  EXPECT_TRUE(get(client, host.baseUrl() + QStringLiteral("/am.m3u")).body.startsWith("#EXTM3U"));
  EXPECT_EQ(host.requestCount(), 1);
}
