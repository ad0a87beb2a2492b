// What the detail pages read and open: TMDB cast lookups that tell a failure from an empty cast, the
// panel's detail answer likewise, the page's facts of an answer, and the outside addresses (TMDB,
// trailer pages, service hosts from the settings) that a panel's or TMDB's ids must not bend.
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "CatalogFixture.h"
#include "TestServers.h"
#include "TestUtil.h"
#include "models/CastModel.h"
#include "platform/json/JsonParser.h"
#include "repositories/ContentRepository.h"
#include "repositories/DetailFacts.h"
#include "shared/config/AppConfig.h"

using testutil::await;

namespace {

json::Object object(const char* text) {
  json::Parser parser;
  auto value = parser.parse(QByteArray(text));
  return value && value->isObject() ? value->toObject() : json::Object{};
}

class DetailLookupTest : public testutil::CatalogStoreTest {
 protected:
  void SetUp() override {
    CatalogStoreTest::SetUp();
    globals().tmdbApiBase = tmdb.baseUrl();
    globals().tmdbKey = tmdb.apiKey();
    globals().playerApiUrl = panel.playerApiUrl();
    globals().isM3u = false;
    repo = std::make_unique<ContentRepository>(*storage);
  }
  void TearDown() override {
    repo.reset();
    CatalogStoreTest::TearDown();
  }

  testutil::TmdbTestServer tmdb;
  testutil::PanelTestServer panel;
  std::unique_ptr<ContentRepository> repo;
};

}  // namespace

TEST_F(DetailLookupTest, CastOfAMovieAndMoviesOfAPersonFromRealAnswers) {
  const auto cast = await(repo->getCasts(QStringLiteral("550")));
  ASSERT_TRUE(cast.has_value());
  ASSERT_FALSE(cast->isEmpty());
  EXPECT_EQ(cast->first()->name, QStringLiteral("Edward Norton"));
  const auto request = tmdb.requests().last();
  EXPECT_EQ(request.path, QStringLiteral("/3/movie/550/credits"));
  EXPECT_EQ(request.queryValue(QStringLiteral("api_key")), tmdb.apiKey());
  EXPECT_EQ(request.queryValue(QStringLiteral("language")), QStringLiteral("en-US"));

  const auto movies = await(repo->getMoviesOfCast(QStringLiteral("287")));
  ASSERT_TRUE(movies.has_value());
  EXPECT_FALSE(movies->isEmpty());
  EXPECT_EQ(tmdb.requests().last().path, QStringLiteral("/3/person/287/movie_credits"));
}

// A lookup that failed must be told apart from a cast TMDB does not have: only the first shows the
// page's "Failed to load the details".
TEST_F(DetailLookupTest, FailuresAreNotEmptyCasts) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool failed;
  };
  const QString id = QStringLiteral("77");
  const std::vector<Case> cases = {
      {"empty cast list", [&] { tmdb.setMovieCredits(id, R"({"id":77,"cast":[]})"); }, false},
      {"no cast member", [&] { tmdb.setMovieCredits(id, R"({"id":77})"); }, false},
      {"null cast", [&] { tmdb.setMovieCredits(id, R"({"id":77,"cast":null})"); }, false},
      {"unknown id (404)", [&] { tmdb.setMovieCredits(id, "{}"); }, false},
      {"server error", [&] { tmdb.failWith(500, {}, 1); }, true},
      {"wrong key (401)", [&] { globals().tmdbKey = QStringLiteral("wrong"); }, true},
      {"not JSON", [&] { tmdb.answerGarbage({}, 1); }, true},
      {"a list, not an object", [&] { tmdb.setMovieCredits(id, R"([{"cast":[]}])"); }, true},
      {"cast is not a list", [&] { tmdb.setMovieCredits(id, R"({"cast":"Edward"})"); }, true},
      {"an entry is not an object", [&] { tmdb.setMovieCredits(id, R"({"cast":[{"id":1},7]})"); }, true},
      {"an entry of the wrong kind", [&] { tmdb.setMovieCredits(id, R"({"cast":[{"id":1,"name":5}]})"); }, true},
      {"no server", [&] { globals().tmdbApiBase = testutil::TestServer::closedUrl(); }, true},
  };
  for (const Case& c : cases) {
    tmdb.clearFaults();
    globals().tmdbApiBase = tmdb.baseUrl();
    globals().tmdbKey = tmdb.apiKey();
    tmdb.setMovieCredits(id, R"({"id":77,"cast":[{"id":1,"name":"A","profile_path":null}]})");
    c.arrange();
    const QString asked = QByteArray(c.name).startsWith("unknown") ? QStringLiteral("404") : id;
    const auto cast = await(repo->getCasts(asked));
    EXPECT_EQ(!cast.has_value(), c.failed) << c.name;
    if (cast) {
      EXPECT_TRUE(cast->isEmpty()) << c.name;
    }
  }
}

TEST_F(DetailLookupTest, AMovieWithoutTmdbIdGetsAnEmptyCast) {
  const auto cast = await(repo->getCasts(QString()));
  ASSERT_TRUE(cast.has_value()) << "TMDB's not-found answer is no failure";
  EXPECT_TRUE(cast->isEmpty());
  EXPECT_EQ(tmdb.requests().last().target.section('?', 0, 0), QStringLiteral("/3/movie//credits"));
}

TEST_F(DetailLookupTest, M3uPlaylistsAskNeitherThePanelNorTmdb) {
  globals().isM3u = true;
  panel.setVodInfo(QStringLiteral("5"), R"({"info":{"name":"M"}})");
  const auto details = await(repo->fetchDetails(ContentsType::movie, QStringLiteral("5")));
  ASSERT_TRUE(details.has_value());
  EXPECT_TRUE(details->empty());
  const auto cast = await(repo->getCasts(QStringLiteral("550")));
  ASSERT_TRUE(cast.has_value());
  EXPECT_TRUE(cast->isEmpty());
  const auto movies = await(repo->getMoviesOfCast(QStringLiteral("287")));
  ASSERT_TRUE(movies.has_value());
  EXPECT_TRUE(movies->isEmpty());
  QTest::qWait(50);
  EXPECT_EQ(panel.requestCount(), 0);
  EXPECT_EQ(tmdb.requestCount(), 0);
}

TEST_F(DetailLookupTest, DetailsTellAFailureFromAThinAnswer) {
  panel.setVodInfo(QStringLiteral("5"), R"({"info":[],"movie_data":{}})");
  const auto thin = await(repo->fetchDetails(ContentsType::movie, QStringLiteral("5")));
  ASSERT_TRUE(thin.has_value());
  EXPECT_FALSE(details::readFacts(*thin, ContentsType::movie).hasInfo);

  panel.failWith(500, {}, 1);
  EXPECT_FALSE(await(repo->fetchDetails(ContentsType::movie, QStringLiteral("5"))).has_value());
  panel.answerGarbage({}, 1);
  EXPECT_FALSE(await(repo->fetchDetails(ContentsType::movie, QStringLiteral("5"))).has_value());
  panel.setVodInfo(QStringLiteral("5"), R"("{\"info\":{}}")");
  EXPECT_FALSE(await(repo->fetchDetails(ContentsType::movie, QStringLiteral("5"))).has_value());
}

// What the detail pages take beyond the pane's summary: trailer, backdrop, and the series' codec.
TEST(DetailFactsTest, TrailerBackdropAndCodecOfMoviesAndSeries) {
  struct Case {
    const char* answer;
    ContentsType type;
    bool hasInfo;
    const char* trailer;
    const char* backdrop;
    const char* codec;
    const char* duration;
    const char* languages;
    const char* year;
  };
  const Case cases[] = {
      {R"({"info":{"youtube_trailer":"abc","cover_big":"http://p/b.jpg","cover":"http://p/c.jpg",)"
       R"("video":{"codec_name":"hevc"},"duration":"01:45:00","country":"France, Italy","releasedate":"1999-10-15"}})",
       ContentsType::movie, true, "abc", "http://p/b.jpg", "hevc", "1hr 45min", "2", "1999"},
      {R"({"info":{"youtube_trailer":"abc","cover_big":"http://p/b.jpg","cover":"http://p/c.jpg",)"
       R"("video":{},"releaseDate":"2011-04-17"}})",
       ContentsType::series, true, "abc", "http://p/c.jpg", "h264", "", "1", "2011"},
      // No trailer in the answer removes the catalogue's; a video list (as panels send for none) has no codec.
      {R"({"info":{"video":[],"duration":"95"}})", ContentsType::series, true, "", "", "", "", "1", ""},
      {R"({"info":{"video":{"codec_name":null},"duration":"x:y:z","country":null}})", ContentsType::movie, true, "", "",
       "", "", "1", ""},
      {R"({"info":{"youtube_trailer":null,"duration":"2:5","releasedate":2004}})", ContentsType::movie, true, "", "",
       "", "2hr 5min", "1", "2004"},
      {R"({"info":[]})", ContentsType::movie, false, "", "", "", "", "", ""},
      {R"({})", ContentsType::series, false, "", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    const details::Facts facts = details::readFacts(object(c.answer), c.type);
    EXPECT_EQ(facts.hasInfo, c.hasInfo) << c.answer;
    EXPECT_EQ(facts.trailer, QString::fromUtf8(c.trailer)) << c.answer;
    EXPECT_EQ(facts.backdrop, QString::fromUtf8(c.backdrop)) << c.answer;
    EXPECT_EQ(facts.codec, QString::fromUtf8(c.codec)) << c.answer;
    EXPECT_EQ(facts.duration, QString::fromUtf8(c.duration)) << c.answer;
    EXPECT_EQ(facts.languageCount, QString::fromUtf8(c.languages)) << c.answer;
    EXPECT_EQ(facts.releaseYear, QString::fromUtf8(c.year)) << c.answer;
  }
}

// Ids come from panels and TMDB: they become one query value or one path segment, never a new host,
// path, query member or fragment.
TEST(DetailAddressesTest, HostileIdsStayInTheirPlace) {
  AppGlobals saved = globals();
  globals().youtubeBase = QStringLiteral("https://www.youtube.com");
  globals().tmdbApiBase = QStringLiteral("https://api.themoviedb.org");
  globals().tmdbKey = QStringLiteral("k&ey=1");
  const QStringList ids = {QStringLiteral("dQw4w9WgXcQ"),
                           QStringLiteral("x&v=evil"),
                           QStringLiteral("a#frag"),
                           QStringLiteral("../../evil"),
                           QStringLiteral(".."),
                           QStringLiteral("//evil.example/x"),
                           QStringLiteral("https://evil.example/"),
                           QStringLiteral("@evil.example"),
                           QStringLiteral("a b+c%2F%2e%2e"),
                           QStringLiteral("x?api_key=stolen"),
                           QStringLiteral("ünï\u202Ecode")};
  for (const QString& id : ids) {
    SCOPED_TRACE(id.toStdString());
    const QUrl trailer = details::trailerUrl(id);
    EXPECT_EQ(trailer.scheme(), QStringLiteral("https")) << id.toStdString();
    EXPECT_EQ(trailer.host(), QStringLiteral("www.youtube.com")) << id.toStdString();
    EXPECT_EQ(trailer.path(), QStringLiteral("/watch")) << id.toStdString();
    EXPECT_FALSE(trailer.hasFragment()) << id.toStdString();
    const QUrlQuery query(trailer);
    EXPECT_EQ(query.queryItems().size(), 1) << id.toStdString();
    EXPECT_EQ(query.queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded), id) << id.toStdString();

    for (bool person : {false, true}) {
      const QUrl credits = details::tmdbCreditsUrl(person, id);
      if (id == QLatin1StringView("..")) {
        EXPECT_TRUE(credits.isEmpty()) << "a dot segment would climb out of the id's folder";
        continue;
      }
      EXPECT_EQ(credits.host(), QStringLiteral("api.themoviedb.org")) << id.toStdString();
      EXPECT_FALSE(credits.hasFragment()) << id.toStdString();
      const QStringList segments = credits.path(QUrl::FullyEncoded).split('/');
      ASSERT_EQ(segments.size(), 5) << id.toStdString() << credits.toString().toStdString();
      EXPECT_EQ(segments[1], QStringLiteral("3"));
      EXPECT_EQ(segments[2], person ? QStringLiteral("person") : QStringLiteral("movie"));
      EXPECT_EQ(segments[4], person ? QStringLiteral("movie_credits") : QStringLiteral("credits"));
      EXPECT_EQ(QUrl::fromPercentEncoding(segments[3].toLatin1()), id) << id.toStdString();
      const QUrlQuery query(credits);
      EXPECT_EQ(query.queryItems().size(), 2) << id.toStdString();
      EXPECT_EQ(query.queryItemValue(QStringLiteral("api_key"), QUrl::FullyDecoded), globals().tmdbKey)
          << id.toStdString();
    }
  }
  EXPECT_TRUE(details::trailerUrl(QString()).isEmpty());
  globals() = saved;
}

TEST(DetailAddressesTest, ServiceHostsFromTheSettings) {
  const QString fallback = QStringLiteral("https://api.themoviedb.org");
  struct Case {
    const char* setting;
    const char* base;
  };
  const Case cases[] = {
      {"api.themoviedb.org", "https://api.themoviedb.org"},
      {"tmdb.example:8443", "https://tmdb.example:8443"},
      {"https://tmdb.example/some/path?q=1#f", "https://tmdb.example"},
      // Plain HTTP only on loopback.
      {"http://127.0.0.1:8471", "http://127.0.0.1:8471"},
      {"http://localhost:9000", "http://localhost:9000"},
      {"http://[::1]:9000", "http://[::1]:9000"},
      {"http://tmdb.example", "https://tmdb.example"},
      {"http://10.0.0.5:8471", "https://10.0.0.5:8471"},
      {"http://127.0.0.1.evil.example", "https://127.0.0.1.evil.example"},
      {"https://user:secret@tmdb.example", "https://tmdb.example"},
      // Nothing usable keeps the built-in host.
      {"", "https://api.themoviedb.org"},
      {"   ", "https://api.themoviedb.org"},
      {"ftp://tmdb.example", "https://api.themoviedb.org"},
      {"file:///etc/passwd", "https://api.themoviedb.org"},
      {"https://", "https://api.themoviedb.org"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AppConfig::serviceBase(QString::fromUtf8(c.setting), fallback), QString::fromUtf8(c.base)) << c.setting;
  }
}

TEST(DetailAddressesTest, PicturePathsStayInThePictureFolder) {
  AppGlobals saved = globals();
  globals().tmdbImageBase = QStringLiteral("https://image.tmdb.org");
  const QString folder = QStringLiteral("/t/p/w220_and_h330_face");
  struct Case {
    const char* path;
    const char* name;  // the one segment after the folder, decoded; empty: the folder itself
  };
  const Case cases[] = {{"/kU3B75T.jpg", "kU3B75T.jpg"},
                        {"/../../x.jpg", "../../x.jpg"},
                        {"/a?b=c#d", "a?b=c#d"},
                        {"/..", ""},
                        {"//evil.example/x", "/evil.example/x"},
                        {"", ""}};
  for (const Case& c : cases) {
    const QUrl url(tmdbImageUrl(QString::fromUtf8(c.path)));
    EXPECT_EQ(url.host(), QStringLiteral("image.tmdb.org")) << c.path;
    EXPECT_FALSE(url.hasQuery()) << c.path;
    EXPECT_FALSE(url.hasFragment()) << c.path;
    const QString path = url.path(QUrl::FullyEncoded);
    ASSERT_TRUE(path.startsWith(folder)) << c.path;
    const QString rest = path.mid(folder.size());
    if (*c.name == 0) {
      EXPECT_EQ(rest, QString()) << c.path;
    } else {
      ASSERT_TRUE(rest.startsWith('/')) << c.path;
      EXPECT_FALSE(rest.mid(1).contains('/')) << c.path;
      EXPECT_EQ(QUrl::fromPercentEncoding(rest.mid(1).toLatin1()), QString::fromUtf8(c.name)) << c.path;
    }
  }
  globals() = saved;
}
