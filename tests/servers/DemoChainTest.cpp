// The whole demo road over real HTTP: the backend hands a new device its demo playlists, the panel
// account logs in, the catalogue and guide load, and a stream built the way the player builds it
// opens in ffprobe. The M3U playlist's own login is refused, so a player reads it as M3U.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include "servers/ServerTestSupport.h"
#include "support/TestUtil.h"

using namespace servertest;

namespace {

TEST(DemoChainTest, NewDeviceReachesAPlayableCatalogue) {
  RunningPanel panel = startPanel([](PanelSettings& s) { s.catalog.utcOffsetMinutes = -300; });
  BackendSettings settings;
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
  wall.setTimeSpec(Qt::UTC);
  const qint64 offset = serverInfo.value("timestamp_now").toInteger() - wall.toSecsSinceEpoch();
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
    EXPECT_FALSE(list.json().value_or(QJsonValue()).toArray().isEmpty()) << action;
  }
  const QJsonArray channels = get(panelApi + "&action=get_live_streams").json()->toArray();
  QString archivedChannel;
  for (const QJsonValue& c : channels) {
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
    if (v.toObject().value("has_archive").toInt() == 1) recorded = v.toObject();
  }
  ASSERT_FALSE(recorded.isEmpty());
  QDateTime start = QDateTime::fromString(recorded.value("start").toString(), "yyyy-MM-dd HH:mm:ss");
  QDateTime end = QDateTime::fromString(recorded.value("end").toString(), "yyyy-MM-dd HH:mm:ss");
  const QString catchUp = QStringLiteral("%1/streaming/timeshift.php?username=demo&password=s3cret&stream=%2&start=%3"
                                         "&duration=%4")
                              .arg(panel.base(), archivedChannel, start.toString("yyyy-MM-dd:HH-mm"))
                              .arg(start.secsTo(end) / 60);
  const auto archive = probe(catchUp);
  ASSERT_TRUE(archive) << catchUp.toStdString();
  EXPECT_EQ(archive->filter(QRegularExpression("^video:h264")).size(), 1);

  // Live and movie addresses: base/kind/user/pass/id.ext.
  const auto live = probe(panel.base() + "/live/demo/s3cret/" + archivedChannel + ".ts");
  ASSERT_TRUE(live);
  EXPECT_TRUE(live->contains("audio:aac:eng"));
  const QJsonObject movie = get(panelApi + "&action=get_vod_streams").json()->toArray().first().toObject();
  const auto film = probe(QStringLiteral("%1/movie/demo/s3cret/%2.%3")
                              .arg(panel.base())
                              .arg(movie.value("stream_id").toInteger())
                              .arg(movie.value("container_extension").toString()));
  ASSERT_TRUE(film);
  EXPECT_GE(film->size(), 3);
}

}  // namespace
