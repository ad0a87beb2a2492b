// The single-item reads of a panel: a channel's programme guide (with the panel's wall clock turned
// into true time), the detail answers and what detail panes show of them, and the guide loader that
// drops the answers of channels the user has moved past.
#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QTimeZone>
#include <atomic>
#include <ctime>
#include <thread>

#include "BusyCores.h"
#include "CatalogFixture.h"
#include "TestServers.h"
#include "TestUtil.h"
#include "platform/json/JsonParser.h"
#include "repositories/ContentRepository.h"
#include "repositories/PanelClock.h"
#include "repositories/PlayerRepository.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/UtilRepository.h"

using testutil::await;
using testutil::PanelTestServer;
using testutil::RecordedRequest;

namespace {

// Epoch seconds of a UTC date and time.
qint64 utc(int y, int mo, int d, int h, int mi, int s = 0) {
  // Built in UTC whatever the process time zone is, so expected values stay right inside a
  // DeviceZone scope.
  return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc()).toSecsSinceEpoch();
}

// Panels send titles and descriptions as Base64, and the parser is expected to pass them on in
// that form.
QString b64(const char* text) {
  return QString::fromLatin1(QByteArray(text).toBase64());
}

// One listing as panels write it.
QString listing(const QString& id, const QString& start, const QString& end, int archive = 0,
                const QString& extra = QString()) {
  // The extra text lands just before the closing brace, so it must begin with a comma. It may
  // repeat a key written earlier, and the tests use this to replace a good "start" or
  // "description" with a bad one: the later key counts. All values go into one arg() call, so a
  // percent sign inside a value is not taken for a placeholder.
  return QStringLiteral(R"({"id":"%1","epg_id":"9","title":"%2","lang":"en","start":"%3","end":"%4",)"
                        R"("description":"%5","channel_id":"nine","has_archive":%6%7})")
      .arg(id, b64("Show"), start, end, b64("About it"), QString::number(archive), extra);
}

QByteArray guideOf(const QStringList& listings) {
  // Joins the texts unchecked, so a test can put items into the list that are no listings at all,
  // such as 7 or null.
  return (QStringLiteral(R"({"epg_listings":[)") + listings.join(QLatin1Char(',')) + QStringLiteral("]}")).toUtf8();
}

QStringList ids(const QList<ProgramPtr>& programs) {
  QStringList out;
  for (const auto& p : programs) out << p->id;
  return out;
}

// Runs the process under another device time zone for one scope.
class DeviceZone {
 public:
  // The old value is read in the initialisers, before the body overwrites it. tzset() is needed
  // because the C library keeps the zone it has already read. The setting holds for the whole
  // process, not just for this thread.
  explicit DeviceZone(const char* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_saved(qgetenv("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~DeviceZone() {
    // A variable that was not set has to be removed again; writing back an empty value would leave
    // it set, which is a different thing.
    if (m_had)
      qputenv("TZ", m_saved);
    else
      qunsetenv("TZ");
    tzset();
  }

 private:
  // Needed beside the saved value because qgetenv() gives an empty array both for an unset
  // variable and for an empty one.
  bool m_had;
  QByteArray m_saved;
};

using testutil::BusyCores;

class ContentGuideTest : public testutil::CatalogStoreTest {
 protected:
  void SetUp() override {
    CatalogStoreTest::SetUp();
    globals().playerApiUrl = panel.playerApiUrl();
    // Tests below change this flag and the offset, and both are global, so each test starts from
    // known values.
    globals().isM3u = false;
    globals().panelTimeOffset = 0;
    repo = std::make_unique<ContentRepository>(*storage);
    // Reads the member on every call, so a test moves the repository's time just by assigning to
    // it, even after this point.
    repo->setClock([this] { return QDateTime::fromSecsSinceEpoch(now, QTimeZone::utc()); });
  }
  void TearDown() override {
    // The repository goes before the storage it was built on, and its clock refers to this
    // fixture.
    repo.reset();
    CatalogStoreTest::TearDown();
  }

  PanelTestServer panel;
  std::unique_ptr<ContentRepository> repo;
  // Ten past eight, which lies inside the 20:00 to 21:00 listing that many of the tests use.
  qint64 now = utc(2024, 3, 5, 20, 10);
};

}  // namespace

TEST(PanelClockTest, ReadsOnlyWholeWallClockTexts) {
  // The text is read as if it were UTC; shifting it to true time is a separate step. Zero is a
  // valid result, so failure has to be an empty optional.
  EXPECT_EQ(panelclock::wallClockSeconds(u"1970-01-01 00:00:00"), std::optional<qint64>(0));
  EXPECT_EQ(panelclock::wallClockSeconds(u"2024-02-29 23:59:59"), std::optional<qint64>(utc(2024, 2, 29, 23, 59, 59)));
  // Times before 1970 are valid and negative: 23:00 on the last day of 1969 is one hour, 3600
  // seconds, before zero.
  EXPECT_EQ(panelclock::wallClockSeconds(u"1969-12-31 23:00:00"), std::optional<qint64>(-3600));
  // Each text breaks one rule: days that the month or year does not have, hour 24, minute or
  // second 60, a T as separator, missing padding, missing seconds, a trailing space, a letter,
  // digits outside ASCII, and a date of zeros. None may be corrected to a nearby time, as that
  // would put a programme in the wrong place.
  for (const char16_t* bad :
       {u"", u"2024-02-30 10:00:00", u"2023-02-29 10:00:00", u"2024-03-05 24:00:00", u"2024-03-05 10:60:00",
        u"2024-03-05 10:00:60", u"2024-03-05T10:00:00", u"2024-3-5 10:00:00", u"2024-03-05 10:00",
        u"2024-03-05 10:00:00 ", u"2024-03-05 1a:00:00", u"２０２４-03-05 10:00:00", u"0000-00-00 00:00:00"}) {
    EXPECT_FALSE(panelclock::wallClockSeconds(bad).has_value()) << QString::fromUtf16(bad).toStdString();
  }
  // The way back, from seconds to wall-clock text in a chosen pattern. This pattern is the one
  // that catch-up addresses use for the start.
  EXPECT_EQ(panelclock::wallClockText(utc(2024, 3, 5, 20, 0), QStringLiteral("yyyy-MM-dd:HH-mm")),
            QStringLiteral("2024-03-05:20-00"));
}

TEST(GuideParseTest, MalformedAnswersGiveEmptyOrPartialGuides) {
  // With the time fixed at 20:10, the first listing has already ended and the second is on air.
  // The current programme therefore also shows which of the two survived.
  const QString a = listing("a", "2024-03-05 19:00:00", "2024-03-05 20:00:00");
  const QString b = listing("b", "2024-03-05 20:00:00", "2024-03-05 21:00:00");
  struct Case {
    const char* name;
    QByteArray body;
    // Separates an answer that could not be read, which gives no list, from a readable answer
    // without listings, which gives an empty one.
    bool hasPrograms;
    QStringList programs;
    QString current;
  };
  // The first rows spoil the whole answer and the later ones a single listing. An answer wrapped
  // in a JSON string counts as unreadable: it is not unpacked and parsed a second time. In the row
  // with the other date format only the 19:00 listing is left, so nothing is current at 20:10.
  const QList<Case> cases = {
      {"not JSON", "<html>502</html>", false, {}, {}},
      {"not UTF-8", testutil::TestServer::garbage(), false, {}, {}},
      {"a list", "[" + a.toUtf8() + "]", false, {}, {}},
      {"JSON text holding the answer", QByteArray("\"") + guideOf({}).replace("\"", "\\\"") + "\"", false, {}, {}},
      {"no epg_listings", R"({"epg":[]})", false, {}, {}},
      {"epg_listings null", R"({"epg_listings":null})", false, {}, {}},
      {"epg_listings not a list", R"({"epg_listings":{"0":{}}})", false, {}, {}},
      {"empty list", guideOf({}), true, {}, {}},
      {"readable listings", guideOf({a, b}), true, {"a", "b"}, "b"},
      // One unreadable listing does not cost the channel its guide.
      {"a listing that is not an object", guideOf({a, "7", "null", b}), true, {"a", "b"}, "b"},
      {"a listing without description",
       guideOf({a, R"({"id":"x","title":"eA==","start":"2024-03-05 20:00:00","end":"2024-03-05 21:00:00"})", b}),
       true,
       {"a", "b"},
       "b"},
      {"a description that is not text",
       guideOf({listing("x", "2024-03-05 20:00:00", "2024-03-05 21:00:00", 0, R"(,"description":5)"), b}),
       true,
       {"b"},
       "b"},
      {"dates that do not exist",
       guideOf({listing("x", "2024-02-30 20:00:00", "2024-02-30 21:00:00"),
                listing("y", "2024-03-05 20:00:00", "2024-03-05 25:00:00"), b}),
       true,
       {"b"},
       "b"},
      {"times missing or not text",
       guideOf({R"({"id":"x","title":"eA==","description":"eA==","end":"2024-03-05 21:00:00"})",
                listing("y", "2024-03-05 20:00:00", "2024-03-05 21:00:00", 0, R"(,"start":1709668800)"), b}),
       true,
       {"b"},
       "b"},
      {"a date in another format", guideOf({listing("x", "05/03/2024 20:00", "05/03/2024 21:00"), a}), true, {"a"}, {}},
      // Title and description stay as sent: bad base64 only shows up when a page decodes it.
      {"bad base64 is kept as sent",
       guideOf(
           {R"({"id":"x","title":"%%not base64","description":"@@","start":"2024-03-05 20:00:00","end":"2024-03-05 21:00:00"})"}),
       true,
       {"x"},
       "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GuideResult result = guide::parseAnswer(c.body, utc(2024, 3, 5, 20, 10), 0, false);
    // Has to be an ASSERT, since the list is dereferenced next.
    ASSERT_EQ(result.programs.has_value(), c.hasPrograms);
    if (c.hasPrograms) {
      EXPECT_EQ(ids(*result.programs), c.programs);
    }
    // No current programme is compared as an empty id, which no listing here uses.
    EXPECT_EQ(result.currentProgram ? result.currentProgram->id : QString(), c.current);
  }
}

TEST(GuideParseTest, TimestampsComeFromTheWallClockAcrossMidnight) {
  // The panel's own timestamps are replaced; a programme across midnight lasts its real length.
  const QByteArray body = guideOf({listing("late", "2024-12-31 23:30:00", "2025-01-01 00:45:00", 1,
                                           R"(,"start_timestamp":"1","stop_timestamp":"2")")});
  // The offset is added to the wall clock: with -3600, 23:30 becomes 22:30 and 00:45 on New Year's
  // Day becomes 23:45 the evening before. That keeps the 75 minutes between start and stop, and
  // the false "1" and "2" sent by the panel do not appear.
  const GuideResult result = guide::parseAnswer(body, 0, -3600, false);
  ASSERT_TRUE(result.programs.has_value());
  ASSERT_EQ(result.programs->size(), 1);
  const ProgramModel& p = *result.programs->first();
  EXPECT_EQ(p.startTimestamp, QString::number(utc(2024, 12, 31, 22, 30)));
  EXPECT_EQ(p.stopTimestamp, QString::number(utc(2024, 12, 31, 23, 45)));
  EXPECT_EQ(p.title, b64("Show")) << "stored as received";
  EXPECT_TRUE(p.hasArchive);
}

TEST(GuideParseTest, CurrentProgrammeIsStrictlyOnAirAndMayBeUnlisted) {
  // The instant at which one listing ends and the next begins; the rows give their times relative
  // to it.
  const qint64 eight = utc(2024, 3, 5, 20, 0);
  const QByteArray body = guideOf({listing("seven", "2024-03-05 19:00:00", "2024-03-05 20:00:00", 1),
                                   listing("eight", "2024-03-05 20:00:00", "2024-03-05 21:00:00", 0),
                                   listing("overlap", "2024-03-05 20:30:00", "2024-03-05 21:30:00", 1)});
  struct Case {
    qint64 now;
    // When set, only listings with a recording stay in the list. The current programme is chosen
    // without regard to it.
    bool onlyReply;
    QStringList programs;
    QString current;
  };
  // 2400 seconds after eight is 20:40, when both the 20:00 and the 20:30 listing are running and
  // the earlier entry is taken. One second before eight only the 19:00 listing is running.
  const Case cases[] = {
      {eight, false, {"seven", "eight", "overlap"}, ""},  // start == now and stop == now: neither
      {eight + 1, false, {"seven", "eight", "overlap"}, "eight"},
      {eight + 2400, false, {"seven", "eight", "overlap"}, "eight"},  // the first of two on air wins
      {eight + 2400, true, {"seven", "overlap"}, "eight"},            // not listed without a recording, still current
      {eight - 1, true, {"seven", "overlap"}, "seven"},
  };
  for (const Case& c : cases) {
    const GuideResult result = guide::parseAnswer(body, c.now, 0, c.onlyReply);
    ASSERT_TRUE(result.programs.has_value());
    // Prints the distance from eight o'clock, which tells the rows apart when one fails.
    EXPECT_EQ(ids(*result.programs), c.programs) << c.now - eight;
    EXPECT_EQ(result.currentProgram ? result.currentProgram->id : QString(), c.current) << c.now - eight;
  }
}

TEST_F(ContentGuideTest, PanelAheadOfTheDeviceGivesTrueTimesInAnyDeviceZone) {
  // The panel's wall clock runs four hours ahead of the true (UTC) time.
  const json::Value timestampNow(utc(2024, 3, 5, 16, 0));
  // One zone level with UTC, one behind it and one ahead by a half-hour step. The same result in
  // all three shows that the device's own zone does not enter the sum.
  for (const char* zone : {"UTC", "America/New_York", "Asia/Kolkata"}) {
    SCOPED_TRACE(zone);
    DeviceZone device(zone);
    // The offset is true time minus panel time: 16:00 less 20:00 gives -14400 seconds. It is
    // worked out inside the changed zone, because this step could depend on the device as well.
    const auto offset = PlaylistRepository::panelTimeOffset(QStringLiteral("2024-03-05 20:00:00"), &timestampNow);
    ASSERT_TRUE(offset.has_value());
    globals().panelTimeOffset = *offset;
    panel.setGuide(QStringLiteral("9"), guideOf({listing("p", "2024-03-05 20:00:00", "2024-03-05 21:00:00")}));
    const GuideResult result = await(repo->getPrograms(QStringLiteral("9")));
    ASSERT_TRUE(result.programs.has_value());
    ASSERT_EQ(result.programs->size(), 1);
    // 20:00 on the panel's clock with four hours taken off is 16:00 UTC.
    EXPECT_EQ(result.programs->first()->startTimestamp, QString::number(utc(2024, 3, 5, 16, 0)));
  }
  // Checks the form of the request once, on the last one, as each pass asks for the same channel.
  const RecordedRequest last = panel.requests().last();
  EXPECT_EQ(last.path, QStringLiteral("/player_api.php"));
  EXPECT_EQ(last.queryValue(QStringLiteral("action")), QStringLiteral("get_simple_data_table"));
  EXPECT_EQ(last.queryValue(QStringLiteral("stream_id")), QStringLiteral("9"));
}

TEST_F(ContentGuideTest, DaylightSavingChangeOfTheDeviceMovesNoProgramme) {
  // The device is in Berlin, which skips 02:00-03:00 on 31 March 2024; the panel's zone is UTC+3
  // all year. The login happens the day before, in Berlin's winter time.
  DeviceZone device("Europe/Berlin");
  // Without installed zone data Berlin would not observe summer time, and the test would pass
  // without any clock change taking place. 7200 seconds is the summer offset.
  ASSERT_EQ(QDateTime(QDate(2024, 7, 1), QTime(12, 0)).offsetFromUtc(), 7200) << "the zone data is missing";
  const json::Value timestampNow(utc(2024, 3, 30, 12, 0));
  // 12:00 UTC against 15:00 on the panel gives -10800 seconds. The value is kept from the login
  // and still has to be right after the device has changed its clock.
  const auto offset = PlaylistRepository::panelTimeOffset(QStringLiteral("2024-03-30 15:00:00"), &timestampNow);
  ASSERT_TRUE(offset.has_value());
  globals().panelTimeOffset = *offset;

  // 02:30 on the panel's clock is a wall-clock time that does not exist on the device; 04:30 and
  // 05:30 fall after the device's change to summer time.
  panel.setGuide(QStringLiteral("9"), guideOf({listing("gap", "2024-03-31 02:30:00", "2024-03-31 03:30:00", 1),
                                               listing("before", "2024-03-31 03:30:00", "2024-03-31 04:30:00", 1),
                                               listing("after", "2024-03-31 04:30:00", "2024-03-31 05:30:00", 1)}));
  now = utc(2024, 3, 31, 1, 45);  // 04:45 on the panel's clock
  const GuideResult result = await(repo->getPrograms(QStringLiteral("9")));
  ASSERT_TRUE(result.programs.has_value());
  ASSERT_EQ(ids(*result.programs), (QStringList{"gap", "before", "after"}));
  // The panel's 02:30, 03:30 and 04:30 less three hours. The first one falls on the previous day
  // in UTC.
  const qint64 starts[] = {utc(2024, 3, 30, 23, 30), utc(2024, 3, 31, 0, 30), utc(2024, 3, 31, 1, 30)};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(result.programs->at(i)->startTimestamp, QString::number(starts[i])) << i;
    // Every programme stays one hour long. Reading the times in the device's zone would stretch or
    // shrink those near the skipped hour.
    EXPECT_EQ(result.programs->at(i)->stopTimestamp, QString::number(starts[i] + 3600)) << i;
  }
  ASSERT_TRUE(result.currentProgram);
  // It runs from 01:30 to 02:30 UTC, and the clock stands at 01:45.
  EXPECT_EQ(result.currentProgram->id, QStringLiteral("after"));

  // The catch-up address writes the start back as the panel's own wall clock.
  UtilRepository util(*storage);
  PlayerRepository player(util, *storage);
  // Taking the offset off again restores the panel's time: 23:30 UTC plus three hours is 02:30, a
  // time that Berlin did not have that night.
  const char* panelStarts[] = {"2024-03-31:02-30", "2024-03-31:03-30", "2024-03-31:04-30"};
  for (int i = 0; i < 3; ++i) {
    // The duration is in minutes and comes from the two timestamps: 3600 seconds give 60.
    EXPECT_TRUE(player.getProgramPlayUrl(QStringLiteral("9"), *result.programs->at(i))
                    .endsWith(QStringLiteral("&start=%1&duration=60").arg(QLatin1String(panelStarts[i]))))
        << i;
  }
}

TEST_F(ContentGuideTest, FailedRequestsGiveEmptyResults) {
  // The panel does have a guide and details to give, so an empty result below can only come from
  // the failed request.
  panel.setGuide(QStringLiteral("9"), guideOf({listing("p", "2024-03-05 20:00:00", "2024-03-05 21:00:00")}));
  panel.setVodInfo(QStringLiteral("5"), R"({"info":{"name":"M"}})");
  // The count matches the two reads that follow, so the next kind of failure starts with a fresh
  // pair.
  panel.failWith(500, {}, 2);
  EXPECT_TRUE(await(repo->getPrograms(QStringLiteral("9"))).isEmpty());
  EXPECT_TRUE(await(repo->getDetails(ContentsType::movie, QStringLiteral("5"))).empty());
  panel.answerGarbage({}, 2);
  EXPECT_TRUE(await(repo->getPrograms(QStringLiteral("9"))).isEmpty());
  EXPECT_TRUE(await(repo->getDetails(ContentsType::movie, QStringLiteral("5"))).empty());
  // Nothing listens at this address, so here the connection itself fails and no answer of any kind
  // arrives.
  globals().playerApiUrl = testutil::TestServer::closedUrl() + QStringLiteral("/player_api.php?username=u&password=p");
  EXPECT_TRUE(await(repo->getPrograms(QStringLiteral("9"))).isEmpty());
  EXPECT_TRUE(await(repo->getDetails(ContentsType::series, QStringLiteral("5"))).empty());
}

TEST_F(ContentGuideTest, DetailsAreThePanelsAnswerObject) {
  panel.setVodInfo(QStringLiteral("5"), R"({"info":{"name":"M","rating":7.0},"movie_data":{"stream_id":5}})");
  panel.setSeriesInfo(QStringLiteral("7"), R"({"info":{"name":"S"},"seasons":[],"episodes":{}})");
  const json::Object movie = await(repo->getDetails(ContentsType::movie, QStringLiteral("5")));
  // Checked first because the panel's answer is passed on whole: "info" is still one level down
  // and not unpacked.
  ASSERT_NE(json::find(movie, QLatin1StringView("info")), nullptr);
  // The rating keeps its form as 7.0 and is not shortened to 7, so pages can show the number as
  // the panel wrote it.
  EXPECT_EQ(json::textForm(json::find(movie, QLatin1StringView("info"))),
            QStringLiteral(R"({"name":"M","rating":7.0})"));
  RecordedRequest request = panel.requests().last();
  EXPECT_EQ(request.queryValue(QStringLiteral("action")), QStringLiteral("get_vod_info"));
  EXPECT_EQ(request.queryValue(QStringLiteral("vod_id")), QStringLiteral("5"));

  // An episode has no request of its own. Its details are asked for as those of a series, and the
  // id given is sent as the series id.
  for (ContentsType type : {ContentsType::series, ContentsType::episod}) {
    const json::Object series = await(repo->getDetails(type, QStringLiteral("7")));
    EXPECT_NE(json::find(series, QLatin1StringView("episodes")), nullptr);
    request = panel.requests().last();
    EXPECT_EQ(request.queryValue(QStringLiteral("action")), QStringLiteral("get_series_info"));
    EXPECT_EQ(request.queryValue(QStringLiteral("series_id")), QStringLiteral("7"));
  }

  // Anything but an object is no answer: a list, or the object sent as JSON text.
  panel.setVodInfo(QStringLiteral("5"), R"([{"info":{}}])");
  EXPECT_TRUE(await(repo->getDetails(ContentsType::movie, QStringLiteral("5"))).empty());
  panel.setVodInfo(QStringLiteral("5"), R"("{\"info\":{}}")");
  EXPECT_TRUE(await(repo->getDetails(ContentsType::movie, QStringLiteral("5"))).empty());
}

TEST_F(ContentGuideTest, M3uPlaylistsMakeNoPanelRequests) {
  // An M3U playlist's "panel" address is the playlist address plus the panel path: asking it would
  // download the whole playlist again.
  globals().isM3u = true;
  panel.setGuide(QStringLiteral("9"), guideOf({listing("p", "2024-03-05 20:00:00", "2024-03-05 21:00:00")}));
  panel.setSeriesInfo(QStringLiteral("7"), R"({"info":{},"episodes":{}})");
  EXPECT_TRUE(await(repo->getPrograms(QStringLiteral("9"))).isEmpty());
  // The variant that keeps only recorded programmes must hold back as well.
  EXPECT_TRUE(await(repo->getPrograms(QStringLiteral("9"), true)).isEmpty());
  EXPECT_TRUE(await(repo->getDetails(ContentsType::movie, QStringLiteral("5"))).empty());
  EXPECT_TRUE(await(repo->getDetails(ContentsType::series, QStringLiteral("7"))).empty());
  GuideLoader loader(*repo);
  const auto loaded = await(loader.load(QStringLiteral("9")));
  // An empty guide is still an answer. The loader returns no value only for an answer that it
  // dropped, so callers can tell the two apart.
  ASSERT_TRUE(loaded.has_value());
  EXPECT_TRUE(loaded->isEmpty());
  // Leaves time for a request that might be sent late; without the pause the count could be read
  // too early and miss it.
  QTest::qWait(50);
  EXPECT_EQ(panel.requestCount(), 0);
}

TEST_F(ContentGuideTest, LoaderDropsTheGuidesOfChannelsTheUserMovedPast) {
  // Each channel has a listing with an id of its own, so the last check shows whose guide arrived.
  for (int channel = 1; channel <= 3; ++channel) {
    panel.setGuide(
        QString::number(channel),
        guideOf({listing(QStringLiteral("c%1").arg(channel), "2024-03-05 20:00:00", "2024-03-05 21:00:00")}));
  }
  // Loads every core, so that the order in which answers and worker threads finish varies from
  // round to round.
  BusyCores busy;
  GuideLoader loader(*repo);
  // The delay runs through 30, 40, 50 and 60 milliseconds as the round number changes, which
  // shifts the moment at which the held answers meet the newer one.
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    panel.clearRequests();
    // Channel 1's answer is held back; the user zaps on to 2, then to 3 before 2 answers.
    panel.stallFor(std::chrono::milliseconds(30 + 10 * (round % 4)), {}, 2);
    // Sized before the coroutines start, so each one writes to its own slot and the vector never
    // has to move.
    std::vector<std::optional<GuideResult>> results(3);
    int done = 0;
    // The channel is a by-value parameter and so lives in the coroutine itself, but the captures
    // live in this lambda and refer to locals. Lambda and locals must therefore stay alive until
    // all three have finished, which the wait below ensures.
    auto run = [&](int channel) -> QCoro::Task<> {
      results[size_t(channel - 1)] = co_await loader.load(QString::number(channel));
      ++done;
    };
    // A QCoro task starts at once and runs to its first suspension, so the three loads begin in
    // this order before any answer can be handled.
    run(1);
    run(2);
    run(3);
    ASSERT_TRUE(testutil::waitUntil([&] { return done == 3; }));
    // Moving on does not call back a request: all three go out, and only the results of the first
    // two are thrown away.
    EXPECT_EQ(panel.requestCount(), 3);
    EXPECT_FALSE(results[0].has_value()) << "a guide for a channel left behind is dropped";
    EXPECT_FALSE(results[1].has_value());
    ASSERT_TRUE(results[2].has_value());
    ASSERT_TRUE(results[2]->programs.has_value());
    EXPECT_EQ(ids(*results[2]->programs), QStringList{QStringLiteral("c3")});
  }

  // Moving to something without a guide drops what is still coming.
  panel.stallFor(std::chrono::milliseconds(50), {}, 1);
  // The outer optional says that the load has returned, the inner one whether it brought a guide.
  // A single one could not tell a dropped answer from one still pending.
  std::optional<std::optional<GuideResult>> late;
  auto ask = [&]() -> QCoro::Task<> { late = co_await loader.load(QStringLiteral("1")); };
  ask();
  // Makes the pending load out of date without starting another, so being dropped does not depend
  // on a newer request.
  loader.invalidate();
  ASSERT_TRUE(testutil::waitUntil([&] { return late.has_value(); }));
  EXPECT_FALSE(late->has_value());
}

TEST_F(ContentGuideTest, LoaderGoneBeforeTheAnswerGivesNothing) {
  panel.setGuide(QStringLiteral("1"), guideOf({listing("c1", "2024-03-05 20:00:00", "2024-03-05 21:00:00")}));
  panel.stallFor(std::chrono::milliseconds(50));
  // Kept on the heap so that the test can destroy it in the middle of a load. The repository stays
  // alive throughout.
  auto loader = std::make_unique<GuideLoader>(*repo);
  std::optional<std::optional<GuideResult>> result;
  auto ask = [&]() -> QCoro::Task<> { result = co_await loader->load(QStringLiteral("1")); };
  ask();
  // Runs before the event loop can deliver the answer. When the load resumes, its loader is gone,
  // so it must notice this without reading the loader's members, and still finish so that the
  // caller is not left waiting.
  loader.reset();
  ASSERT_TRUE(testutil::waitUntil([&] { return result.has_value(); }));
  EXPECT_FALSE(result->has_value());
}

TEST(DetailSummaryTest, ValuesOfTheInfoObject) {
  json::Parser parser;
  // Uses the parse result unchecked, so the text of every row has to be a valid JSON object.
  auto object = [&parser](const char* text) { return parser.parse(QByteArray(text))->toObject(); };
  struct Case {
    const char* name;
    const char* answer;
    ContentsType type;
    // The values are given in the order description, release year, duration, number of countries,
    // rating, genre and video codec.
    DetailSummary expected;
  };
  // Countries are counted by their commas: "France, Belgium" gives 2, and an empty or missing text
  // still gives 1 as long as there is an info object. Without that object every field stays empty,
  // the count too. Durations lose their seconds and leading zeros, so "01:45:00" reads 1hr 45min
  // and "2:05" reads 2hr 5min.
  const QList<Case> cases = {
      {"a full movie",
       R"({"info":{"description":"D","plot":"P","releasedate":"2019-05-01","duration":"01:45:00","country":"France, Belgium",)"
       R"("rating":7.5,"genre":"Drama","video":{"codec_name":"h264"}}})",
       ContentsType::movie,
       {"D", "2019", "1hr 45min", "2", "7.5", "Drama", "h264"}},
      {"plot when there is no description; series release key",
       R"({"info":{"plot":"P","releaseDate":"2021","releasedate":"1999-01-01"}})",
       ContentsType::series,
       {"P", "2021", "", "1", "", "", ""}},
      {"a movie does not read the series key",
       R"({"info":{"releaseDate":"2021-01-01"}})",
       ContentsType::movie,
       {"", "", "", "1", "", "", ""}},
      // A duration that does not read as hours and minutes shows nothing rather than a wrong value.
      {"a duration without a colon",
       R"({"info":{"duration":"90"}})",
       ContentsType::movie,
       {"", "", "", "1", "", "", ""}},
      {"a duration with words",
       R"({"info":{"duration":"1h:30m"}})",
       ContentsType::movie,
       {"", "", "", "1", "", "", ""}},
      {"a duration as a number", R"({"info":{"duration":5400}})", ContentsType::movie, {"", "", "", "1", "", "", ""}},
      {"hours and minutes only",
       R"({"info":{"duration":"2:05"}})",
       ContentsType::movie,
       {"", "", "2hr 5min", "1", "", "", ""}},
      {"one country, integer rating",
       R"({"info":{"country":"","rating":8}})",
       ContentsType::movie,
       {"", "", "", "1", "8", "", ""}},
      {"video that is not an object", R"({"info":{"video":[]}})", ContentsType::movie, {"", "", "", "1", "", "", ""}},
      {"no info", R"({"movie_data":{}})", ContentsType::movie, {}},
      {"info that is not an object", R"({"info":[]})", ContentsType::movie, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DetailSummary s = DetailSummary::fromDetails(object(c.answer), c.type);
    // Compared field by field, so that a failure names the field as well as the row.
    EXPECT_EQ(s.description, c.expected.description);
    EXPECT_EQ(s.releaseYear, c.expected.releaseYear);
    EXPECT_EQ(s.duration, c.expected.duration);
    EXPECT_EQ(s.countryCount, c.expected.countryCount);
    EXPECT_EQ(s.rating, c.expected.rating);
    EXPECT_EQ(s.genre, c.expected.genre);
    EXPECT_EQ(s.videoCodec, c.expected.videoCodec);
  }
  EXPECT_EQ(DetailSummary::fromDetails({}, ContentsType::movie).countryCount, QString())
      << "an empty answer shows nothing";
}
