// Device authentication, the offline fall-back, playlist selection with the panel login, and the
// playlist editing flows, against the in-process backend and panel on loopback and real stores.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "AppTestEnv.h"
#include "RecordingContext.h"
#include "repositories/PlaylistRepository.h"
#include "shared/utils/AppConstants.h"
#include "support/TestServers.h"

using apptest::RecordingContext;
using testutil::BackendTestServer;
using testutil::PanelTestServer;

namespace {

// Runs PlaylistRepository through start-up, selection, panel login and editing, and checks what it
// leaves behind in three places: the global settings, the stored core data and a recording
// context. The fixture points the global API address at a backend on loopback. A test prepares the
// server answers or stored values, awaits a repository call, then reads the results. The home page
// arrives after load() has finished, so the tests that expect it poll for it after the await.
QJsonObject playlistJson(const QJsonValue& id, const QString& name, const QString& url) {
  return QJsonObject{{QStringLiteral("id"), id},
                     {QStringLiteral("name"), name},
                     {QStringLiteral("url"), url},
                     {QStringLiteral("is_protected"), 0}};
}

// The default address is for tests where the content of a playlist does not matter. The title
// repeats the id, so a later rename shows as a difference between the two.
PlayListPtr record(const QString& id, const QString& url = QStringLiteral("http://127.0.0.1:1/x.m3u")) {
  auto p = std::make_shared<PlayListModel>();
  p->id = id;
  p->url = url;
  p->title = id;
  return p;
}

class PlaylistFlowsTest : public ::testing::Test {
 protected:
  // The global settings are shared by the whole process, so the ones these flows read are set
  // again for each test. The home delay is cut to 100 ms to keep the waits for the home page
  // short.
  void SetUp() override {
    ASSERT_TRUE(m_env.ready());
    auto& g = globals();
    g.apiUrl = m_backend.apiUrl();
    // Baseline for the version checks: without its dots it counts as 199.
    g.appVersion = QStringLiteral("1.9.9");
    g.deviceId = QStringLiteral("norvane_00:1A:2B:3C:4D:5E");
    repo().setHomeDelay(std::chrono::milliseconds(100));
    // This address lies on the backend server and not on the panel, so a panel login tried against
    // it fails and the playlist counts as M3U.
    m_m3uUrl = m_backend.baseUrl() + QStringLiteral("/lists/tv.m3u");
  }

  PlaylistRepository& repo() { return m_env.all().playlists(); }

  // Starts from the sample answer and overwrites just the update block and the PIN flag. The
  // defaults describe a quiet start: 1.0.0 counts as 100 against 199, so there is no update, and
  // "1" means that no PIN is sent.
  void answerWith(const QJsonArray& urls, const QString& version = QStringLiteral("1.0.0"),
                  const QString& parentSynced = QStringLiteral("1")) {
    QJsonObject answer = BackendTestServer::sampleAnswer(urls);
    answer[QStringLiteral("windows")] = QJsonObject{
        {QStringLiteral("version"), version}, {QStringLiteral("link"), QStringLiteral("http://127.0.0.1:1/setup.exe")}};
    answer[QStringLiteral("parent_synced")] = parentSynced;
    m_backend.setAuthenticateAnswer(answer);
  }

  // Declared first and therefore destroyed last, after the servers and the recording context.
  apptest::AppEnv m_env;
  BackendTestServer m_backend;
  PanelTestServer m_panel;
  RecordingContext m_context;
  QString m_m3uUrl;
};

}  // namespace

TEST_F(PlaylistFlowsTest, AuthenticationLeadsToThePanelPlaylistAndTheHomeScreen) {
  // Playlist 7 points at the panel and 8 at a plain list. No recent playlist is stored yet, so the
  // first entry is chosen and the panel branch runs.
  answerWith({playlistJson(7, QStringLiteral("Panel"), m_panel.playlistUrl()),
              playlistJson(8, QStringLiteral("List"), m_m3uUrl)},
             QStringLiteral("1.10.0"));
  testutil::await(repo().load(m_context));
  ASSERT_TRUE(testutil::waitUntil([&] { return !m_context.pages.isEmpty(); }));

  const auto& g = globals();
  EXPECT_EQ(g.deviceKey, QStringLiteral("482913"));
  EXPECT_EQ(g.macAddress, QStringLiteral("3A:7F:12:C4:9B:01"));
  EXPECT_EQ(m_env.storage().getCoreData(QStringLiteral("device-key")), QStringLiteral("482913"));
  EXPECT_EQ(g.latestVersion, QStringLiteral("1.10.0"));
  EXPECT_TRUE(g.updateAvailable) << "1.10.0 against 1.9.9 compares 1100 with 199";

  ASSERT_EQ(m_context.playLists().size(), 2);
  // The flag is true when the selection comes from load(); adding and deleting record false.
  EXPECT_EQ(m_context.selections, (QList<QPair<QString, bool>>{{QStringLiteral("7"), true}}));
  EXPECT_EQ(m_env.storage().getCoreData(QStringLiteral("recent-playlist-id")), QStringLiteral("7"));
  // The list is saved as well as published; the offline start depends on this copy.
  EXPECT_FALSE(m_env.storage().getCoreData(QStringLiteral("playlists")).isEmpty());
  EXPECT_FALSE(g.isM3u);
  EXPECT_EQ(g.playerApiUrl, m_panel.playerApiUrl());
  ASSERT_EQ(m_context.loads.size(), 1);
  EXPECT_FALSE(m_context.loads.first().has_value()) << "a panel catalogue has no M3U address";
  // The expiry reaches the context as the text the panel sent, not as a converted date.
  EXPECT_EQ(m_context.expiries, QStringList{QStringLiteral("1767225600")});
  EXPECT_EQ(AppConstants::USER_AGENT, AppConstants::USER_AGENT_DEFAULT);
  EXPECT_EQ(m_context.pages, QStringList{QStringLiteral("home/HomeScreen")});
  // The PIN was already synchronised.
  EXPECT_TRUE(m_backend.payloadsTo(QStringLiteral("parent-control/update")).isEmpty());
}

TEST_F(PlaylistFlowsTest, UnsyncedPinIsSentAndAnOlderLookingVersionIsNoUpdate) {
  // An empty list keeps selection out of the way, and the flag "0" asks for the PIN to be sent.
  answerWith({}, QStringLiteral("2.0"), QStringLiteral("0"));
  testutil::await(repo().load(m_context));
  EXPECT_FALSE(globals().updateAvailable) << "2.0 gives 20 against 199";
  // Read straight after the await, so the update must have reached the backend before load()
  // finishes.
  const auto pins = m_backend.payloadsTo(QStringLiteral("parent-control/update"));
  ASSERT_EQ(pins.size(), 1);
  EXPECT_EQ(pins.first().value(QStringLiteral("parent_control")).toString(), QStringLiteral("4826"));
  EXPECT_EQ(pins.first().value(QStringLiteral("mac_address")).toString(), QStringLiteral("3A:7F:12:C4:9B:01"));
}

TEST_F(PlaylistFlowsTest, AnswerWithoutPlaylistsLeavesTheSplashScreen) {
  QJsonObject answer = BackendTestServer::sampleAnswer({});
  // The key is removed altogether, which differs from sending an empty array.
  answer.remove(QStringLiteral("urls"));
  answer[QStringLiteral("device_key")] = QString();
  // Must be stored before load(), otherwise there would be no older key for the empty one to leave
  // untouched.
  m_env.storage().saveCoreData(QStringLiteral("device-key"), QStringLiteral("111111"));
  m_backend.setAuthenticateAnswer(answer);
  testutil::await(repo().load(m_context));
  // An absent page cannot be polled for. The wait is twice the home delay of 100 ms, so a page
  // that was wrongly scheduled would have shown up by now.
  QTest::qWait(200);
  EXPECT_EQ(m_context.publishedLists, 0);
  EXPECT_TRUE(m_context.pages.isEmpty());
  EXPECT_EQ(globals().macAddress, QStringLiteral("3A:7F:12:C4:9B:01"));
  EXPECT_EQ(m_env.storage().getCoreData(QStringLiteral("device-key")), QStringLiteral("111111"))
      << "an empty device key does not replace the stored one";
}

TEST_F(PlaylistFlowsTest, SelectionFallsBackToTheFirstPlaylist) {
  struct Case {
    QString recent;
    QString requested;
    QString expected;
  };
  // A requested id takes precedence over the recent one. In the last row "unknown" is not in the
  // list, and the result is the first playlist "1", not the recent "2".
  const Case cases[] = {
      {QString(), QString(), QStringLiteral("1")},                            // nothing recent: the first
      {QStringLiteral("2"), QString(), QStringLiteral("2")},                  // the recent one
      {QStringLiteral("gone"), QString(), QStringLiteral("1")},               // recent no longer exists
      {QStringLiteral("2"), QStringLiteral("unknown"), QStringLiteral("1")},  // asked for one not in the list
  };
  for (const Case& c : cases) {
    RecordingContext context;
    // A fresh context keeps the counts below exact for one case. The "?b" suffix marks the second
    // playlist, so the loaded address tells which one was used.
    context.setPlaylists({record(QStringLiteral("1"), m_m3uUrl), record(QStringLiteral("2"), m_m3uUrl + "?b")});
    // Overwrites the id that the previous case's selection stored; otherwise the second case would
    // start with "1" as recent.
    m_env.storage().saveCoreData(QStringLiteral("recent-playlist-id"), c.recent);
    testutil::await(repo().select(context, c.requested, false));
    EXPECT_EQ(m_env.storage().getCoreData(QStringLiteral("recent-playlist-id")), c.expected) << c.recent.toStdString();
    ASSERT_EQ(context.loads.size(), 1);
    EXPECT_TRUE(globals().isM3u) << "no panel answers the M3U address";
    // Both sides are true for the row expecting "2" and false for those expecting "1", so one
    // comparison serves the whole table.
    EXPECT_EQ(context.loads.first().value_or(QString()).endsWith("?b"), c.expected == QStringLiteral("2"));
    EXPECT_TRUE(context.selections.isEmpty()) << "without navigation nothing is published";
    EXPECT_TRUE(context.pages.isEmpty());
  }
  // Selecting nothing from an empty list has no effect.
  RecordingContext empty;
  testutil::await(repo().select(empty, QString(), true));
  EXPECT_TRUE(empty.loads.isEmpty());
}

TEST_F(PlaylistFlowsTest, PanelLoginDecidesPanelOrM3u) {
  // A sub-folder panel: the login goes to ".../portal//player_api.php".
  const QString portal = m_panel.baseUrl() + QStringLiteral("/portal/get.php?username=user&password=pass");
  // Besides returning the verdict, the check stores the login address in the global settings,
  // which the next expectation reads.
  EXPECT_TRUE(testutil::await(repo().checkIsXtreme(m_context, portal)));
  EXPECT_EQ(globals().playerApiUrl,
            m_panel.baseUrl() + QStringLiteral("/portal//player_api.php?username=user&password=pass"));

  // user_info without server_info is no panel login.
  m_panel.setLoginAnswer(QByteArray(R"({"user_info":{"auth":1,"exp_date":"1767225600"}})"));
  EXPECT_FALSE(testutil::await(repo().checkIsXtreme(m_context, m_panel.playlistUrl())));

  // An address that cannot be taken apart is not a panel account, and nothing is requested.
  const int before = m_panel.requestCount();
  EXPECT_FALSE(testutil::await(repo().checkIsXtreme(m_context, QStringLiteral("http://127.0.0.1:1/playlist/x"))));
  // Compared with the earlier count and not with zero, because the logins above have already
  // reached the panel.
  EXPECT_EQ(m_panel.requestCount(), before);
}

TEST_F(PlaylistFlowsTest, OfflineStartUsesTheSavedPlaylists) {
  // The first load succeeds and fills the storage that the second one falls back on.
  answerWith({playlistJson(8, QStringLiteral("List"), m_m3uUrl)});
  testutil::await(repo().load(m_context));
  ASSERT_TRUE(testutil::waitUntil([&] { return !m_context.pages.isEmpty(); }));

  // The next start finds no backend.
  globals().deviceKey.clear();
  // The globals outlive the first load. Without clearing them, the checks below would pass even if
  // nothing were read back from storage.
  globals().macAddress.clear();
  m_backend.failWith(503);
  // A new context is needed because m_context already holds a page, which would end the wait at
  // once.
  RecordingContext offline;
  testutil::await(repo().load(offline));
  ASSERT_TRUE(testutil::waitUntil([&] { return !offline.pages.isEmpty(); }));
  // Two in total: the successful request of the first load and the single failed one of the
  // second. With nothing saved, load() makes three tries instead.
  EXPECT_EQ(m_backend.requestsTo(QStringLiteral(".*authenticate")).size(), 2) << "one try, then the saved playlists";
  EXPECT_EQ(globals().deviceKey, QStringLiteral("482913"));
  EXPECT_EQ(globals().macAddress, QStringLiteral("3A:7F:12:C4:9B:01"));
  ASSERT_EQ(offline.playLists().size(), 1);
  EXPECT_EQ(offline.playLists().first()->id, QStringLiteral("8"));
  EXPECT_TRUE(offline.openKinds().isEmpty());
}

TEST_F(PlaylistFlowsTest, ThreeAttemptsThenTheNoConnectionView) {
  m_backend.failWith(500);
  testutil::await(repo().load(m_context));
  // Nothing has been saved in this test's storage, so there is no list to fall back on and the
  // attempts run out.
  EXPECT_EQ(m_backend.requestsTo(QStringLiteral(".*authenticate")).size(), 3);
  ASSERT_EQ(m_context.openKinds(), QStringList{QStringLiteral("NoConnectView")});

  // Reload starts a new series of three.
  m_context.answer(m_context.dialogs.last().id, 0);
  // The recorded dialogs include those already answered, so a second entry means that the new
  // series has failed too, giving 3 + 3 = 6 requests.
  ASSERT_TRUE(testutil::waitUntil([&] { return m_context.dialogs.size() == 2; }));
  EXPECT_EQ(m_backend.requestsTo(QStringLiteral(".*authenticate")).size(), 6);

  // Exit ends the program.
  m_context.answer(m_context.dialogs.last().id, 1);
  EXPECT_EQ(m_context.exitCodes, QList<int>{0});
}

TEST_F(PlaylistFlowsTest, AddingTheFirstPlaylistSelectsItAndEditingReplacesIt) {
  EXPECT_TRUE(testutil::await(
      repo().editPlaylist(m_context, QString(), QStringLiteral("Mine"), QStringLiteral("127.0.0.1:9/tv.m3u"))));
  ASSERT_EQ(m_context.playLists().size(), 1);
  const QString id = m_context.playLists().first()->id;
  EXPECT_EQ(m_context.playLists().first()->url, QStringLiteral("http://127.0.0.1:9/tv.m3u"));
  EXPECT_EQ(m_context.selections, (QList<QPair<QString, bool>>{{id, false}}));

  // Passing an existing id replaces that entry, so the size stays at one.
  EXPECT_TRUE(testutil::await(repo().editPlaylist(m_context, id, QStringLiteral("Renamed"), m_m3uUrl)));
  ASSERT_EQ(m_context.playLists().size(), 1);
  EXPECT_EQ(m_context.playLists().first()->title, QStringLiteral("Renamed"));
  EXPECT_EQ(m_context.selections.size(), 1) << "editing selects nothing";

  // The pattern limits the failure to the playlist requests. The failed add returns false and must
  // not leave a half-added entry in the list.
  m_backend.failWith(500, QStringLiteral(".*playlists"));
  EXPECT_FALSE(testutil::await(repo().editPlaylist(m_context, QString(), QStringLiteral("X"), m_m3uUrl)));
  EXPECT_EQ(m_context.playLists().size(), 1);
}

TEST_F(PlaylistFlowsTest, DeletingSelectsANeighbourOrClearsTheCatalogue) {
  // The selected first of three: the second is selected.
  m_context.setPlaylists({record("1"), record("2"), record("3")});
  // The selection is set directly on the context, so it does not count among the recorded
  // selections.
  m_context.setSelected(QStringLiteral("1"));
  EXPECT_TRUE(testutil::await(repo().deletePlaylist(m_context, QStringLiteral("1"))));
  EXPECT_EQ(m_context.selections, (QList<QPair<QString, bool>>{{QStringLiteral("2"), false}}));
  ASSERT_EQ(m_context.playLists().size(), 2);
  // The selected last one: the one before it.
  m_context.setSelected(QStringLiteral("3"));
  EXPECT_TRUE(testutil::await(repo().deletePlaylist(m_context, QStringLiteral("3"))));
  EXPECT_EQ(m_context.selections.last().first, QStringLiteral("2"));
  // One that is not selected: only removed.
  m_context.setPlaylists({record("2"), record("4")});
  EXPECT_TRUE(testutil::await(repo().deletePlaylist(m_context, QStringLiteral("4"))));
  // Still the two selections from the deletions above; removing an unselected playlist adds none.
  EXPECT_EQ(m_context.selections.size(), 2);
  EXPECT_EQ(m_context.playLists().size(), 1);

  // The only playlist: the catalogue is cleared and nothing selected.
  RecordingContext single;
  single.setPlaylists({record("5")});
  single.setSelected(QStringLiteral("5"));
  EXPECT_TRUE(testutil::await(repo().deletePlaylist(single, QStringLiteral("5"))));
  // With no neighbour left, the loaded content has to go, since it belonged to the deleted
  // playlist.
  EXPECT_EQ(single.contentClears, 1);
  EXPECT_TRUE(single.selections.isEmpty());
  EXPECT_TRUE(single.playLists().isEmpty());

  m_backend.setDeleteStatus(QStringLiteral("true"));  // not the boolean true
  RecordingContext refused;
  refused.setPlaylists({record("6")});
  EXPECT_FALSE(testutil::await(repo().deletePlaylist(refused, QStringLiteral("6"))));
  // A refusal leaves the entry in place; the list changes only after the backend has confirmed.
  EXPECT_EQ(refused.playLists().size(), 1);
}
