// The splash screen's logic: the device's MAC address and device key appear whenever an
// authentication has set them, also one started again from the no-connection view.
#include <gtest/gtest.h>

#include <QJsonArray>

#include "AppTestEnv.h"
#include "support/TestServers.h"
#include "views/splash/SplashScreenController.h"

using testutil::BackendTestServer;

TEST(SplashScreenControllerTest, ReloadFromTheNoConnectionViewShowsTheDeviceValues) {
  apptest::AppEnv env;
  ASSERT_TRUE(env.ready());
  BackendTestServer backend;
  globals().apiUrl = backend.apiUrl();
  globals().appVersion = QStringLiteral("1.0.0");
  env.storage().saveCoreData(QStringLiteral("device-id"), QStringLiteral("norvane_00:1A:2B:3C:4D:5E"));
  // A new device whose backend is down at first, and which has no playlists registered yet: the
  // splash screen is where its user reads the values to register one.
  backend.failWith(500, QStringLiteral(".*authenticate"), 3);
  QJsonObject answer = BackendTestServer::sampleAnswer(QJsonArray());
  answer.remove(QStringLiteral("urls"));
  backend.setAuthenticateAnswer(answer);

  MyApp app(env.services());
  QList<int> exits;
  app.setExitFunction([&](int code) { exits.append(code); });
  SplashScreenController splash;
  splash.setApp(&app);
  bool finished = false;
  QObject::connect(&splash, &SplashScreenController::identificationFinished, [&] { finished = true; });
  splash.start();
  ASSERT_TRUE(testutil::waitUntil([&] { return finished; }));
  ASSERT_EQ(app.dialogs()->topKind(), QStringLiteral("NoConnectView"));
  EXPECT_FALSE(splash.idsKnown()) << "nothing stored, nothing answered yet";

  // Reload: this authentication answers, after the splash screen's own identification has ended.
  app.dialogs()->finish(1, DialogHost::Confirmed);
  ASSERT_TRUE(testutil::waitUntil([&] { return splash.idsKnown(); })) << "the values appear without a restart";
  EXPECT_EQ(splash.macAddress(), QStringLiteral("3A:7F:12:C4:9B:01"));
  EXPECT_EQ(splash.deviceKey(), QStringLiteral("482913"));
  EXPECT_EQ(backend.requestsTo(QStringLiteral(".*authenticate")).size(), 4);
  EXPECT_TRUE(exits.isEmpty());
}
