// The whole demo road over real HTTP: the backend hands a new device its demo playlists, the panel
// account logs in, the catalogue and guide load, and a stream built the way the player builds it
// opens in ffprobe. The M3U playlist's own login is refused, so a player reads it as M3U.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include "models/PlayListModel.h"
#include "repositories/DataEncodeRepository.h"
#include "repositories/PanelLogin.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "servers/ServerTestSupport.h"
#include "shared/config/Globals.h"
#include "support/TestUtil.h"

using namespace servertest;

namespace {

// Each answer supplies the address for the next step: the playlists from authentication give the
// login, the login address gives the lists, and the lists give the ids for guide and streams. A
// failed step therefore ends the test with ASSERT instead of letting later steps work on empty
// values.
TEST(DemoChainTest, NewDeviceReachesAPlayableCatalogue) {
  // The panel starts before the backend because its base address goes into the playlist addresses
  // of the backend settings.
  RunningPanel panel = startPanel([](PanelSettings& s) { s.catalog.utcOffsetMinutes = -300; });
  BackendSettings settings;
  // An empty data folder makes the device unknown to the backend, so authentication has to create
  // it.
  settings.dataFolder = freshFolder(QStringLiteral("chain"));
  settings.demoPlaylistName = QStringLiteral("Demo panel");
  settings.demoPlaylistUrl = panel.base() + "/get.php?username=demo&password=s3cret&type=m3u_plus&output=ts";
  settings.starterPlaylists = {
      {QStringLiteral("Demo M3U"), panel.base() + "/get.php?username=m3u&password=0a1b2c&type=m3u_plus&output=ts"}};
  RunningBackend backend = startBackend(settings);

  const auto answer = unscramble(postScrambled(backend.apiUrl() + "authenticate", authPayload("norvane_chain")));
  ASSERT_TRUE(answer);
  const QJsonArray urls = answer->value("urls").toArray();
  ASSERT_EQ(urls.size(), 2);

  // Both addresses name username and password, so the player tries each as a panel account with the
  // address's scheme, host and port.
  auto playerApiOf = [](const QString& address) {
    const QUrl url(address);
    const QUrlQuery query(url);
    // QString::arg fills the lowest remaining place number, so the calls must follow the template:
    // scheme and host, then port, then the account. QUrl::port() gives -1 for an address without a
    // written port, so the playlist addresses must state one.
    return QStringLiteral("%1://%2:%3/player_api.php?username=%4&password=%5")
        .arg(url.scheme(), url.host())
        .arg(url.port())
        .arg(query.queryItemValue("username"), query.queryItemValue("password"));
  };
  const QString panelApi = playerApiOf(urls[0].toObject().value("url").toString());
  const HttpResponse login = get(panelApi);
  ASSERT_TRUE(login.succeeded());
  const QJsonObject serverInfo = login.jsonObject()->value("server_info").toObject();
  const QString timeNow = serverInfo.value("time_now").toString();
  QDateTime wall = QDateTime::fromString(timeNow, "yyyy-MM-dd HH:mm:ss");
  // setTimeSpec relabels the parsed time as UTC without shifting it. Otherwise the zone of the
  // machine running the test would enter the difference below.
  wall.setTimeSpec(Qt::UTC);
  // True time minus wall clock. At 20:00 UTC a panel set to -300 minutes shows 15:00, which read
  // as UTC is 18000 seconds too early, so the offset is +18000.
  const qint64 offset = serverInfo.value("timestamp_now").toInteger() - wall.toSecsSinceEpoch();
  // The tolerance covers a second passing between the two values and the whole-second text.
  EXPECT_NEAR(offset, 5 * 3600, 2) << "five hours behind UTC";

  const HttpResponse m3uLogin = get(playerApiOf(urls[1].toObject().value("url").toString()));
  EXPECT_FALSE(m3uLogin.succeeded()) << "the M3U line is not a panel account";
  const HttpResponse m3u = get(urls[1].toObject().value("url").toString());
  ASSERT_TRUE(m3u.succeeded());
  EXPECT_TRUE(m3u.body.contains("tvg-name=\""));

  // Catalogue in the player's order.
  for (const char* action : {"get_vod_categories", "get_series_categories", "get_live_categories", "get_vod_streams",
                             "get_series", "get_live_streams"}) {
    const HttpResponse list = get(panelApi + "&action=" + action);
    ASSERT_TRUE(list.succeeded()) << action;
    // A body that is not JSON becomes an empty array here, so it fails this check by name instead
    // of dereferencing an empty optional.
    EXPECT_FALSE(list.json().value_or(QJsonValue()).toArray().isEmpty()) << action;
  }
  const QJsonArray channels = get(panelApi + "&action=get_live_streams").json()->toArray();
  QString archivedChannel;
  for (const QJsonValue& c : channels) {
    // toInt() gives 0 for a JSON string, so only a numeric 1 marks an archived channel.
    if (c.toObject().value("tv_archive").toInt() == 1) {
      archivedChannel = QString::number(c.toObject().value("stream_id").toInteger());
      break;
    }
  }
  ASSERT_FALSE(archivedChannel.isEmpty());

  // The guide: a recorded programme, turned into the catch-up address as the player writes it
  // (start in the panel's wall clock, duration in whole minutes).
  const QJsonArray guide = get(panelApi + "&action=get_simple_data_table&stream_id=" + archivedChannel)
                               .jsonObject()
                               ->value("epg_listings")
                               .toArray();
  QJsonObject recorded;
  for (const QJsonValue& v : guide) {
    // No break here: the last match wins, and as the guide runs forward in time that is the latest
    // recorded programme.
    if (v.toObject().value("has_archive").toInt() == 1) recorded = v.toObject();
  }
  ASSERT_FALSE(recorded.isEmpty());
  // The times stay in the panel's wall clock and are only rewritten: "2024-03-05 20:00:00" becomes
  // "2024-03-05:20-00" in the address. The difference gives the duration, so 5400 seconds become
  // 90 minutes.
  QDateTime start = QDateTime::fromString(recorded.value("start").toString(), "yyyy-MM-dd HH:mm:ss");
  QDateTime end = QDateTime::fromString(recorded.value("end").toString(), "yyyy-MM-dd HH:mm:ss");
  const QString catchUp = QStringLiteral(
                              "%1/streaming/timeshift.php?username=demo&password=s3cret&stream=%2&start=%3"
                              "&duration=%4")
                              .arg(panel.base(), archivedChannel, start.toString("yyyy-MM-dd:HH-mm"))
                              .arg(start.secsTo(end) / 60);
  const auto archive = probe(catchUp);
  ASSERT_TRUE(archive) << catchUp.toStdString();
  // Exactly one picture track; each probed track reads as kind:codec:language.
  EXPECT_EQ(archive->filter(QRegularExpression("^video:h264")).size(), 1);

  // Live and movie addresses: base/kind/user/pass/id.ext.
  const auto live = probe(panel.base() + "/live/demo/s3cret/" + archivedChannel + ".ts");
  ASSERT_TRUE(live);
  EXPECT_TRUE(live->contains("audio:aac:eng"));
  // The extension comes from the movie's own entry, because the panel answers 404 when an existing
  // movie is asked for with another one.
  const QJsonObject movie = get(panelApi + "&action=get_vod_streams").json()->toArray().first().toObject();
  const auto film = probe(QStringLiteral("%1/movie/demo/s3cret/%2.%3")
                              .arg(panel.base())
                              .arg(movie.value("stream_id").toInteger())
                              .arg(movie.value("container_extension").toString()));
  ASSERT_TRUE(film);
  EXPECT_GE(film->size(), 3);
}

// The player's own backend and panel calls against the demo servers.
TEST(DemoChainTest, PlayerRepositoryTalksToTheDemoServers) {
  RunningPanel panel = startPanel();
  BackendSettings settings;
  settings.dataFolder = freshFolder(QStringLiteral("chain-repo"));
  settings.tmdbKey = QStringLiteral("demo-tmdb");
  settings.demoPlaylistName = QStringLiteral("Demo panel");
  settings.demoPlaylistUrl = panel.base() + "/get.php?username=demo&password=s3cret&type=m3u_plus&output=ts";
  settings.starterPlaylists = {
      {QStringLiteral("Demo M3U"), panel.base() + "/get.php?username=m3u&password=0a1b2c&type=m3u_plus&output=ts"}};
  RunningBackend backend = startBackend(settings);

  // The globals are shared by every test in the process, so a copy is kept and put back at the
  // end.
  const AppGlobals saved = globals();
  globals().apiUrl = backend.apiUrl();
  globals().platformName = QStringLiteral("Windows");
  globals().appVersion = QStringLiteral("1.0.0");
  globals().deviceId = QStringLiteral("norvane_00:1A:2B:3C:4D:5E");
  StorageRepository storage;
  UtilRepository util(storage);
  DataEncodeRepository encoder;
  // One limit of 20 seconds for all kinds of request, so a server that hangs fails the test
  // instead of blocking it.
  PlaylistRepository repo(storage, util, encoder, HttpTimeouts::uniform(std::chrono::seconds(20)));

  const auto answer = testutil::await(repo.authenticate());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->deviceKey.size(), 6);
  EXPECT_EQ(answer->tmdbKey.value_or(QString()), "demo-tmdb");
  EXPECT_EQ(answer->parentSynced, "0");
  ASSERT_TRUE(answer->urls && answer->urls->isArray());
  // The order matters for the indexes below: the demo playlist comes first, then the starter
  // playlist.
  std::vector<PlayListPtr> playlists;
  for (const json::Value& v : answer->urls->toArray()) playlists.push_back(PlayListModel::fromJson(v.toObject()));
  ASSERT_EQ(playlists.size(), 2u);
  ASSERT_TRUE(playlists[0] && playlists[1]);
  EXPECT_TRUE(playlists[0]->isDemo);
  EXPECT_EQ(playlists[0]->title, "Demo panel");
  EXPECT_FALSE(playlists[1]->isDemo);

  // The player's own decision: the demo account logs in as a panel (and sets the clock offset); the
  // M3U line's login is refused, so that playlist is read as M3U.
  const XtreamCheck panelCheck = testutil::await(checkIsXtreme(repo, playlists[0]->url));
  EXPECT_TRUE(panelCheck.isPanel);
  EXPECT_TRUE(panelCheck.expDate);
  EXPECT_EQ(globals().playerApiUrl, panel.playerApi());
  EXPECT_FALSE(testutil::await(checkIsXtreme(repo, playlists[1]->url)).isPanel);

  // The edit, delete and PIN calls take no device argument, so the address given at authentication
  // is put into the globals before them.
  globals().macAddress = answer->macAddress;
  const PlayListPtr added = testutil::await(repo.requestEditPlaylist("", "Mine", "127.0.0.1:9/list.m3u"));
  ASSERT_TRUE(added);
  EXPECT_EQ(added->url, "http://127.0.0.1:9/list.m3u");
  // With the id from the first answer the same call changes the existing playlist.
  const PlayListPtr edited = testutil::await(repo.requestEditPlaylist(added->id, "Mine, renamed", added->url));
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->title, "Mine, renamed");
  EXPECT_FALSE(testutil::await(repo.requestEditPlaylist("0", "Demo", playlists[0]->url))) << "demo is read-only";
  EXPECT_TRUE(testutil::await(repo.requestDeletePlaylist(added->id)));
  // The record is already gone, so a second delete must report failure rather than succeed
  // quietly.
  EXPECT_FALSE(testutil::await(repo.requestDeletePlaylist(added->id)));

  EXPECT_TRUE(testutil::await(repo.updatePin("4321")));
  // A second authentication shows that the PIN reached the backend: the flag was "0" in the first
  // answer and is "1" now.
  EXPECT_EQ(testutil::await(repo.authenticate())->parentSynced, "1");
  globals() = saved;
}

}  // namespace
