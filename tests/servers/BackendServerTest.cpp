// The reference backend's device API over real HTTP, with the player's own scrambling: devices,
// playlists, the PIN, refusals that change nothing, oversized bodies and restarts.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpSocket>

#include "repositories/DataEncodeRepository.h"
#include "server/common/ServerOptions.h"
#include "servers/ServerTestSupport.h"
#include "support/TestUtil.h"

using namespace servertest;

namespace {

// The tests expect both addresses back from the server character for character, query string
// included, so they also show that "&" and "=" survive the scrambling and the JSON.
const QString kDemoUrl = QStringLiteral("http://127.0.0.1:8471/get.php?username=demo&password=x&type=m3u_plus");
const QString kStarterUrl = QStringLiteral("http://127.0.0.1:8471/get.php?username=m3u&password=y&type=m3u_plus");

// GoogleTest builds a new fixture object and runs SetUp() for each test, so every test starts with
// a backend of its own. The settings stay a member so that a test can change them and start
// another backend, or start one again with the same values.
class BackendServerTest : public ::testing::Test {
 protected:
  // The settings have to be filled in before startBackend(), which receives them; a later change
  // to m_settings takes effect in these tests only with another startBackend().
  void SetUp() override {
    m_settings.dataFolder = freshFolder(QStringLiteral("backend"));
    m_settings.latestVersion = QStringLiteral("1.2.0");
    m_settings.installerLink = QStringLiteral("http://127.0.0.1:8470/downloads/setup.exe");
    m_settings.demoPlaylistUrl = kDemoUrl;
    // One starter playlist plus the demo playlist gives a new device two entries. The size checks
    // below build on that: 2 for an untouched device, 3 after one playlist is added.
    m_settings.starterPlaylists = {{QStringLiteral("Demo M3U"), kStarterUrl}};
    m_backend = startBackend(m_settings);
  }

  // A failed request is recorded with EXPECT, since the ASSERT macros need a function returning
  // void. The test then goes on with an empty object, whose members read as empty strings and
  // arrays.
  QJsonObject authenticate(const QString& deviceId) {
    const HttpResponse r = postScrambled(m_backend.apiUrl() + "authenticate", authPayload(deviceId));
    EXPECT_TRUE(r.succeeded()) << r.status << " " << r.body.toStdString();
    return unscramble(r).value_or(QJsonObject());
  }

  // Playlist changes carry the device identifier and the MAC address together; the tests vary the
  // two separately to see which combination the server refuses.
  QJsonObject devicePayload(const QString& deviceId, const QString& mac) {
    QJsonObject p = authPayload(deviceId);
    p.insert("mac_address", mac);
    return p;
  }

  // An empty id asks for a new playlist, any other id for a change to an existing one. The raw
  // response is returned without a check, so the same helper serves the tests that expect a
  // refusal.
  HttpResponse editPlaylist(const QString& deviceId, const QString& mac, const QString& id, const QString& name,
                            const QString& url) {
    QJsonObject p = devicePayload(deviceId, mac);
    p.insert("playlist_id", id);
    p.insert("playlist_name", name);
    p.insert("playlist_url", url);
    p.insert("playlist_type", "general");
    // The player joins "http://.../api/" and "/playlists" as they stand.
    return postScrambled(m_backend.apiUrl() + "/playlists", p);
  }

  // The PIN update as the player sends it; an empty device identifier leaves app_device_id out.
  static QJsonObject pinPayload(const QString& deviceId, const QString& mac, const QString& pin) {
    // An empty MAC address is still sent, as an empty string, unlike an empty device identifier.
    QJsonObject p{{"mac_address", mac}, {"parent_control", pin}, {"app_type", "Windows"}, {"version", "1.0.0"}};
    if (!deviceId.isEmpty()) p.insert("app_device_id", QString::fromLatin1(deviceId.toUtf8().toBase64()));
    return p;
  }

  // Returns the response unchecked, as editPlaylist() does, because several callers expect 403,
  // 404 or 400.
  HttpResponse deletePlaylist(const QString& deviceId, const QString& mac, const QString& id) {
    QJsonObject p = devicePayload(deviceId, mac);
    p.insert("playlist_id", id);
    return postScrambled(m_backend.apiUrl() + "/playlists/delete", p);
  }

  BackendSettings m_settings;
  RunningBackend m_backend;
};

TEST_F(BackendServerTest, FirstAuthenticationCreatesTheDeviceWithItsDemoPlaylists) {
  const QJsonObject answer = authenticate("norvane_00:1A:2B:3C:4D:5E");
  // toString() gives an empty string for a JSON number, so this check and the parent_synced one
  // below also require that the values are sent as text.
  EXPECT_TRUE(QRegularExpression("^\\d{6}$").match(answer.value("device_key").toString()).hasMatch());
  EXPECT_TRUE(
      QRegularExpression("^([0-9A-F]{2}:){5}[0-9A-F]{2}$").match(answer.value("mac_address").toString()).hasMatch());
  EXPECT_EQ(answer.value("windows").toObject().value("version").toString(), "1.2.0");
  EXPECT_EQ(answer.value("windows").toObject().value("link").toString(), m_settings.installerLink);
  EXPECT_EQ(answer.value("parent_synced").toString(), "0");
  EXPECT_FALSE(answer.contains("tmdbKey")) << "no key configured, none sent";

  const QJsonArray urls = answer.value("urls").toArray();
  // Fatal on purpose: the checks below index the first two entries and would say nothing useful
  // about a shorter list.
  ASSERT_EQ(urls.size(), 2);
  const QJsonObject demo = urls[0].toObject();
  EXPECT_EQ(demo.value("id").toInteger(), 0);
  EXPECT_EQ(demo.value("url").toString(), kDemoUrl);
  EXPECT_EQ(demo.value("is_protected").toInteger(), 0);
  const QJsonObject starter = urls[1].toObject();
  // Id 0 belongs to the demo playlist, which clients may not edit or delete. A stored playlist
  // therefore needs some other id, or requests for it would be taken for the demo one.
  EXPECT_NE(starter.value("id").toInteger(), 0);
  EXPECT_EQ(starter.value("name").toString(), "Demo M3U");
  EXPECT_EQ(starter.value("url").toString(), kStarterUrl);

  // The same device again: same key, same address, same playlists. Another device: another address.
  const QJsonObject again = authenticate("norvane_00:1A:2B:3C:4D:5E");
  EXPECT_EQ(again.value("device_key"), answer.value("device_key"));
  EXPECT_EQ(again.value("mac_address"), answer.value("mac_address"));
  // Compares the whole arrays, so ids and order must be stable as well as names and addresses.
  EXPECT_EQ(again.value("urls"), answer.value("urls"));
  EXPECT_NE(authenticate("norvane_AA:BB:CC:DD:EE:FF").value("mac_address"), answer.value("mac_address"));
}

TEST_F(BackendServerTest, TmdbKeyIsSentOnlyWhenConfigured) {
  m_settings.tmdbKey = QStringLiteral("tmdb-demo-key");
  // The right side of the assignment below runs first, so the backend from SetUp() still exists
  // while the new one starts. A separate folder keeps the two from sharing a database.
  m_settings.dataFolder = freshFolder(QStringLiteral("backend-tmdb"));
  m_backend = startBackend(m_settings);
  EXPECT_EQ(authenticate("norvane_tmdb").value("tmdbKey").toString(), "tmdb-demo-key");
}

TEST_F(BackendServerTest, PlaylistsAreAddedEditedAndDeletedPerDevice) {
  const QString device = QStringLiteral("norvane_11:22:33:44:55:66");
  const QString mac = authenticate(device).value("mac_address").toString();

  const HttpResponse added =
      editPlaylist(device, mac, "", "My panel", "http://example.test:8080/get.php?username=a&password=b");
  ASSERT_TRUE(added.succeeded()) << added.body.toStdString();
  const QJsonObject playlist = added.jsonObject().value_or(QJsonObject());  // plain, not scrambled
  EXPECT_EQ(playlist.value("name").toString(), "My panel");
  EXPECT_EQ(playlist.value("is_protected").toInteger(), 0);
  // The answer holds the id as a number, while the edit and delete requests send it as text.
  const QString id = QString::number(playlist.value("id").toInteger());

  const HttpResponse edited = editPlaylist(device, mac, id, "Renamed", "https://example.test/list.m3u");
  ASSERT_TRUE(edited.succeeded());
  EXPECT_EQ(edited.jsonObject()->value("url").toString(), "https://example.test/list.m3u");
  // An edit keeps the id, so a client can go on using the one it was given when the playlist was
  // added.
  EXPECT_EQ(QString::number(edited.jsonObject()->value("id").toInteger()), id);

  // Demo, starter and the added playlist, in that order; the new one comes last.
  QJsonArray urls = authenticate(device).value("urls").toArray();
  ASSERT_EQ(urls.size(), 3);
  EXPECT_EQ(urls[2].toObject().value("name").toString(), "Renamed");

  // Another device cannot touch this playlist, not even with its own valid address.
  const QString other = QStringLiteral("norvane_other");
  const QString otherMac = authenticate(other).value("mac_address").toString();
  // The other device's own credentials are valid, so this is not the 403 of a wrong MAC address:
  // the id is simply not found among that device's playlists.
  EXPECT_EQ(deletePlaylist(other, otherMac, id).status, 404);
  EXPECT_EQ(editPlaylist(other, otherMac, id, "Stolen", "http://x.test/").status, 404);

  const HttpResponse deleted = deletePlaylist(device, mac, id);
  ASSERT_TRUE(deleted.succeeded());
  EXPECT_EQ(deleted.jsonObject()->value("status"), QJsonValue(true));
  // Back to the demo and starter playlists, so the delete removed just the one entry.
  EXPECT_EQ(authenticate(device).value("urls").toArray().size(), 2);
  EXPECT_EQ(deletePlaylist(device, mac, id).status, 404) << "already gone";
}

TEST_F(BackendServerTest, RefusedPlaylistChangesLeaveEverythingAsItWas) {
  const QString device = QStringLiteral("norvane_refusals");
  const QJsonObject first = authenticate(device);
  const QString mac = first.value("mac_address").toString();
  const QString starterId = QString::number(first.value("urls").toArray()[1].toObject().value("id").toInteger());
  // The locked playlist is written directly through the store, using the device's row; the last
  // argument, true, is what the answer later reports as is_protected 1.
  const auto row = m_backend.server->store().deviceById(device)->row;
  const auto protectedOne = m_backend.server->store().addPlaylist(row, "Locked", "http://locked.test/", true);
  ASSERT_TRUE(protectedOne);
  const QString lockedId = QString::number(protectedOne->id);

  // The call is stored as a function, so each request is sent inside the loop and not while the
  // table is built. The lambdas capture the locals by reference, which is fine as long as the
  // table is used within this test.
  struct Case {
    const char* what;
    std::function<HttpResponse()> call;
    int status;
  };
  // The statuses fall into three groups: 403 for a playlist that may not be changed or a MAC
  // address that does not match the device, 404 for an unknown device, and 400 for input that is
  // malformed. A name of blanks counts as empty, and the two ids containing SQL must be refused as
  // non-numeric.
  const std::vector<Case> cases = {
      {"edit the demo playlist", [&] { return editPlaylist(device, mac, "0", "X", "http://x.test/"); }, 403},
      {"delete the demo playlist", [&] { return deletePlaylist(device, mac, "0"); }, 403},
      {"edit a protected playlist", [&] { return editPlaylist(device, mac, lockedId, "X", "http://x.test/"); }, 403},
      {"wrong MAC address", [&] { return editPlaylist(device, "02:00:00:00:00:00", "", "X", "http://x.test/"); }, 403},
      {"wrong MAC address on delete", [&] { return deletePlaylist(device, "02:00:00:00:00:00", starterId); }, 403},
      {"unknown device", [&] { return editPlaylist("norvane_unknown", mac, "", "X", "http://x.test/"); }, 404},
      {"empty name", [&] { return editPlaylist(device, mac, "", "  ", "http://x.test/"); }, 400},
      {"not a web address", [&] { return editPlaylist(device, mac, "", "X", "ftp://x.test/list"); }, 400},
      {"address without host", [&] { return editPlaylist(device, mac, "", "X", "http://"); }, 400},
      {"id not a number", [&] { return editPlaylist(device, mac, "1 OR 1=1", "X", "http://x.test/"); }, 400},
      {"delete id not a number", [&] { return deletePlaylist(device, mac, "'; DROP TABLE playlists; --"); }, 400},
      {"name too long", [&] { return editPlaylist(device, mac, "", QString(300, 'n'), "http://x.test/"); }, 400},
  };
  for (const Case& c : cases) {
    const HttpResponse r = c.call();
    EXPECT_EQ(r.status, c.status) << c.what;
    // A refusal must not claim success in its body either. A body that is not a JSON object
    // becomes an empty one here and passes, since only the status code is fixed.
    EXPECT_NE(r.jsonObject().value_or(QJsonObject()).value("status"), QJsonValue(true)) << c.what;
  }
  // Reads the state back through the API after all the refusals: demo, starter and locked
  // playlist. A request that had slipped through would show as an extra, missing or renamed entry.
  const QJsonArray urls = authenticate(device).value("urls").toArray();
  ASSERT_EQ(urls.size(), 3);
  EXPECT_EQ(urls[1].toObject().value("id").toInteger(), starterId.toLongLong());
  EXPECT_EQ(urls[2].toObject().value("name").toString(), "Locked");
  EXPECT_EQ(urls[2].toObject().value("is_protected").toInteger(), 1);
}

TEST_F(BackendServerTest, PinUpdateIsStoredHashedAndMarksTheDeviceSynced) {
  const QString device = QStringLiteral("norvane_pin");
  const QString mac = authenticate(device).value("mac_address").toString();
  const QString other = QStringLiteral("norvane_pin_other");
  const QString otherMac = authenticate(other).value("mac_address").toString();
  // Passing {} as the device identifier makes pinPayload() leave app_device_id out, which is how
  // the case with the MAC address alone is formed.
  auto pin = [&](const QString& deviceId, const QString& address, const QString& code) {
    return postScrambled(m_backend.apiUrl() + "/parent-control/update", pinPayload(deviceId, address, code));
  };
  // Unlike the table of playlist refusals, this one holds finished responses: the requests are
  // sent in order while the array is being initialised, and the loop only compares statuses.
  struct Case {
    const char* what;
    HttpResponse response;
    int status;
  };
  // 400 means the PIN or one of the two identifiers is malformed or absent, 404 that no such
  // device exists, and 403 that the device and the MAC address are both real but do not belong
  // together. The last two cases try that mismatch from both sides.
  const Case refused[] = {
      {"a letter in the PIN", pin(device, mac, "12a4"), 400},
      {"five digits", pin(device, mac, "12345"), 400},
      {"three digits", pin(device, mac, "123"), 400},
      // The MAC address is on the player's screen: alone it changes nothing.
      {"the MAC address alone", pin({}, mac, "1234"), 400},
      {"no MAC address", pin(device, {}, "1234"), 400},
      {"a device that does not exist", pin("norvane_nobody", mac, "1234"), 404},
      {"this MAC address with another device", pin(other, mac, "1234"), 403},
      {"another MAC address with this device", pin(device, otherMac, "1234"), 403},
  };
  for (const Case& c : refused) EXPECT_EQ(c.response.status, c.status) << c.what;
  // Both devices are checked because the mismatched requests named one device and the other's
  // address; neither may have been marked.
  EXPECT_EQ(authenticate(device).value("parent_synced").toString(), "0");
  EXPECT_EQ(authenticate(other).value("parent_synced").toString(), "0");

  // The address is accepted in lower case although the server hands it out in upper case. The PIN
  // begins with 0 to show that it is handled as text: as a number it would shrink to 420.
  EXPECT_TRUE(pin(device, mac.toLower(), "0420").succeeded());
  EXPECT_EQ(authenticate(device).value("parent_synced").toString(), "1");
  const auto row = m_backend.server->store().deviceById(device)->row;
  EXPECT_TRUE(m_backend.server->store().pinMatches(row, "0420"));
  EXPECT_FALSE(m_backend.server->store().pinMatches(row, "0421"));

  // The PIN itself is not in the database file.
  m_backend.server->stop();
  QFile db(BackendServer::databasePath(m_settings.dataFolder));
  ASSERT_TRUE(db.open(QIODevice::ReadOnly));
  // SQLite in write-ahead mode can keep recent changes in the "-wal" file beside the database, so
  // both are searched. That file may not exist after the stop, so its open() is not asserted;
  // readAll() then yields nothing.
  QFile wal(BackendServer::databasePath(m_settings.dataFolder) + "-wal");
  wal.open(QIODevice::ReadOnly);
  EXPECT_FALSE((db.readAll() + wal.readAll()).contains("0420"));
}

TEST_F(BackendServerTest, MalformedRequestsAreRefusedAndCreateNothing) {
  // These bodies are deliberately broken, so they are posted raw and not through postScrambled(),
  // which would wrap them correctly.
  httplib::Client client("127.0.0.1", m_backend.port);
  const DataEncodeRepository codec;
  // Scrambles any JSON text and wraps it in a "data" member, so a case can get past the outer
  // checks and fail on the payload inside.
  auto scrambled = [&](const QByteArray& json) {
    return QJsonDocument(QJsonObject{{"data", codec.customEncode(QString::fromUtf8(json))}}).toJson().toStdString();
  };
  struct Case {
    const char* what;
    std::string body;
    int status;
  };
  // The first four cases fail before there is a payload to read. The last four are scrambled
  // properly and fail on the content: an array in place of an object, then a device identifier
  // that is undecodable, a number, or absent.
  const std::vector<Case> cases = {
      {"not JSON", "data=hello", 400},
      {"no data member", R"({"payload":"x"})", 400},
      {"data not text", R"({"data":42})", 400},
      {"data not scrambled", R"({"data":"plain text that is no payload"})", 400},
      {"payload not an object", scrambled(R"(["norvane_x","Windows","1.0.0","padding padding"])"), 400},
      {"device id not Base64", scrambled(R"({"app_device_id":"%%%not base64%%%","app_type":"Windows"})"), 400},
      {"device id not text", scrambled(R"({"app_device_id":12345678901234567890,"app_type":"Windows"})"), 400},
      {"device id missing", scrambled(R"({"app_type":"Windows","version":"1.0.0","x":"padding"})"), 400},
  };
  for (const Case& c : cases) {
    auto r = client.Post("/api/authenticate", c.body, "application/json");
    // The result is false when no answer came at all; dereferencing it below needs this check
    // first.
    ASSERT_TRUE(r) << c.what;
    EXPECT_EQ(r->status, c.status) << c.what;
  }
  EXPECT_FALSE(m_backend.server->store().deviceById("norvane_x"));

  // A body over the limit is refused before it is read, and nothing is created.
  QJsonObject big = authPayload("norvane_big");
  // 200 * 1024 is 204800 characters of padding. The rest is an ordinary authentication payload, so
  // the size is the only reason to refuse it.
  big.insert("padding", QString(200 * 1024, 'p'));
  auto r = client.Post("/api/authenticate", scrambled(QJsonDocument(big).toJson()), "application/json");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 413);
  EXPECT_FALSE(m_backend.server->store().deviceById("norvane_big"));

  auto wrongMethod = client.Get("/api/authenticate");
  ASSERT_TRUE(wrongMethod);
  // The path is served for POST only; a GET is answered as not found, not with 405.
  EXPECT_EQ(wrongMethod->status, 404);
}

TEST_F(BackendServerTest, StateSurvivesARestart) {
  const QString device = QStringLiteral("norvane_restart");
  const QJsonObject before = authenticate(device);
  const QString mac = before.value("mac_address").toString();
  ASSERT_TRUE(editPlaylist(device, mac, "", "Kept", "http://kept.test/list.m3u").succeeded());
  ASSERT_TRUE(
      postScrambled(m_backend.apiUrl() + "/parent-control/update", pinPayload(device, mac, "9876")).succeeded());

  m_backend.server.reset();  // stops and closes the database
  // The same settings mean the same data folder. The old backend has to be gone before this line,
  // because the assignment would otherwise start the new one while the old one still had the
  // database open.
  m_backend = startBackend(m_settings);
  const QJsonObject after = authenticate(device);
  EXPECT_EQ(after.value("device_key"), before.value("device_key"));
  EXPECT_EQ(after.value("mac_address"), before.value("mac_address"));
  EXPECT_EQ(after.value("parent_synced").toString(), "1");
  const QJsonArray urls = after.value("urls").toArray();
  ASSERT_EQ(urls.size(), 3);
  EXPECT_EQ(urls[2].toObject().value("name").toString(), "Kept");
}

// A scrambled POST sent from the loopback address `from` (127.0.0.2 is another client than
// 127.0.0.1 to the server): the answer's status line and headers, or nothing when there was none.
std::optional<QByteArray> postFrom(const QString& from, int port, const QByteArray& path, const QJsonObject& payload) {
  // The same scrambled "data" wrapper as other requests, built as bytes first because
  // Content-Length must count bytes.
  const QByteArray body =
      QJsonDocument(QJsonObject{{"data", DataEncodeRepository().customEncode(QString::fromUtf8(
                                             QJsonDocument(payload).toJson(QJsonDocument::Compact)))}})
          .toJson(QJsonDocument::Compact);
  QTcpSocket socket;
  // Binding before connecting fixes the source address, which is what the server counts by; the
  // port is left to the system. If the address cannot be bound, the caller gets nothing and its
  // ASSERT fails.
  if (!socket.bind(QHostAddress(from))) return std::nullopt;
  socket.connectToHost(QHostAddress::LocalHost, quint16(port));
  if (!socket.waitForConnected(10000)) return std::nullopt;
  // The request is written by hand, so the blank line after the headers and an exact
  // Content-Length matter: without them the server could not tell where the body starts and ends.
  socket.write("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
               "Connection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
  // The headers may arrive in several pieces, so reading goes on until the blank line that ends
  // them. Each wait lasts at most ten seconds, and a closed connection ends the loop too.
  QByteArray answer;
  while (!answer.contains("\r\n\r\n") && socket.waitForReadyRead(10000)) answer += socket.readAll();
  if (!answer.contains("\r\n\r\n")) return std::nullopt;
  // The cut falls before the blank line, so every header still has "\r\n" in front of it, which
  // the Retry-After pattern relies on.
  return answer.left(answer.indexOf("\r\n\r\n"));
}

// Authentications and PIN updates are counted per client address, each kind on its own: one
// address that used up its window is refused (and told how long to wait) while others are served.
class BackendRateLimitTest : public BackendServerTest {
 protected:
  // Small limits let the test use up a window in a handful of requests.
  static constexpr int kAuthentications = 4;
  static constexpr int kPinUpdates = 3;
  void SetUp() override {
    // The base class fills in the settings and starts a backend without these limits; it is
    // replaced below by one that has them, in a folder of its own since both exist for a moment.
    BackendServerTest::SetUp();
    m_settings.authenticationsPerWindow = kAuthentications;
    m_settings.pinUpdatesPerWindow = kPinUpdates;
    m_settings.dataFolder = freshFolder(QStringLiteral("backend-limits"));
    m_backend = startBackend(m_settings);
  }
};

TEST_F(BackendRateLimitTest, EachKindIsLimitedPerClientAddress) {
  const QString device = QStringLiteral("norvane_limits");
  const QJsonObject first = authenticate(device);
  const QString mac = first.value("mac_address").toString();
  ASSERT_FALSE(mac.isEmpty());
  // A malformed request counts like any other: a flood of them uses up the window too.
  EXPECT_EQ(postScrambled(m_backend.apiUrl() + "authenticate", QJsonObject{{"x", "not a device"}}).status, 400);
  // The first authentication and the malformed request used two of the four places; i = 2 and 3
  // use the rest, so the next request is the fifth and is refused.
  for (int i = 2; i < kAuthentications; ++i) EXPECT_TRUE(!authenticate(device).isEmpty()) << i;

  const HttpResponse refused = postScrambled(m_backend.apiUrl() + "authenticate", authPayload(device));
  EXPECT_EQ(refused.status, 429);
  EXPECT_FALSE(unscramble(refused)) << "no device key is handed out";
  EXPECT_FALSE(postScrambled(m_backend.apiUrl() + "authenticate", authPayload("norvane_new_after_limit")).succeeded());
  EXPECT_FALSE(m_backend.server->store().deviceById("norvane_new_after_limit")) << "nor a device created";

  // Another client address is served meanwhile, and told nothing of the first one's limit.
  const auto elsewhere = postFrom("127.0.0.2", m_backend.port, "/api/authenticate", authPayload(device));
  ASSERT_TRUE(elsewhere) << "no answer to 127.0.0.2";
  EXPECT_TRUE(elsewhere->startsWith("HTTP/1.1 200")) << elsewhere->toStdString();

  // PIN updates have a window of their own, not used up by the authentications.
  const auto pinUpdate = [&](const QString& code) {
    return postScrambled(m_backend.apiUrl() + "/parent-control/update", pinPayload(device, mac, code));
  };
  // The refused two-digit PIN counts as the first of three updates; the loop adds two accepted
  // ones and the window is used up.
  EXPECT_EQ(pinUpdate("12").status, 400);
  for (int i = 1; i < kPinUpdates; ++i) EXPECT_TRUE(pinUpdate("1111").succeeded()) << i;
  const auto limited =
      postFrom("127.0.0.1", m_backend.port, "/api/parent-control/update", pinPayload(device, mac, "2222"));
  ASSERT_TRUE(limited);
  EXPECT_TRUE(limited->startsWith("HTTP/1.1 429")) << limited->toStdString();
  const QRegularExpression retryHeader(QStringLiteral("\r\nRetry-After: (\\d+)"),
                                       QRegularExpression::CaseInsensitiveOption);
  // With no such header the captured text is empty and toInt() gives 0, so the check below fails
  // for a missing header as well as for a zero wait.
  const int retryAfter = retryHeader.match(QString::fromLatin1(*limited)).captured(1).toInt();
  EXPECT_GT(retryAfter, 0);
  EXPECT_LE(retryAfter, int(m_settings.requestWindow.count()));
  EXPECT_TRUE(m_backend.server->store().pinMatches(m_backend.server->store().deviceById(device)->row, "1111"))
      << "the refused update changed nothing";
  // The same device and MAC address as the refused update: the limit follows the client address,
  // not the device.
  const auto pinElsewhere =
      postFrom("127.0.0.2", m_backend.port, "/api/parent-control/update", pinPayload(device, mac, "3333"));
  ASSERT_TRUE(pinElsewhere);
  EXPECT_TRUE(pinElsewhere->startsWith("HTTP/1.1 200")) << pinElsewhere->toStdString();
}

// The limiter's window and its bounded table, on a clock the test moves.
TEST(ClientRateLimitTest, WindowsEndAndTheTableStaysBoundedWithoutFreeingLimitedAddresses) {
  using namespace std::chrono_literals;
  // Times are passed to admit() explicitly, so whole windows go by without any waiting.
  const auto t0 = ClientRateLimit::Clock::time_point() + 1h;
  // Three requests per window, windows of 60 seconds, and room for four addresses.
  ClientRateLimit limit({3, 60s, 4});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limit.admit("a", t0 + 1s * i).admitted) << i;
  const auto refused = limit.admit("a", t0 + 10s);
  EXPECT_FALSE(refused.admitted);
  // The window began with the first request at 0 s and ends at 60 s; at 10 s that leaves 50 s.
  EXPECT_EQ(refused.retryAfter, 50s);
  EXPECT_FALSE(limit.admit("a", t0 + 59s).admitted) << "refused requests do not move the window";
  // The end is exclusive: at exactly 60 s the old window is over, and this request is the first of
  // a new one.
  EXPECT_TRUE(limit.admit("a", t0 + 60s).admitted) << "a new window";

  // Three more addresses fill the table; a fifth takes the place of the oldest one below its limit.
  limit.admit("b", t0 + 61s);
  for (int i = 0; i < 3; ++i) limit.admit("c", t0 + 62s);  // at its limit
  limit.admit("d", t0 + 63s);
  EXPECT_EQ(limit.size(), 4u);
  // The table holds a (60 s), b (61 s), c (62 s, at its limit) and d (63 s). The place of a goes
  // to e, as a is the oldest with requests left.
  EXPECT_TRUE(limit.admit("e", t0 + 64s).admitted);
  EXPECT_EQ(limit.size(), 4u);
  EXPECT_FALSE(limit.admit("c", t0 + 65s).admitted) << "a limited address is never dropped for room";

  // Every place held by a limited address: a new one is refused, not let through uncounted.
  for (const char* address : {"b", "d", "e"}) {
    // b, d and e each had one request counted, so two of these three are admitted and the third is
    // refused; with c, all four places are now at their limit.
    for (int i = 0; i < 3; ++i) limit.admit(address, t0 + 70s);
  }
  const auto full = limit.admit("f", t0 + 71s);
  EXPECT_FALSE(full.admitted);
  EXPECT_EQ(full.retryAfter, 50s) << "until the first of their windows ends (b's, begun at 61 s)";
  // b's window runs from 61 s to 121 s, so at 120 s there is still no place to give; one second
  // later there is.
  EXPECT_FALSE(limit.admit("f", t0 + 120s).admitted);
  EXPECT_TRUE(limit.admit("f", t0 + 121s).admitted);
}

TEST(ServerOptionsTest, FlagsOverrideTheConfigFileAndMistakesAreReported) {
  const QString dir = freshFolder(QStringLiteral("options"));
  QFile file(dir + "/backend.conf");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Covers a comment, an empty line, spaces around "=" and a name given twice.
  file.write("# comment\nport = 9000\nstarter-playlist = A|http://a.test/\n\nstarter-playlist = B|http://b.test/\n");
  file.close();
  // Shows the three forms a flag can take: the value as the next argument, the value after "=",
  // and no value at all, which reads as "1".
  const auto options = ServerOptions::parse(
      {"--config", file.fileName(), "--port=9100", "--starter-playlist", "C|http://c.test/", "--help"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->value("port"), "9100");
  // A repeated option collects its values, file first and then flags, whereas value() above gives
  // the flag's 9100 over the file's 9000.
  EXPECT_EQ(options->values("starter-playlist"),
            (QStringList{"A|http://a.test/", "B|http://b.test/", "C|http://c.test/"}));
  EXPECT_EQ(options->value("help"), "1");
  EXPECT_EQ(options->integer("port", 1), 9100);
  EXPECT_EQ(options->integer("missing", 7), 7);
  // The argument lists the known names. "config" is not among them and is still not reported, as
  // parse() handles it itself.
  EXPECT_EQ(options->unknown({"port", "starter-playlist"}), QStringList{"help"});

  QString error;
  EXPECT_FALSE(ServerOptions::parse({"stray"}, &error));
  EXPECT_FALSE(ServerOptions::parse({"--config", dir + "/missing.conf"}, &error));
  EXPECT_TRUE(error.contains("missing.conf"));
  // The fallback is for a missing option only: text that is not a number does not quietly become
  // 1.
  EXPECT_FALSE(ServerOptions::parse({"--port", "abc"})->integer("port", 1));
}

}  // namespace
