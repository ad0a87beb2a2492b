// The application root: language at start, locales, the window-close request, and switching
// playlists through the root's own state holders and services.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QSignalSpy>

#include "AppTestEnv.h"
#include "platform/kvstore/KvStore.h"
#include "repositories/PlaylistRepository.h"
#include "support/FileSizeLimit.h"
#include "support/TestServers.h"
#include "views/home/HomeScreenController.h"
#include "views/shell/MyApp.h"

TEST(MyAppTest, StartLanguageRule) {
  struct Case {
    const char* stored;
    const char* system;
    const char* expected;
  };
  const Case cases[] = {
      {"fr", "de", "fr"},                          // a stored code wins
      {"pt_br", "de", "pt_br"}, {"", "de", "de"},  // first start on a German system
      {"", "pt", "pt"},                            // Portuguese systems get Portuguese of Portugal
      {"", "ja", ""},                              // unsupported: empty, so the rule runs again next time
      {"", "", "en"},                              // the system's language cannot be read
  };
  for (const Case& c : cases)
    EXPECT_EQ(MyApp::startLanguage(QString::fromLatin1(c.stored), QString::fromLatin1(c.system)),
              QString::fromLatin1(c.expected))
        << c.stored << "/" << c.system;
}

TEST(MyAppTest, StartLanguageIsStoredAndSelectionFollowed) {
  apptest::AppEnv env;
  ASSERT_TRUE(env.ready());
  env.storage().saveCoreData(QStringLiteral("language-code"), QStringLiteral("de"));
  MyApp app(env.services());
  app.init();
  EXPECT_EQ(app.languageCode(), QStringLiteral("de"));
  EXPECT_EQ(env.storage().getCoreData(QStringLiteral("language-code")), QStringLiteral("de"));

  EXPECT_EQ(QLocale().language(), QLocale::German) << "dates follow the language";
  EXPECT_FALSE(app.rightToLeft());

  app.localizationBloc()->selectLanguage(QStringLiteral("he"));
  EXPECT_EQ(app.languageCode(), QStringLiteral("he"));
  EXPECT_TRUE(app.rightToLeft()) << "Hebrew pages are laid out right to left";
  app.localizationBloc()->selectLanguage(QStringLiteral("pt_BR"));
  EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
  EXPECT_EQ(env.storage().getCoreData(QStringLiteral("language-code")), QStringLiteral("pt_br"));
  app.localizationBloc()->selectLanguage(QStringLiteral("en"));
}

TEST(MyAppTest, CloseRequestGoesToThePageThatRegisteredLast) {
  MyApp app{Services{}};
  int first = 0, second = 0;
  auto* firstPage = new QObject(&app);
  app.setCloseHandler(firstPage, [&] { ++first; });
  app.requestClose();
  {
    QObject page;
    app.setCloseHandler(&page, [&] { ++second; });
    app.requestClose();
  }
  // The page that registered is gone: nothing it registered runs any more.
  app.requestClose();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// The root as the program makes it (its state holders, the services the program wires) against the test
// backend, a panel and an M3U host: the start selects the panel playlist; the playlist page then
// switches to the M3U playlist and back.
TEST(MyAppTest, SwitchingPlaylistsOpensLogsInAndLoadsTheChosenOne) {
  apptest::AppEnv env;
  ASSERT_TRUE(env.ready());
  testutil::BackendTestServer backend;
  testutil::PanelTestServer panel;
  testutil::M3uTestServer host;
  const QString m3uUrl = host.host(QStringLiteral("/tv.m3u"),
                                   "#EXTM3U\n#EXTINF:-1 tvg-name=\"M3U One\" group-title=\"News\",M3U One\n"
                                   "http://127.0.0.1:1/m1.ts\n#EXTINF:-1 tvg-name=\"M3U Two\" group-title=\"News\",M3U "
                                   "Two\nhttp://127.0.0.1:1/m2.ts\n");
  auto& g = globals();
  g.apiUrl = backend.apiUrl();
  g.appVersion = QStringLiteral("1.0.0");
  g.deviceId = QStringLiteral("norvane_00:1A:2B:3C:4D:5E");
  const auto playlist = [](int id, const QString& url) {
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("name"), QString::number(id)},
                       {QStringLiteral("url"), url},
                       {QStringLiteral("is_protected"), 0}};
  };
  backend.setAuthenticateAnswer(
      testutil::BackendTestServer::sampleAnswer({playlist(7, panel.playlistUrl()), playlist(8, m3uUrl)}));
  auto& playlists = env.all().playlists();
  playlists.setHomeDelay(std::chrono::milliseconds(50));

  MyApp app(env.services());
  ContentBloc* content = app.contentBloc();
  ASSERT_NE(content, nullptr);
  HomeScreenController home;
  home.setApp(&app);
  const auto channelTitles = [&] {
    QStringList out;
    for (const auto& c : content->state().channels()) out << c->title;
    return out;
  };
  const QStringList panelChannels{QStringLiteral("News One"), QStringLiteral("Sport HD"), QStringLiteral("Sport 2")};
  const QStringList m3uChannels{QStringLiteral("M3U One"), QStringLiteral("M3U Two")};
  const auto shows = [&](const QString& selected, const QStringList& channels) {
    return app.selectedPlaylistId() == selected && content->state().status() == ContentProcessStatus::LOADED &&
           channelTitles() == channels;
  };
  const auto openStore = [&] { return env.storage().dataStore() ? env.storage().dataStore()->name() : QString(); };
  const auto panelLogins = [&] {
    int n = 0;
    for (const auto& r : panel.requestsTo(QStringLiteral(".*player_api.php")))
      n += r.queryValue(QStringLiteral("action")).isEmpty() ? 1 : 0;
    return n;
  };

  // The start: authentication, then the first playlist (a panel account).
  testutil::await(playlists.load(app));
  ASSERT_TRUE(testutil::waitUntil([&] { return shows(QStringLiteral("7"), panelChannels); }));
  ASSERT_TRUE(testutil::waitUntil([&] { return home.expiryText() != QStringLiteral("Unlimited"); }));
  const QString panelExpiry = home.expiryText();
  EXPECT_EQ(openStore(), QStringLiteral("talv-7"));
  EXPECT_EQ(panelLogins(), 1);

  // To the M3U playlist, as the playlist page asks.
  app.playListBloc()->selectPlayList(QStringLiteral("8"), false);
  ASSERT_TRUE(testutil::waitUntil([&] { return shows(QStringLiteral("8"), m3uChannels); }));
  EXPECT_EQ(openStore(), QStringLiteral("talv-8"));
  EXPECT_TRUE(g.isM3u);
  EXPECT_EQ(env.storage().getCoreData(QStringLiteral("recent-playlist-id")), QStringLiteral("8"));
  ASSERT_TRUE(
      testutil::waitUntil([&] { return app.userBloc()->state().status() == UserProcessStatus::EXPIRE_UPDATED; }));
  EXPECT_EQ(home.expiryText(), QStringLiteral("Unlimited")) << "the account shows no end for an M3U playlist";
  EXPECT_EQ(host.requestsTo(QStringLiteral("/tv.m3u")).size(), 1);

  // And back to the panel account: logged in again, its catalogue from its store.
  app.playListBloc()->selectPlayList(QStringLiteral("7"), false);
  ASSERT_TRUE(testutil::waitUntil([&] { return shows(QStringLiteral("7"), panelChannels); }));
  EXPECT_EQ(openStore(), QStringLiteral("talv-7"));
  EXPECT_FALSE(g.isM3u);
  EXPECT_EQ(g.playerApiUrl, panel.playerApiUrl());
  EXPECT_EQ(panelLogins(), 2);
  ASSERT_TRUE(testutil::waitUntil([&] { return home.expiryText() == panelExpiry; }));
}

// A change the disk refuses is undone in the store; the root tells the user with one toast for a
// spell of such failures, not one per write.
TEST(MyAppTest, StoreWriteFailureIsToldOnceWithAToast) {
  apptest::AppEnv env;
  ASSERT_TRUE(env.ready());
  MyApp app(env.services());
  QSignalSpy toasts(app.dialogs(), &DialogHost::toastRequested);
  StorageRepository& storage = env.storage();
  ASSERT_TRUE(storage.coreStore()->waitForWrites());
  const QString large(8192, QLatin1Char('x'));
  {
    testutil::FileSizeLimit limit(static_cast<rlim_t>(storage.coreStore()->writerStats().fileEnd + 100));
    for (int i = 0; i < 3; ++i) storage.saveCoreData(QStringLiteral("playlists"), large);
    EXPECT_FALSE(storage.coreStore()->waitForWrites());
  }
  QCoreApplication::processEvents();
  ASSERT_EQ(toasts.count(), 1);
  EXPECT_EQ(toasts.first().first().toString(), MyApp::storageFailedText());
  EXPECT_EQ(storage.getCoreData(QStringLiteral("playlists")), QString()) << "the refused value was undone";
}
