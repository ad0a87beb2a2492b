/*
 * Drives PlaylistRepository over HTTP against an in-process backend and panel, and calls its two
 * static helpers directly. A typical test sets an answer or a fault on a server, runs the
 * repository coroutine to its end, then checks both the parsed result and the requests the server
 * recorded. The application globals supply the address and the identity values sent to the
 * backend, so the fixture fills them before a test and puts them back afterwards. Servers keep
 * their answers and recorded requests between calls within a test, which is why loops reset them
 * before each case.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <limits>

#include "TestServers.h"
#include "TestUtil.h"
#include "platform/json/JsonParser.h"
#include "repositories/DataEncodeRepository.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"

using namespace std::chrono_literals;
using testutil::BackendTestServer;
using testutil::PanelTestServer;
using testutil::TestServer;

namespace {

// The backend calls against the in-process backend, with the values start-up and authentication set.
class RemotePlaylistRepositoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The whole struct is copied before the first change, so TearDown can undo everything,
    // including the tests that clear apiUrl or point it at a closed port. Without this, later
    // tests in the same process would inherit those values.
    m_saved = globals();
    globals().apiUrl = m_backend.apiUrl();
    globals().platformName = QStringLiteral("Windows");
    globals().appVersion = QStringLiteral("1.2.3");
    // The expected payloads contain the Base64 form of exactly this text, so a change here must
    // also be made in kDeviceIdBase64 and in the JSON literals below.
    globals().deviceId = QStringLiteral("norvane_00:1A:2B:3C:4D:5E");
    // Deliberately different from the address inside deviceId: a payload that mixed up the two
    // values would fail the comparisons.
    globals().macAddress = QStringLiteral("3A:7F:12:C4:9B:01");
  }
  void TearDown() override { globals() = m_saved; }

  // Waits for the coroutine and hands back its result, so tests read as straight-line code. The
  // task is moved because a QCoro task cannot be copied.
  template <typename T>
  T run(QCoro::Task<T> task) {
    return testutil::await(std::move(task));
  }

  BackendTestServer m_backend;
  PanelTestServer m_panel;
  AppGlobals m_saved;
  // The order of declaration matters from here on: m_util is built from m_storage, and m_repo from
  // all three objects above it. Being last, m_repo is also destroyed first.
  StorageRepository m_storage;
  UtilRepository m_util{m_storage};
  DataEncodeRepository m_encoder;
  // Short time-outs so that a stalled server is given up quickly.
  PlaylistRepository m_repo{m_storage, m_util, m_encoder, HttpTimeouts::uniform(1500ms)};
};

// Base64 of the fixture's deviceId, the form in which payloads carry it as app_device_id.
const QString kDeviceIdBase64 = QStringLiteral("bm9ydmFuZV8wMDoxQToyQjozQzo0RDo1RQ==");

// Text that does not parse gives an empty object, not an error, so a typing mistake in a literal
// shows up only as a failed expectation later.
QJsonObject object(const char* json) {
  return QJsonDocument::fromJson(json).object();
}

}  // namespace

TEST_F(RemotePlaylistRepositoryTest, AuthenticateSendsTheScrambledPayloadAndReadsTheAnswer) {
  // The numbers are intentional: device_key, parent_synced and the playlist id arrive as JSON
  // numbers and must come out as text, 482913 as "482913" and 0 as "0". The unknown key "other"
  // must do no harm.
  m_backend.setAuthenticateAnswer(object(R"({
      "device_key": 482913, "mac_address": "3A:7F:12:C4:9B:01", "tmdbKey": "k-123",
      "windows": {"version": "1.3.0", "link": "http://127.0.0.1/setup.exe"},
      "parent_synced": 0,
      "urls": [{"id": 7, "name": "Home", "url": "http://panel.test/get.php?username=a&password=b", "is_protected": 1}],
      "other": "ignored"})"));

  const auto answer = run(m_repo.authenticate());
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->deviceKey, QStringLiteral("482913"));
  EXPECT_EQ(answer->macAddress, QStringLiteral("3A:7F:12:C4:9B:01"));
  EXPECT_EQ(answer->tmdbKey, QStringLiteral("k-123"));
  EXPECT_EQ(answer->latestVersion, QStringLiteral("1.3.0"));
  EXPECT_EQ(answer->updateLink, QStringLiteral("http://127.0.0.1/setup.exe"));
  EXPECT_EQ(answer->parentSynced, QStringLiteral("0"));
  // These have to be ASSERTs: the lines below dereference the optional and take the first element
  // of the array.
  ASSERT_TRUE(answer->urls.has_value());
  ASSERT_TRUE(answer->urls->isArray());
  const auto playlist = PlayListModel::fromJson(answer->urls->toArray().front().toObject());
  ASSERT_TRUE(playlist);
  EXPECT_EQ(playlist->id, QStringLiteral("7"));
  EXPECT_TRUE(playlist->isProtected);

  // The server's record shows what really went over the wire. Exactly one request also means that
  // a successful call is not repeated.
  const auto requests = m_backend.requests();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].method, QStringLiteral("POST"));
  EXPECT_EQ(requests[0].path, QStringLiteral("/api/authenticate"));  // appended without a slash
  const auto outer = requests[0].jsonBody();
  ASSERT_TRUE(outer.has_value());
  // The readable fields must not appear beside the scrambled text: the outer object has the single
  // key "data", and all else is inside it.
  EXPECT_EQ(outer->keys(), QStringList{QStringLiteral("data")});
  EXPECT_EQ(BackendTestServer::decodedPayload(requests[0]),
            object(R"({"app_device_id":"bm9ydmFuZV8wMDoxQToyQjozQzo0RDo1RQ==",
                                                                        "app_type":"Windows","version":"1.2.3"})"));
  // The comparison above spells the Base64 text out; this line ties it to kDeviceIdBase64, which
  // the playlist tests use for their expected payloads.
  EXPECT_EQ(BackendTestServer::decodedPayload(requests[0])->value(QStringLiteral("app_device_id")), kDeviceIdBase64);
}

// A missing key and an explicit null must give the same result: empty text for the key and
// version, "0" for parentSynced, and no value for tmdbKey and urls.
TEST_F(RemotePlaylistRepositoryTest, AuthenticateAnswerDefaults) {
  struct Case {
    const char* name;
    const char* answer;
    QString deviceKey, latestVersion, parentSynced;
    // Whether the optional holds a value, not what it holds: an empty urls array and an empty
    // tmdbKey both count as present.
    bool tmdbKey, urls;
  };
  const QList<Case> cases = {
      {"empty answer", "{}", "", "", "0", false, false},
      {"nulls", R"({"device_key":null,"tmdbKey":null,"windows":null,"urls":null,"parent_synced":null})", "", "", "0",
       false, false},
      {"windows without link", R"({"windows":{"version":"2.0"},"parent_synced":"1","urls":[]})", "", "2.0", "1", false,
       true},
      {"empty tmdb key still counts", R"({"tmdbKey":"","device_key":""})", "", "", "0", true, false},
  };
  for (const Case& c : cases) {
    m_backend.setAuthenticateAnswer(object(c.answer));
    const auto answer = run(m_repo.authenticate());
    ASSERT_TRUE(answer.has_value()) << c.name;
    EXPECT_EQ(answer->deviceKey, c.deviceKey) << c.name;
    // No row sends mac_address or a link, so both stay empty throughout, even where "windows" is
    // present with only a version. A null QString compares equal to an empty one.
    EXPECT_EQ(answer->macAddress, QString()) << c.name;
    EXPECT_EQ(answer->latestVersion, c.latestVersion) << c.name;
    EXPECT_EQ(answer->updateLink, QString()) << c.name;
    EXPECT_EQ(answer->parentSynced, c.parentSynced) << c.name;
    EXPECT_EQ(answer->tmdbKey.has_value(), c.tmdbKey) << c.name;
    EXPECT_EQ(answer->urls.has_value(), c.urls) << c.name;
  }
}

// Transport faults, malformed bodies and a missing address all end in the same empty optional; the
// caller gets no partly filled answer.
TEST_F(RemotePlaylistRepositoryTest, AuthenticateFailuresAreNothing) {
  // Scrambles the array case's text properly, so that case is refused for what it decodes to and
  // not for its encoding.
  const DataEncodeRepository encoder;
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  // The stall of 3000 ms is twice the repository's 1500 ms time-out, so the client gives up first.
  // The server faults are armed for one request only, so that a case uses up its own fault and the
  // next one starts without it.
  const QList<Case> cases = {
      {"server error", [&] { m_backend.failWith(500, {}, 1); }},
      {"garbage", [&] { m_backend.answerGarbage({}, 1); }},
      {"held past the time-out", [&] { m_backend.stallFor(3000ms, {}, 1); }},
      {"no data", [&] { m_backend.setAuthenticateRawBody(R"({"status":false})"); }},
      {"data null", [&] { m_backend.setAuthenticateRawBody(R"({"data":null})"); }},
      {"data not a string", [&] { m_backend.setAuthenticateRawBody(R"({"data":{"device_key":"1"}})"); }},
      {"data not scrambled", [&] { m_backend.setAuthenticateRawBody(R"({"data":"eyJkZXZpY2Vfa2V5IjoiMSJ9"})"); }},
      {"decodes to an array",
       [&] {
         // Envelope and scrambling are both valid here. The decoded JSON is an array whose
         // elements hold familiar keys, and these must not be picked out of it.
         m_backend.setAuthenticateRawBody(
             R"({"data":")" + encoder.customEncode(QStringLiteral(R"([{"device_key":"1"},{"urls":[]}])")).toUtf8() +
             "\"}");
       }},
      {"answer is an array", [&] { m_backend.setAuthenticateRawBody("[]"); }},
      {"no backend configured", [&] { globals().apiUrl.clear(); }},
      {"backend unreachable", [&] { globals().apiUrl = TestServer::closedUrl() + QStringLiteral("/api/"); }},
  };
  for (const Case& c : cases) {
    // Address and answer are reset before arrange() because some cases replace the body and others
    // change apiUrl. Done after it, the reset would wipe out the very condition under test.
    globals().apiUrl = m_backend.apiUrl();
    m_backend.setAuthenticateAnswer(BackendTestServer::sampleAnswer({}));
    c.arrange();
    EXPECT_FALSE(run(m_repo.authenticate()).has_value()) << c.name;
  }
  // The sample answer itself is accepted (the cases above fail for their own reason).
  globals().apiUrl = m_backend.apiUrl();
  m_backend.setAuthenticateAnswer(BackendTestServer::sampleAnswer({}));
  EXPECT_TRUE(run(m_repo.authenticate()).has_value());
}

// "urls" keeps the values as they were written: an id sent as 7.0 stays a real, so its text form is "7.0".
TEST_F(RemotePlaylistRepositoryTest, AuthenticateKeepsPlaylistValuesAsWritten) {
  const QString answer = QStringLiteral(R"({"urls":[{"id":7.0,"name":"A","url":"http://a.test/x.m3u"}]})");
  // The body is written by hand because setAuthenticateAnswer takes a QJsonObject, which does not
  // keep 7.0 apart from 7; the difference would be lost before the repository saw it.
  m_backend.setAuthenticateRawBody(R"({"data":")" + DataEncodeRepository().customEncode(answer).toUtf8() + "\"}");
  const auto decoded = run(m_repo.authenticate());
  ASSERT_TRUE(decoded && decoded->urls);
  EXPECT_EQ(json::toJsonText(*decoded->urls), QByteArray(R"([{"id":7.0,"name":"A","url":"http://a.test/x.m3u"}])"));
  // Compare the first test, where an id sent as 7 reads "7". The written form of the number
  // decides the playlist's id text.
  EXPECT_EQ(PlayListModel::fromJson(decoded->urls->toArray().front().toObject())->id, QStringLiteral("7.0"));
}

TEST_F(RemotePlaylistRepositoryTest, UpdatePin) {
  EXPECT_TRUE(run(m_repo.updatePin(QStringLiteral("4826"))));
  const auto requests = m_backend.requests();
  ASSERT_EQ(requests.size(), 1);
  // The double slash is expected: apiUrl already ends in a slash and this route brings one of its
  // own, whereas "authenticate" is appended bare.
  EXPECT_EQ(requests[0].path, QStringLiteral("/api//parent-control/update"));
  EXPECT_EQ(BackendTestServer::decodedPayload(requests[0]),
            object(R"({"app_device_id":"bm9ydmFuZV8wMDoxQToyQjozQzo0RDo1RQ==","mac_address":"3A:7F:12:C4:9B:01",
                 "parent_control":"4826","app_type":"Windows","version":"1.2.3"})"));

  // The 404 covers one request, so the last failure below comes from the closed address alone.
  m_backend.failWith(404, {}, 1);
  EXPECT_FALSE(run(m_repo.updatePin(QStringLiteral("4826"))));
  globals().apiUrl = TestServer::closedUrl() + QStringLiteral("/");
  EXPECT_FALSE(run(m_repo.updatePin(QStringLiteral("4826"))));
}

// An empty id adds a playlist and a filled one edits it. Both go to the same route with the same
// set of fields.
TEST_F(RemotePlaylistRepositoryTest, EditPlaylistPayloadAndAnswer) {
  struct Case {
    QString id, url, sentUrl;
  };
  const QList<Case> cases = {
      {"", "panel.test:8080/get.php?username=a&password=b", "http://panel.test:8080/get.php?username=a&password=b"},
      {"", "https://lists.test/tv.m3u", "https://lists.test/tv.m3u"},
      {"7", "http://lists.test/tv.m3u", "http://lists.test/tv.m3u"},
      // "http://" anywhere in the address counts.
      {"7", "proxy.test/?u=http://lists.test/a", "proxy.test/?u=http://lists.test/a"},
  };
  for (const Case& c : cases) {
    // payloadsTo() looks at all recorded requests, so without clearing them the check for exactly
    // one payload would fail from the second row on.
    m_backend.clearRequests();
    // With no fixed answer set, the server builds its reply from the request, which is why the
    // address, title and id can be compared with what was sent.
    m_backend.setPlaylistAnswer(std::nullopt);
    const PlayListPtr playlist = run(m_repo.requestEditPlaylist(c.id, QStringLiteral("Living room"), c.url));
    ASSERT_TRUE(playlist) << c.url.toStdString();
    EXPECT_EQ(playlist->url, c.sentUrl);
    EXPECT_EQ(playlist->title, QStringLiteral("Living room"));
    // Added: the backend gives the id; edited: the same id comes back.
    if (c.id.isEmpty()) {
      EXPECT_FALSE(playlist->id.isEmpty());
    } else {
      EXPECT_EQ(playlist->id, c.id);
    }
    const auto payloads = m_backend.payloadsTo(QStringLiteral("/playlists"));
    ASSERT_EQ(payloads.size(), 1);
    // Whole objects are compared, so an extra or dropped field fails as well as a wrong value.
    // When adding, playlist_id is still sent, as an empty string.
    EXPECT_EQ(payloads[0], QJsonObject({{"app_device_id", kDeviceIdBase64},
                                        {"playlist_id", c.id},
                                        {"playlist_name", "Living room"},
                                        {"playlist_url", c.sentUrl},
                                        {"playlist_type", "general"},
                                        {"app_type", "Windows"},
                                        {"version", "1.2.3"},
                                        {"mac_address", "3A:7F:12:C4:9B:01"}}));
    EXPECT_EQ(m_backend.requests().first().path, QStringLiteral("/api//playlists"));
  }

  // The answer is plain JSON; a protected playlist and a missing name are read as such.
  m_backend.setPlaylistAnswer(object(R"({"id":"12","url":"http://x.test/a.m3u","is_protected":"1"})"));
  // The result comes from the answer, not from the arguments: the name "n" is requested, but the
  // answer has no name, so the title is "Unknown". Here is_protected is the text "1"; the first
  // test sends the number 1.
  const PlayListPtr read =
      run(m_repo.requestEditPlaylist(QStringLiteral("12"), QStringLiteral("n"), QStringLiteral("x")));
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->isProtected);
  EXPECT_EQ(read->title, QStringLiteral("Unknown"));

  // An answer without an address, a failing backend or garbage give no playlist.
  m_backend.setPlaylistAnswer(object(R"({"id":"12","name":"n"})"));
  EXPECT_FALSE(run(m_repo.requestEditPlaylist({}, QStringLiteral("n"), QStringLiteral("x"))));
  // Brings back the usable reply first, so the two failures below are due to the armed fault and
  // not to the missing address.
  m_backend.setPlaylistAnswer(std::nullopt);
  m_backend.failWith(500, {}, 1);
  EXPECT_FALSE(run(m_repo.requestEditPlaylist({}, QStringLiteral("n"), QStringLiteral("x"))));
  m_backend.answerGarbage({}, 1);
  EXPECT_FALSE(run(m_repo.requestEditPlaylist({}, QStringLiteral("n"), QStringLiteral("x"))));
}

// An HTTP success is not enough for a deletion to count; the answer's status must be the boolean
// true.
TEST_F(RemotePlaylistRepositoryTest, DeletePlaylistNeedsStatusTrue) {
  EXPECT_TRUE(run(m_repo.requestDeletePlaylist(QStringLiteral("7"))));
  const auto payloads = m_backend.payloadsTo(QStringLiteral("/playlists/delete"));
  ASSERT_EQ(payloads.size(), 1);
  EXPECT_EQ(payloads[0], QJsonObject({{"app_device_id", kDeviceIdBase64},
                                      {"app_type", "Windows"},
                                      {"version", "1.2.3"},
                                      {"mac_address", "3A:7F:12:C4:9B:01"},
                                      {"playlist_id", "7"}}));
  EXPECT_EQ(m_backend.requests().first().path, QStringLiteral("/api//playlists/delete"));

  // Near misses that a loose conversion might accept: the text "true" and the number 1 are refused
  // just like false and null.
  for (const QJsonValue& status :
       {QJsonValue(false), QJsonValue(QStringLiteral("true")), QJsonValue(1), QJsonValue()}) {
    m_backend.setDeleteStatus(status);
    EXPECT_FALSE(run(m_repo.requestDeletePlaylist(QStringLiteral("7"))));
  }
  // With the status acceptable again, the 500 is the only reason left for the refusal.
  m_backend.setDeleteStatus(true);
  m_backend.failWith(500, {}, 1);
  EXPECT_FALSE(run(m_repo.requestDeletePlaylist(QStringLiteral("7"))));
}

TEST_F(RemotePlaylistRepositoryTest, PanelLoginReadsClockAndExpiry) {
  // The panel's wall clock is one hour behind the true time.
  const QDateTime wall(QDate(2024, 3, 5), QTime(20, 0), Qt::UTC);
  // The offset is timestamp_now minus time_now in seconds. The timestamp is set 3600 beyond the
  // wall clock, so a panel running an hour slow gives +3600.
  m_panel.setClock(QStringLiteral("2024-03-05 20:00:00"), wall.toSecsSinceEpoch() + 3600);
  auto login = run(m_repo.requestPanelLogin(m_panel.playerApiUrl()));
  ASSERT_TRUE(login.has_value());
  EXPECT_EQ(login->timeOffset, 3600);
  EXPECT_EQ(login->expDate, QStringLiteral("1767225600"));
  const auto request = m_panel.requests().last();
  EXPECT_EQ(request.path, QStringLiteral("/player_api.php"));
  EXPECT_EQ(request.queryValue(QStringLiteral("username")), QStringLiteral("user"));
  // A login is the player_api.php request without an action; with an action the panel serves lists
  // or details instead.
  EXPECT_FALSE(request.query.hasQueryItem(QStringLiteral("action")));

  // timestamp_now as digits, exp_date as a number or null.
  m_panel.setClock(QStringLiteral("2024-03-05 20:00:00"), QString::number(wall.toSecsSinceEpoch() - 120));
  // Sent as a number, the expiry must give the same text as the panel's default did above.
  m_panel.setExpDate(1767225600);
  login = run(m_repo.requestPanelLogin(m_panel.playerApiUrl()));
  ASSERT_TRUE(login.has_value());
  EXPECT_EQ(login->timeOffset, -120);
  EXPECT_EQ(login->expDate, QStringLiteral("1767225600"));
  // An account without an expiry date still logs in; only expDate is left without a value.
  m_panel.setExpDate(QJsonValue::Null);
  login = run(m_repo.requestPanelLogin(m_panel.playerApiUrl()));
  ASSERT_TRUE(login.has_value());
  EXPECT_FALSE(login->expDate.has_value());

  // A panel in a sub-folder is reached with two slashes before player_api.php.
  EXPECT_TRUE(run(m_repo.requestPanelLogin(m_panel.baseUrl() +
                                           QStringLiteral("/portal//player_api.php?username=user&password=pass"))));
  EXPECT_EQ(m_panel.requests().last().path, QStringLiteral("/portal//player_api.php"));
}

TEST_F(RemotePlaylistRepositoryTest, PanelLoginFailures) {
  struct Case {
    const char* name;
    // Without a value the panel answers by itself, checking the credentials in the address, which
    // the wrong-password row depends on.
    std::optional<QByteArray> loginAnswer;
    QString url;
  };
  // Rows that supply an answer of their own use this working address, so only the content of the
  // answer can make them fail.
  const QString good = m_panel.playerApiUrl();
  const QList<Case> cases = {
      {"wrong password", std::nullopt, m_panel.baseUrl() + QStringLiteral("/player_api.php?username=user&password=x")},
      {"plain M3U address", std::nullopt,
       TestServer::closedUrl() + QStringLiteral("/tv.m3u/player_api.php?username=&password=")},
      {"user_info without server_info", R"({"user_info":{"auth":1}})", good},
      {"server_info null", R"({"user_info":{"auth":1},"server_info":null})", good},
      {"user_info null", R"({"user_info":null,"server_info":{"time_now":"2024-03-05 20:00:00","timestamp_now":1}})",
       good},
      {"unreadable time_now", R"({"user_info":{},"server_info":{"time_now":"yesterday","timestamp_now":1709665200}})",
       good},
      {"missing timestamp_now", R"({"user_info":{},"server_info":{"time_now":"2024-03-05 20:00:00"}})", good},
      {"unreadable timestamp_now",
       R"({"user_info":{},"server_info":{"time_now":"2024-03-05 20:00:00","timestamp_now":"soon"}})", good},
      {"JSON text instead of an object", R"("{\"user_info\":{},\"server_info\":{}}")", good},
      {"an M3U text", "#EXTM3U\n#EXTINF:-1,One\nhttp://x/1.ts\n", good},
  };
  for (const Case& c : cases) {
    m_panel.setLoginAnswer(c.loginAnswer);
    EXPECT_FALSE(run(m_repo.requestPanelLogin(c.url)).has_value()) << c.name;
  }
  // Restores the panel's own login, so that the two faults below are the sole cause of failure.
  m_panel.setLoginAnswer(std::nullopt);
  m_panel.failWith(500, {}, 1);
  EXPECT_FALSE(run(m_repo.requestPanelLogin(good)).has_value());
  m_panel.answerGarbage({}, 1);
  EXPECT_FALSE(run(m_repo.requestPanelLogin(good)).has_value());
  // Shows that the address works and that both one-time faults are used up.
  EXPECT_TRUE(run(m_repo.requestPanelLogin(good)).has_value());
}

// Runs without the fixture because panelTimeOffset is static and needs neither server nor globals.
// Both the conversion to 64 bits and the subtraction have to be checked for range.
TEST(RemotePlaylistRepository, PanelClockOutsideWholeSecondsFailsTheLogin) {
  const QString wall = QStringLiteral("2024-03-05 20:00:00");
  const qint64 wallSeconds = QDateTime::fromString(wall, QStringLiteral("yyyy-MM-dd HH:mm:ss")).toSecsSinceEpoch();
  const qint64 max = std::numeric_limits<qint64>::max();
  const qint64 min = std::numeric_limits<qint64>::min();
  struct Case {
    const char* what;
    QString timeNow;
    json::Value timestamp;
    // No value stands for a timestamp or a difference that does not fit into qint64.
    std::optional<qint64> offset;
  };
  // Reals near the limit are 1024 apart, so the largest one below 2 to the 63rd is
  // 9223372036854774784, which still fits. The maximum of qint64 itself rounds up to 2 to the 63rd
  // as a real, so a plain comparison with it would let that value through. The extreme integers
  // fit on their own but overflow in the subtraction: the minimum less a positive clock, or the
  // maximum less a negative one.
  const Case cases[] = {
      {"a real too large for 64 bits", wall, json::Value(1e300), std::nullopt},
      {"2 to the 63rd as a real", wall, json::Value(9223372036854775808.0), std::nullopt},
      {"a real too small for 64 bits", wall, json::Value(-1e19), std::nullopt},
      {"the largest real below 2 to the 63rd", wall, json::Value(9223372036854774784.0),
       qint64(9223372036854774784LL) - wallSeconds},
      {"minus 2 to the 63rd as a real, less the clock", wall, json::Value(-9223372036854775808.0), std::nullopt},
      {"the largest integer less a clock before 1970", QStringLiteral("1900-01-01 00:00:00"), json::Value(max),
       std::nullopt},
      {"the smallest integer less a clock after 1970", wall, json::Value(min), std::nullopt},
      {"digits of the smallest integer", wall, json::Value(QString::number(min)), std::nullopt},
      {"an integer beyond 64 bits", wall, json::Value::unsignedInteger(quint64(max) + 1), std::nullopt},
      {"a whole real", wall, json::Value(double(wallSeconds + 60)), 60},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaylistRepository::panelTimeOffset(c.timeNow, &c.timestamp), c.offset) << c.what;
  }
}

TEST(RemotePlaylistRepository, UpdateAvailableComparesDigits) {
  struct Case {
    const char* latest;
    const char* app;
    bool available;
  };
  // The expected results follow from reading the digits without the dots as one number: "1.10.0"
  // is 1100 against 199, but "2.0" is 20 against 199 and so not newer. A latest version without
  // digits never offers an update here, while an app version of "null" ranks below 1.2.3.
  for (const Case& c : {Case{"1.10.0", "1.9.9", true}, Case{"2.0", "1.9.9", false}, Case{"1.2.4", "1.2.3", true},
                        Case{"1.2.3", "1.2.3", false}, Case{"", "1.2.3", false}, Case{"1.0.0", "1.2.3", false},
                        Case{"1.2.3", "null", true}, Case{"beta", "1.2.3", false}}) {
    EXPECT_EQ(PlaylistRepository::isUpdateAvailable(QString::fromLatin1(c.latest), QString::fromLatin1(c.app)),
              c.available)
        << c.latest << " vs " << c.app;
  }
}
