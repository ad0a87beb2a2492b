#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "TestServers.h"
#include "TestUtil.h"
#include "repositories/DataEncodeRepository.h"
#include "repositories/PanelLogin.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/utils/AnswerLimits.h"

using testutil::await;
using namespace std::chrono_literals;

TEST(PanelAddress, TakesPlaylistAddressesApart) {
  struct Case {
    const char* url;
    const char* panelUrl;
    const char* username;
    const char* password;
  };
  const Case cases[] = {
      {"http://tv.example:8080/get.php?username=joe&password=s3cret&type=m3u_plus&output=ts", "http://tv.example:8080",
       "joe", "s3cret"},
      {"http://tv.example/portal/get.php?username=joe&password=pw", "http://tv.example/portal/", "joe", "pw"},
      {"https://tv.example/a/b/get.php?password=pw&username=joe", "https://tv.example/a/", "joe", "pw"},
      // Empty values are skipped; names are compared in lower case; a later parameter wins.
      {"http://h/get.php?Username=&username=bob&password=x&PASSWORD=y", "http://h", "bob", "y"},
      // A repeated name keeps its first value (here the empty one, which is then skipped).
      {"http://h/get.php?username=&username=bob&password=x", "http://h", "", "x"},
      {"http://h/get.php?username=a%20b&password=c+d", "http://h", "a b", "c d"},
      {"http://tv.example:25461/playlist/joe/pw/m3u_plus", "http://tv.example:25461", "joe", "pw"},
      {"http://iptv.example/lists/my.m3u", "http://iptv.example/lists/my.m3u", "", ""},
  };
  for (const Case& c : cases) {
    const auto address = parsePanelAddress(QString::fromUtf8(c.url));
    ASSERT_TRUE(address.has_value()) << c.url;
    EXPECT_EQ(address->panelUrl, QString::fromUtf8(c.panelUrl)) << c.url;
    EXPECT_EQ(address->username, QString::fromUtf8(c.username)) << c.url;
    EXPECT_EQ(address->password, QString::fromUtf8(c.password)) << c.url;
  }
  EXPECT_EQ(parsePanelAddress(QStringLiteral("http://tv.example/portal/get.php?username=u&password=p"))->playerApiUrl(),
            QStringLiteral("http://tv.example/portal//player_api.php?username=u&password=p"));
  EXPECT_FALSE(parsePanelAddress(QStringLiteral("http://h/playlist/onlyuser")).has_value());
}

class CheckIsXtremeTest : public testutil::CatalogStoreTest {
 protected:
  void SetUp() override {
    CatalogStoreTest::SetUp();
    util = std::make_unique<UtilRepository>(*storage);
    playlists = std::make_unique<PlaylistRepository>(*storage, *util, encoder);
  }
  void TearDown() override {
    playlists.reset();
    util.reset();
    CatalogStoreTest::TearDown();
  }
  DataEncodeRepository encoder;
  std::unique_ptr<UtilRepository> util;
  std::unique_ptr<PlaylistRepository> playlists;
  testutil::PanelTestServer panel;
};

TEST_F(CheckIsXtremeTest, PanelAccountSetsThePanelValues) {
  const QDateTime wall(QDate(2024, 3, 5), QTime(20, 0, 0), Qt::UTC);
  panel.setClock(wall.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), wall.toSecsSinceEpoch() + 3600);
  const auto result = await(checkIsXtreme(*playlists, panel.playlistUrl()));
  EXPECT_TRUE(result.isPanel);
  EXPECT_EQ(result.expDate, std::optional<QString>(QStringLiteral("1767225600")));
  EXPECT_EQ(globals().panelUrl, panel.baseUrl());
  EXPECT_EQ(globals().panelUsername, QStringLiteral("user"));
  EXPECT_EQ(globals().panelPassword, QStringLiteral("pass"));
  EXPECT_EQ(globals().playerApiUrl, panel.playerApiUrl());
  EXPECT_EQ(globals().panelTimeOffset, 3600);
  ASSERT_EQ(panel.requestCount(), 1);
  EXPECT_EQ(panel.requests().first().path, QStringLiteral("/player_api.php"));
}

TEST_F(CheckIsXtremeTest, WhatThePanelRefusesIsAnM3uPlaylist) {
  testutil::M3uTestServer host;
  const QString m3u = host.host(QStringLiteral("/list.m3u"), "#EXTM3U\n");
  globals().panelTimeOffset = 77;
  const auto plain = await(checkIsXtreme(*playlists, m3u));
  EXPECT_FALSE(plain.isPanel);
  // One login with empty credentials was tried at the address itself.
  EXPECT_EQ(globals().playerApiUrl, m3u + QStringLiteral("/player_api.php?username=&password="));
  EXPECT_EQ(globals().panelTimeOffset, 77);

  const QString registered = panel.playlistUrl();
  panel.setCredentials(QStringLiteral("other"), QStringLiteral("x"));  // the account is gone
  EXPECT_FALSE(await(checkIsXtreme(*playlists, registered)).isPanel);

  // An address that cannot be taken apart is no panel account: no login, and the values of the
  // playlist selected before stay (they must not be used for this one).
  globals().panelUrl = QStringLiteral("kept");
  const int before = panel.requestCount();
  EXPECT_FALSE(await(checkIsXtreme(*playlists, panel.baseUrl() + QStringLiteral("/playlist/nouser"))).isPanel);
  EXPECT_EQ(panel.requestCount(), before);
  EXPECT_EQ(globals().panelUrl, QStringLiteral("kept"));
}

// A login answer longer than a login can be is no panel answer, however it ends: the playlist is
// then taken for an M3U playlist, as after any failed login, and the panel clock stays as it was.
TEST_F(CheckIsXtremeTest, ALoginAnswerPastItsLimitIsNoPanelAnswer) {
  const QDateTime wall(QDate(2024, 3, 5), QTime(20, 0, 0), Qt::UTC);
  const QByteArray login = QStringLiteral(R"({"user_info":{"auth":1,"exp_date":"1767225600"},)"
                                          R"("server_info":{"time_now":"%1","timestamp_now":%2}})")
                               .arg(wall.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                               .arg(wall.toSecsSinceEpoch() + 60)
                               .toUtf8();
  // Within the limit, white space after the answer changes nothing.
  panel.setLoginAnswer(login + QByteArray(64 * 1024, ' '));
  ASSERT_TRUE(await(checkIsXtreme(*playlists, panel.playlistUrl())).isPanel);
  EXPECT_EQ(globals().panelTimeOffset, 60);

  // The same answer one megabyte longer.
  globals().panelTimeOffset = 77;
  panel.setLoginAnswer(login + QByteArray(AnswerLimits::kPanelLogin, ' '));
  EXPECT_FALSE(await(checkIsXtreme(*playlists, panel.playlistUrl())).isPanel);
  EXPECT_EQ(globals().panelTimeOffset, 77);

  // An answer without end (an address that streams) is cut off as it passes the limit.
  panel.route(QStringLiteral("GET"), QStringLiteral("/player_api.php"), [](const testutil::RecordedRequest&) {
    return testutil::Answer::generated(256LL * 1024 * 1024, true, "application/json");
  });
  EXPECT_FALSE(await(checkIsXtreme(*playlists, panel.playlistUrl())).isPanel);
  EXPECT_TRUE(panel.waitForCutOffAnswers(1, 10s)) << "the whole answer was read";
  EXPECT_EQ(globals().panelTimeOffset, 77);
}
