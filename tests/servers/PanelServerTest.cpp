// The demo panel driven over real HTTP: answer shapes the player relies on, the clock and time zone,
// the M3U export, streams (checked with ffprobe), pictures and the TMDB-style pair.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <ctime>

#include "servers/ServerTestSupport.h"
#include "support/TestUtil.h"

using namespace servertest;

namespace {

// A fixed present makes the login time, guide and archive limits computable in the tests.
constexpr std::int64_t kNow = 1709668800;  // 2024-03-05 20:00:00 UTC

// A body that is not JSON, or not a list, becomes an empty array. Callers must therefore check the
// size, or a loop over it would pass without checking anything.
QJsonArray jsonArray(const HttpResponse& r) {
  return r.json().value_or(QJsonValue()).toArray();
}
// Like jsonArray, gives an empty object on failure, so a missing key and a broken answer look the
// same to the caller.
QJsonObject jsonObject(const HttpResponse& r) {
  return r.jsonObject().value_or(QJsonObject());
}

// A panel wall-clock text read as if it were UTC, in epoch seconds.
qint64 wallAsUtc(const QString& text) {
  QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // Relabels the time without shifting it. "2024-03-06 00:00:00" gives 1709683200, which is kNow
  // plus the panel's 14400 seconds.
  t.setTimeSpec(Qt::UTC);
  // -1 marks text in another format, which then fails to match the expected timestamp.
  return t.isValid() ? t.toSecsSinceEpoch() : -1;
}

// Holds a panel four hours ahead of UTC with its clock stopped at kNow, so a mix-up of UTC, panel
// time and machine time shows as a wrong number. Each test gets its own panel and talks to it over
// HTTP.
class PanelServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_panel = startPanel([](PanelSettings& s) { s.catalog.utcOffsetMinutes = 240; });
    // Replaces the clock of the running server before a test sends its first request.
    m_panel.server->setClock([] { return kNow; });
  }
  // The address already carries the account, so suffixes start with "&".
  QString api(const QString& suffix = {}) const { return m_panel.playerApi() + suffix; }
  RunningPanel m_panel;
};

TEST_F(PanelServerTest, LoginAnswersWithThePanelClockAndRefusesOtherAccounts) {
  const HttpResponse login = get(api());
  ASSERT_TRUE(login.succeeded()) << login.errorText.toStdString();
  const QJsonObject answer = jsonObject(login);
  ASSERT_TRUE(answer.value("user_info").isObject());
  const QJsonObject server = answer.value("server_info").toObject();
  EXPECT_EQ(server.value("timestamp_now").toInteger(), kNow);
  // Four hours ahead of UTC: the wall clock reads 2024-03-05 24:00, i.e. the next midnight.
  EXPECT_EQ(server.value("time_now").toString(), "2024-03-06 00:00:00");
  // The expiry date has to be text: toString() gives an empty string for a JSON number, which
  // converts to 0 and fails.
  EXPECT_GT(answer.value("user_info").toObject().value("exp_date").toString().toLongLong(), kNow);

  struct Case {
    const char* user;
    const char* pass;
    int status;
  };
  // Unknown accounts and wrong passwords get 401. The M3U account has the right password but may
  // not use this API, so it gets 403.
  for (const Case& c :
       {Case{"demo", "wrong", 401}, Case{"nobody", "s3cret", 401}, Case{"", "", 401}, Case{"m3u", "0a1b2c", 403}}) {
    const HttpResponse refused = get(m_panel.playerApi(c.user, c.pass));
    EXPECT_EQ(refused.status, c.status) << c.user << "/" << c.pass;
    EXPECT_FALSE(jsonObject(refused).contains("server_info")) << "a refused login must not look like a panel";
  }
}

TEST_F(PanelServerTest, ListsCarryTheFieldsAndKindsThePlayerReads) {
  const QJsonArray vodCategories = jsonArray(get(api("&action=get_vod_categories")));
  const QJsonArray seriesCategories = jsonArray(get(api("&action=get_series_categories")));
  const QJsonArray liveCategories = jsonArray(get(api("&action=get_live_categories")));
  ASSERT_FALSE(vodCategories.isEmpty());
  ASSERT_FALSE(seriesCategories.isEmpty());
  ASSERT_FALSE(liveCategories.isEmpty());
  // Looks for the word in any case, anywhere in the category name.
  auto hasAdult = [](const QJsonArray& categories) {
    for (const QJsonValue& c : categories) {
      if (c.toObject().value("category_name").toString().toLower().contains("adult")) return true;
    }
    return false;
  };
  EXPECT_TRUE(hasAdult(vodCategories));
  EXPECT_TRUE(hasAdult(seriesCategories));

  const QJsonArray channels = jsonArray(get(api("&action=get_live_streams")));
  ASSERT_EQ(channels.size(), 24);
  int archived = 0;
  for (const QJsonValue& v : channels) {
    const QJsonObject c = v.toObject();
    // Qt reports every JSON number as a double, so this check only tells a number from text.
    EXPECT_TRUE(c.value("stream_id").isDouble());
    EXPECT_TRUE(c.value("stream_icon").isString());
    EXPECT_TRUE(c.value("category_id").isString());
    EXPECT_EQ(c.value("container_extension").toString(), "ts");
    // tv_archive is the integer 1 (a text "1" would not count as archived).
    ASSERT_TRUE(c.value("tv_archive").isDouble());
    // Adds the comparison as 0 or 1.
    archived += c.value("tv_archive").toInt() == 1;
  }
  EXPECT_GT(archived, 0);
  // Both kinds must occur, or the player's handling of one of them would go untried.
  EXPECT_LT(archived, channels.size());

  const QJsonArray movies = jsonArray(get(api("&action=get_vod_streams")));
  ASSERT_EQ(movies.size(), 60);
  QSet<QString> ids;
  int withoutTmdb = 0;
  for (const QJsonValue& v : movies) {
    const QJsonObject m = v.toObject();
    for (const char* textKey :
         {"name", "stream_icon", "rating", "added", "category_id", "container_extension", "trailer", "tmdb"}) {
      EXPECT_TRUE(m.value(textKey).isString()) << textKey << " must be text";
    }
    // A rating like "7" without a decimal point is refused.
    EXPECT_TRUE(m.value("rating").toString().contains('.'));
    // A set drops duplicates, so fewer ids than movies means that two share one.
    ids.insert(QString::number(m.value("stream_id").toInteger()));
    withoutTmdb += m.value("tmdb").toString().isEmpty();
  }
  EXPECT_EQ(ids.size(), movies.size()) << "movie ids are unique";
  EXPECT_GT(withoutTmdb, 0) << "some movies have no TMDB id";

  const QJsonArray series = jsonArray(get(api("&action=get_series")));
  ASSERT_EQ(series.size(), 12);
  for (const QJsonValue& v : series) {
    const QJsonObject s = v.toObject();
    EXPECT_TRUE(s.value("series_id").isDouble());
    for (const char* textKey : {"name", "cover", "rating", "last_modified", "category_id", "youtube_trailer", "tmdb"}) {
      EXPECT_TRUE(s.value(textKey).isString()) << textKey << " must be text";
    }
  }
}

TEST_F(PanelServerTest, DetailAnswersDescribeMoviesAndSeriesInBothEpisodeShapes) {
  const QJsonObject info = jsonObject(get(api("&action=get_vod_info&vod_id=10001"))).value("info").toObject();
  for (const char* key :
       {"description", "releasedate", "duration", "country", "rating", "genre", "cover_big", "youtube_trailer"}) {
    EXPECT_FALSE(info.value(key).toString().isEmpty()) << key;
  }
  // Two digits in each part: "01:42:07" passes, "1:42:07" does not.
  EXPECT_TRUE(QRegularExpression("^\\d{2}:\\d{2}:\\d{2}$").match(info.value("duration").toString()).hasMatch());
  EXPECT_EQ(info.value("video").toObject().value("codec_name").toString(), "h264");

  int objectShapes = 0;
  int listShapes = 0;
  int withoutSeasonList = 0;
  // Series ids run from 1 to 12, the whole demo list.
  for (int id = 1; id <= 12; ++id) {
    const QJsonObject answer = jsonObject(get(api(QStringLiteral("&action=get_series_info&series_id=%1").arg(id))));
    ASSERT_TRUE(answer.value("info").isObject()) << id;
    const QJsonValue episodes = answer.value("episodes");
    QList<QJsonArray> groups;
    // Episodes come either as an object with one list per key or as a list of lists. Both are
    // brought into `groups`, so the checks below are the same for either form.
    if (episodes.isObject()) {
      ++objectShapes;
      for (const QJsonValue& g : episodes.toObject()) groups << g.toArray();
    } else {
      ASSERT_TRUE(episodes.isArray()) << id;
      ++listShapes;
      for (const QJsonValue& g : episodes.toArray()) groups << g.toArray();
    }
    // A missing "seasons" key counts like an empty list, since toArray() gives an empty array for
    // both.
    withoutSeasonList += answer.value("seasons").toArray().isEmpty();
    for (const QJsonArray& group : groups) {
      ASSERT_FALSE(group.isEmpty()) << "an empty season list breaks the player's list form";
      for (const QJsonValue& e : group) {
        const QJsonObject episode = e.toObject();
        // Episode ids are text, unlike the numeric stream_id and series_id in the lists.
        EXPECT_TRUE(episode.value("id").isString());
        EXPECT_FALSE(episode.value("title").toString().isEmpty());
        EXPECT_TRUE(episode.value("info").toObject().value("movie_image").isString());
      }
    }
  }
  // Without these counts the loop would also pass if all the series came in a single form.
  EXPECT_GT(objectShapes, 0);
  EXPECT_GT(listShapes, 0);
  EXPECT_GT(withoutSeasonList, 0);

  struct Case {
    const char* suffix;
    int status;
  };
  // A well-formed id that does not exist gives 404. A missing or non-numeric id, or an unknown
  // action, gives 400.
  for (const Case& c : {Case{"&action=get_vod_info&vod_id=1", 404}, Case{"&action=get_vod_info&vod_id=abc", 400},
                        Case{"&action=get_series_info&series_id=999", 404}, Case{"&action=get_vod_info", 400},
                        Case{"&action=get_simple_data_table&stream_id=9999", 404}, Case{"&action=drop_tables", 400}}) {
    EXPECT_EQ(get(api(c.suffix)).status, c.status) << c.suffix;
  }
}

TEST_F(PanelServerTest, GuideIsWrittenInThePanelTimeZoneAroundNow) {
  const QJsonArray listings =
      jsonObject(get(api("&action=get_simple_data_table&stream_id=1"))).value("epg_listings").toArray();
  ASSERT_GT(listings.size(), 20);
  int current = 0;
  int archived = 0;
  // -1 stands for "no programme yet" and spares the first entry the gap check. After the loop it
  // holds the end of the guide.
  qint64 previousEnd = -1;
  for (const QJsonValue& v : listings) {
    const QJsonObject entry = v.toObject();
    // The timestamps are sent as text, so they are read as strings and converted.
    const qint64 start = entry.value("start_timestamp").toString().toLongLong();
    const qint64 stop = entry.value("stop_timestamp").toString().toLongLong();
    // The wall-clock texts are four hours ahead of the true times.
    EXPECT_EQ(wallAsUtc(entry.value("start").toString()) - 4 * 3600, start);
    EXPECT_EQ(wallAsUtc(entry.value("end").toString()) - 4 * 3600, stop);
    EXPECT_LT(start, stop);
    if (previousEnd >= 0) {
      EXPECT_EQ(start, previousEnd) << "programmes follow each other without gaps";
    }
    previousEnd = stop;
    // Title and description are base64 in the answer. Decoding to nothing would mean an empty
    // title.
    EXPECT_FALSE(QByteArray::fromBase64(entry.value("title").toString().toLatin1()).isEmpty());
    EXPECT_TRUE(QByteArray::fromBase64(entry.value("description").toString().toLatin1()).contains("NV News 1"));
    // The start counts and the stop does not, so a moment on the border belongs to the later
    // programme alone and exactly one entry can be current.
    current += start <= kNow && kNow < stop;
    const bool hasArchive = entry.value("has_archive").toInt() == 1;
    archived += hasArchive;
    if (hasArchive) {
      EXPECT_LE(stop, kNow) << "only finished programmes are recorded";
    }
  }
  EXPECT_EQ(current, 1);
  EXPECT_GT(archived, 0) << "channel 1 keeps an archive";
  // The guide must reach back more than a day and, by the next check, more than twelve hours
  // ahead.
  EXPECT_LT(listings.first().toObject().value("start_timestamp").toString().toLongLong(), kNow - 86400);
  EXPECT_GT(previousEnd, kNow + 12 * 3600);

  // A channel without an archive has a guide but no recordings; the same request gives the same guide.
  const HttpResponse second = get(api("&action=get_simple_data_table&stream_id=2"));
  // Compares whole bodies, so a guide made up anew for each request would fail.
  EXPECT_EQ(second.body, get(api("&action=get_simple_data_table&stream_id=2")).body);
  EXPECT_FALSE(second.body.contains("\"has_archive\":1"));
}

TEST_F(PanelServerTest, M3uExportListsTheCatalogueForBothAccounts) {
  const HttpResponse plus = get(m_panel.base() + "/get.php?username=m3u&password=0a1b2c&type=m3u_plus&output=ts");
  ASSERT_TRUE(plus.succeeded());
  const QString text = QString::fromUtf8(plus.body);
  // The header names the guide of the same account.
  ASSERT_TRUE(text.startsWith("#EXTM3U url-tvg=\"" + m_panel.base() + "/xmltv.php?username=m3u&password=0a1b2c\"\n"))
      << text.left(200).toStdString();
  // Skipping empty parts drops the piece after the final line break, which would otherwise count
  // as a line.
  const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
  int live = 0, movies = 0, episodes = 0;
  for (qsizetype i = 1; i + 1 < lines.size(); i += 2) {
    ASSERT_TRUE(lines[i].startsWith("#EXTINF:-1 tvg-name=\"")) << lines[i].toStdString();
    ASSERT_TRUE(lines[i].contains("group-title=\"")) << lines[i].toStdString();
    const QString& url = lines[i + 1];
    ASSERT_TRUE(url.startsWith(m_panel.base() + "/")) << url.toStdString();
    EXPECT_TRUE(url.contains("/m3u/0a1b2c/")) << "entries carry the account that asked";
    if (url.contains("/live/")) ++live;
    if (url.contains("/movie/")) ++movies;
    if (url.contains("/series/")) {
      ++episodes;
      // Matches text such as ` S01 E02"`. The closing quote ties the season and episode mark to
      // the end of a quoted value.
      EXPECT_TRUE(QRegularExpression(" S\\d{2} E\\d{2}\"").match(lines[i]).hasMatch()) << lines[i].toStdString();
    }
  }
  EXPECT_EQ(live, 24);
  EXPECT_EQ(movies, 60);
  // More episodes than the twelve series, so some series has at least two.
  EXPECT_GT(episodes, 12);

  const HttpResponse plain = get(m_panel.base() + "/get.php?username=demo&password=s3cret&type=m3u");
  ASSERT_TRUE(plain.succeeded());
  // The plain type leaves out the tvg- attributes, the header's guide address included.
  EXPECT_FALSE(plain.body.contains("tvg-"));
  EXPECT_EQ(get(m_panel.base() + "/get.php?username=demo&password=nope&type=m3u_plus").status, 401);
  EXPECT_EQ(get(m_panel.base() + "/get.php?username=demo&password=s3cret&type=xml").status, 400);
}

TEST_F(PanelServerTest, StreamsArePlayableMediaWithTheirTracks) {
  const QString base = m_panel.base();
  // probe() gives one text per track as kind:codec:language, where "und" means that no language is
  // set.
  const auto movie = probe(base + "/movie/demo/s3cret/10001.mp4");
  ASSERT_TRUE(movie);
  // Compares the whole list, so the order of the tracks and any extra track count too.
  EXPECT_EQ(*movie, (QStringList{"video:h264:und", "audio:aac:eng", "audio:aac:fra", "subtitle:mov_text:eng"}));
  const auto mkv = probe(base + "/movie/demo/s3cret/10003.mkv");
  ASSERT_TRUE(mkv);
  EXPECT_EQ(mkv->filter(QRegularExpression("^subtitle:")).size(), 2);
  // The M3U account may fetch streams although the panel refuses its login to the player API.
  const auto episode = probe(base + "/series/m3u/0a1b2c/5000001.mp4");
  ASSERT_TRUE(episode);
  EXPECT_TRUE(episode->contains("video:h264:und"));
  const auto live = probe(base + "/live/demo/s3cret/5.ts");
  ASSERT_TRUE(live);
  // Picture and sound tracks are counted together, leaving out any other kind that the stream may
  // carry.
  EXPECT_EQ(live->filter(QRegularExpression("^(video|audio):")).size(), 2);
  // Start is in panel time: 20:00 there is 16:00 UTC, and 90 minutes later it is 17:30 UTC. That
  // lies before kNow, 20:00 UTC, so the programme is over.
  const auto archive = probe(
      base + "/streaming/timeshift.php?username=demo&password=s3cret&stream=1&start=2024-03-05:20-00&duration=90");
  ASSERT_TRUE(archive);
  EXPECT_EQ(archive->filter(QRegularExpression("^audio:")).size(), 2);
}

TEST_F(PanelServerTest, StreamRequestsAreCheckedAndRangesHonoured) {
  httplib::Client client("127.0.0.1", m_panel.port);
  client.set_read_timeout(20, 0);
  auto whole = client.Get("/movie/demo/s3cret/10001.mp4");
  ASSERT_TRUE(whole);
  ASSERT_EQ(whole->status, 200);
  // Both ends of an HTTP byte range are included, so 1000-1999 is 1000 bytes, the same as
  // substr(1000, 1000).
  auto part = client.Get("/movie/demo/s3cret/10001.mp4", {{"Range", "bytes=1000-1999"}});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->status, 206);
  EXPECT_EQ(part->body, whole->body.substr(1000, 1000));

  struct Case {
    const char* path;
    int status;
  };
  // Stream addresses answer a bad account with 403, where the player API uses 401. Unknown items,
  // a wrong extension and catch-up on a channel without an archive give 404. An unreadable start
  // or duration gives 400, and so does a date or hour that no clock shows, like 30 February or
  // 24:10.
  for (const Case& c :
       {Case{"/movie/demo/wrong/10001.mp4", 403}, Case{"/live/x/y/1.ts", 403},
        Case{"/movie/demo/s3cret/10001.mkv", 404}, Case{"/movie/demo/s3cret/99.mp4", 404},
        Case{"/live/demo/s3cret/999.ts", 404},
        Case{"/streaming/timeshift.php?username=demo&password=s3cret&stream=2&start=2024-03-05:20-00&duration=30", 404},
        Case{"/streaming/timeshift.php?username=demo&password=s3cret&stream=1&start=20:00&duration=30", 400},
        Case{"/streaming/timeshift.php?username=demo&password=s3cret&stream=1&start=2024-02-30:20-00&duration=30", 400},
        Case{"/streaming/timeshift.php?username=demo&password=s3cret&stream=1&start=2024-03-05:24-10&duration=30", 400},
        Case{"/streaming/timeshift.php?username=demo&password=s3cret&stream=1&start=2024-03-05:20-00&duration=x", 400},
        Case{"/streaming/timeshift.php?username=demo&password=bad&stream=1&start=2024-03-05:20-00&duration=30", 403}}) {
    auto r = client.Get(c.path);
    ASSERT_TRUE(r) << c.path;
    EXPECT_EQ(r->status, c.status) << c.path;
  }

  // The start is the panel's wall-clock time: an hour that this machine's zone skips (a daylight-saving
  // gap in Berlin) is still a time on the panel's clock.
  {
    // A null value means that TZ was not set at all, which differs from an empty one, so the
    // restore below treats the two separately.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // tzset() makes the C library read TZ again. The panel runs in this same process, so the
    // change reaches it too.
    tzset();
    // Nothing may leave the test between the change of zone and its restore, or later tests would
    // run in Berlin time. The result is therefore only checked after the second tzset().
    auto gap =
        client.Get("/streaming/timeshift.php?username=demo&password=s3cret&stream=1&start=2024-03-31:02-30&duration=30",
                   {{"Range", "bytes=0-99"}});
    if (zone.isNull())
      qunsetenv("TZ");
    else
      qputenv("TZ", zone);
    tzset();
    ASSERT_TRUE(gap);
    // Accepts any 2xx status, as a range request may be answered with 206 as well as 200.
    EXPECT_EQ(gap->status / 100, 2) << gap->status;
  }

  // A live channel is an endless MPEG-TS stream: read well past the start, then hang up.
  std::string received;
  // Returning false makes the client drop the connection at 400 KiB. The call then counts as
  // cancelled, so the test judges the received bytes and not the result.
  auto live = client.Get("/live/demo/s3cret/1.ts", [&](const char* data, size_t length) {
    received.append(data, length);
    return received.size() < 400 * 1024;
  });
  ASSERT_GE(received.size(), 400u * 1024u);
  // An MPEG-TS packet is 188 bytes long and starts with 0x47. The loop covers 200 packets, 37600
  // bytes, well inside what was received.
  for (std::size_t at = 0; at < 200 * 188; at += 188) ASSERT_EQ(received[at], 0x47) << "TS sync byte at " << at;
}

TEST_F(PanelServerTest, PicturesAreDistinctImagesOfKnownItems) {
  // Collects the raw bodies, so two paths answering with the same bytes would leave fewer than
  // eight entries.
  QSet<QByteArray> seen;
  for (const char* path : {"/images/poster/10001.png", "/images/poster/10002.png", "/images/logo/1.png",
                           "/images/cover/1.png", "/images/season/101.png", "/images/still/5000001.png",
                           "/t/p/w220_and_h330_face/cast_9001.png", "/t/p/w220_and_h330_face/poster_600001.png"}) {
    const HttpResponse r = get(m_panel.base() + path);
    ASSERT_TRUE(r.succeeded()) << path;
    const QImage image = QImage::fromData(r.body, "PNG");
    EXPECT_FALSE(image.isNull()) << path;
    EXPECT_GE(image.width(), 200) << path;
    seen.insert(r.body);
  }
  EXPECT_EQ(seen.size(), 8) << "every picture differs";
  // Known kinds with unknown ids, and one kind that does not exist: none may fall back to a
  // placeholder picture.
  for (const char* path :
       {"/images/poster/5.png", "/images/logo/999.png", "/images/season/199.png", "/images/banner/1.png"}) {
    EXPECT_EQ(get(m_panel.base() + path).status, 404) << path;
  }
}

TEST_F(PanelServerTest, TmdbPairIsConsistentAndChecksItsKey) {
  // Replaces the panel from SetUp with one that has a key. The base address is read afterwards,
  // because it belongs to the new panel, which has neither the fixed clock nor the four-hour
  // offset.
  m_panel = startPanel([](PanelSettings& s) { s.tmdbKey = "k-123"; });
  const QString base = m_panel.base();
  const QJsonObject credits = jsonObject(get(base + "/3/movie/600001/credits?api_key=k-123&language=en-US"));
  const QJsonArray cast = credits.value("cast").toArray();
  // Stops here on a wrong count, since the loop over an empty cast would check nothing.
  ASSERT_EQ(cast.size(), PanelCatalog::kCastPerMovie);
  for (const QJsonValue& v : cast) {
    const QJsonObject person = v.toObject();
    ASSERT_FALSE(person.value("name").toString().isEmpty());
    // Every cast member's own credits list this movie back.
    const QJsonArray movies =
        jsonObject(get(base + QStringLiteral("/3/person/%1/movie_credits?api_key=k-123&language=en-US")
                                  .arg(person.value("id").toInteger())))
            .value("cast")
            .toArray();
    bool found = false;
    // Once true, `found` stays true, whatever follows in the person's list.
    for (const QJsonValue& m : movies) found |= m.toObject().value("id").toInteger() == 600001;
    EXPECT_TRUE(found) << person.value("id").toInteger();
  }
  struct Case {
    const char* path;
    int status;
  };
  // A wrong key gives 401 even for a movie that exists. With the right key, an empty movie id and
  // unknown ids give 404.
  for (const Case& c :
       {Case{"/3/movie/600001/credits?api_key=wrong", 401}, Case{"/3/movie//credits?api_key=k-123", 404},
        Case{"/3/movie/600017/credits?api_key=k-123", 404}, Case{"/3/person/1/movie_credits?api_key=k-123", 404}}) {
    EXPECT_EQ(get(base + c.path).status, c.status) << c.path;
  }
}

TEST(PanelCatalogTest, SameSeedAndSizesGiveTheSameCatalogue) {
  // Works on the catalogue and its writer directly, without a server, with far larger sizes than
  // the demo uses.
  PanelCatalogSettings settings;
  settings.movies = 3000;
  settings.series = 300;
  settings.channels = 200;
  // Two catalogues built separately from equal settings. Comparing their written answers catches
  // any value that depends on something other than the settings.
  const PanelCatalog catalogA(settings);
  const PanelCatalog catalogB(settings);
  const PanelApiWriter a(catalogA);
  const PanelApiWriter b(catalogB);
  EXPECT_EQ(a.vodStreams(), b.vodStreams());
  EXPECT_EQ(a.seriesInfo(250), b.seriesInfo(250));
  // Parsing the text again shows that the requested number of entries really reaches the answer.
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(a.vodStreams())).array().size(), 3000);
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(a.liveStreams())).array().size(), 200);
  settings.seed = 8;
  const PanelCatalog otherSeed(settings);
  // A different seed must change the answer, or the equality above would also hold for a catalogue
  // that ignores it.
  EXPECT_NE(PanelApiWriter(otherSeed).vodStreams(), a.vodStreams());
  // Every answer is valid JSON, escaping included ("Tom & Jerry's \"Big\" <Day>").
  QJsonParseError error;
  QJsonDocument::fromJson(QByteArray::fromStdString(a.vodStreams()), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError);
  // The raw string keeps its backslashes, so this looks for the quotes in their escaped JSON form
  // inside the written text.
  EXPECT_TRUE(a.vodStreams().find(R"(Tom & Jerry's \"Big\" <Day>)") != std::string::npos);
}

}  // namespace

// What the live TV screens are tried against: channels with and without an archive and days of past
// programmes, an adult category, a channel that never sends a byte and one that drops its
// connection a few seconds into every start.
TEST_F(PanelServerTest, LiveChannelsCoverArchivesAdultsADeadAndAStallingStream) {
  const QJsonArray categories = jsonArray(get(api("&action=get_live_categories")));
  // Stays empty when no category matches, which the ASSERT below turns into a failure before the
  // id is compared with the channels.
  QString adultId;
  for (const QJsonValue& c : categories) {
    if (c.toObject().value("category_name").toString().toLower().contains("adult"))
      adultId = c.toObject().value("category_id").toString();
  }
  ASSERT_FALSE(adultId.isEmpty()) << "an adult live category";
  const QJsonArray channels = jsonArray(get(api("&action=get_live_streams")));
  // Looking up an id that is not there gives an empty name, so a missing channel fails the
  // comparison instead of crashing.
  QMap<qint64, QString> names;
  int adult = 0;
  for (const QJsonValue& v : channels) {
    const QJsonObject c = v.toObject();
    names.insert(c.value("stream_id").toInteger(), c.value("name").toString());
    adult += c.value("category_id").toString() == adultId;
  }
  EXPECT_GT(adult, 0);
  EXPECT_EQ(names.value(PanelCatalog::kDeadChannelId), "NV Dead Signal");
  EXPECT_EQ(names.value(PanelCatalog::kStallingChannelId), "NV Stalling Signal");

  // Several days of past programmes.
  const QJsonArray listings =
      jsonObject(get(api("&action=get_simple_data_table&stream_id=1"))).value("epg_listings").toArray();
  ASSERT_FALSE(listings.isEmpty());
  // The first programme must lie at least kArchiveDays - 1 days and twelve hours back. For an
  // archive of three days that would be two and a half days, which leaves half a day of slack.
  EXPECT_LE(listings.first().toObject().value("start_timestamp").toString().toLongLong(),
            kNow - (PanelCatalog::kArchiveDays - 1) * 86400 - 12 * 3600);

  // The dead channel answers and then sends nothing.
  {
    httplib::Client client("127.0.0.1", m_panel.port);
    // The read timeout is what ends this request: with no byte arriving, the client gives up after
    // about two seconds.
    client.set_read_timeout(2, 0);
    std::size_t received = 0;
    auto dead = client.Get("/live/demo/s3cret/" + std::to_string(PanelCatalog::kDeadChannelId) + ".ts",
                           [&](const char*, size_t length) {
                             received += length;
                             return true;
                           });
    // Only the byte count is judged, as the request itself is expected to break off.
    EXPECT_EQ(received, 0u);
  }
  // The stalling channel sends a few seconds of picture, then its connection ends by itself.
  {
    httplib::Client client("127.0.0.1", m_panel.port);
    // This limit catches silence, while the deadline below catches a stream that keeps flowing.
    // Both are needed for the test to end in either case.
    client.set_read_timeout(30, 0);
    std::size_t received = 0;
    bool hungUp = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    client.Get("/live/demo/s3cret/" + std::to_string(PanelCatalog::kStallingChannelId) + ".ts",
               [&](const char*, size_t length) {
                 received += length;
                 // A stream that never ends is left here, and fails below.
                 hungUp = std::chrono::steady_clock::now() > deadline;
                 // Returning false cancels the request, so `hungUp` tells whether the test or the
                 // panel ended the connection.
                 return !hungUp;
               });
    // More than 102400 bytes must arrive first, which tells this channel from the dead one.
    EXPECT_GT(received, 100u * 1024u);
    EXPECT_FALSE(hungUp) << "the connection was dropped by the panel";
  }
}

// The demo covers the detail pages' paths: movies with and without trailers, and series whose
// episodes end after a few seconds (so the next episode follows soon) beside ones that run long.
TEST_F(PanelServerTest, CatalogueHasMoviesWithoutTrailersAndSeriesThatEndSoon) {
  const QJsonArray movies = jsonArray(get(api("&action=get_vod_streams")));
  int withTrailer = 0;
  // Adds 1 for each movie whose trailer text is not empty.
  for (const QJsonValue& v : movies) withTrailer += !v.toObject().value("trailer").toString().isEmpty();
  EXPECT_GT(withTrailer, 0);
  EXPECT_LT(withTrailer, movies.size());
  const QJsonObject noTrailer = jsonObject(get(api("&action=get_vod_info&vod_id=10005"))).value("info").toObject();
  EXPECT_EQ(noTrailer.value("youtube_trailer").toString(), QString());

  // Takes the first episode of the first group in either form of the answer, the object or the
  // list of lists.
  auto firstEpisode = [&](int seriesId) {
    const QJsonObject answer =
        jsonObject(get(api(QStringLiteral("&action=get_series_info&series_id=%1").arg(seriesId))));
    const QJsonValue episodes = answer.value("episodes");
    const QJsonArray group =
        episodes.isObject() ? episodes.toObject().begin()->toArray() : episodes.toArray()[0].toArray();
    return group[0].toObject();
  };
  const QJsonObject quick = firstEpisode(1);
  const QJsonObject slow = firstEpisode(2);
  // The length stated in the details: six seconds against more than ten minutes for the other
  // series.
  EXPECT_EQ(quick.value("info").toObject().value("duration_secs").toInt(), 6);
  EXPECT_GT(slow.value("info").toObject().value("duration_secs").toInt(), 600);
  const QString base = m_panel.base() + "/series/demo/s3cret/";
  // The address is put together from the episode's own id and extension, as the panel lists them.
  const HttpResponse quickClip =
      get(base + quick.value("id").toString() + "." + quick.value("container_extension").toString());
  const HttpResponse slowClip =
      get(base + slow.value("id").toString() + "." + slow.value("container_extension").toString());
  ASSERT_TRUE(quickClip.succeeded());
  ASSERT_TRUE(slowClip.succeeded());
  // Compares the files actually sent, not the stated lengths: the long clip must be more than
  // three times the size of the short one.
  EXPECT_LT(quickClip.body.size() * 3, slowClip.body.size()) << "a few seconds against half a minute";
}
