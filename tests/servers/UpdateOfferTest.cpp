// The program update against the reference backend: the backend announces a newer version and its
// installer; the player offers it, downloads the installer, and runs it only when its code signature
// is verified. Where the platform cannot verify (here), the update fails, the user is told, and the
// downloaded file never runs.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/RecordingContext.h"
#include "platform/device/SignatureCheck.h"
#include "repositories/DataEncodeRepository.h"
#include "repositories/PlaylistRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "servers/ServerTestSupport.h"
#include "shared/config/Globals.h"
#include "support/TestServers.h"
#include "support/TestUtil.h"

using namespace servertest;

TEST(UpdateOfferTest, ANewerVersionIsOfferedDownloadedAndNeverRunUnverified) {
  ASSERT_FALSE(SignatureCheck::isSupported()) << "this case is about a platform without signature checks";
  const AppGlobals saved = globals();
  const QString marker = freshFolder(QStringLiteral("update-offer")) + QStringLiteral("/installer-ran");
  testutil::M3uTestServer files;
  const QString link =
      files.host(QStringLiteral("/setup.exe"), QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());

  BackendSettings settings;
  settings.dataFolder = freshFolder(QStringLiteral("update-offer-backend"));
  settings.latestVersion = QStringLiteral("1.10.0");
  settings.installerLink = link;
  RunningBackend backend = startBackend(settings);

  auto& g = globals();
  g.apiUrl = backend.apiUrl();
  g.platformName = QStringLiteral("Windows");
  g.appVersion = QStringLiteral("1.9.9");
  g.deviceId = QStringLiteral("norvane_00:1A:2B:3C:4D:5F");
  g.updatePublisher = QStringLiteral("Norvane");
  g.storeBuild = false;
  StorageRepository storage;
  UtilRepository util(storage);
  DataEncodeRepository encoder;
  PlaylistRepository repo(storage, util, encoder, HttpTimeouts::uniform(std::chrono::seconds(20)));
  apptest::RecordingContext context;

  // The authentication takes the announcement: 1.10.0 is newer than 1.9.9 (1100 against 199).
  testutil::await(repo.load(context));
  EXPECT_EQ(g.latestVersion, QStringLiteral("1.10.0"));
  EXPECT_EQ(g.updateLink, link);
  EXPECT_TRUE(g.updateAvailable);

  const QString installer =
      QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/Norvane Player v1.10.0.exe");
  QFile::remove(installer);
  testutil::await(util.updateApp(context));
  EXPECT_EQ(files.requestsTo(QStringLiteral("/setup.exe")).size(), 1) << "the installer is downloaded";
  EXPECT_TRUE(QFileInfo::exists(installer));
  ASSERT_FALSE(context.toasts.isEmpty());
  EXPECT_EQ(context.toasts.last(), QStringLiteral("Faild to update the version")) << "the user is told";
  EXPECT_FALSE(QFileInfo::exists(marker)) << "an unverified installer never runs";
  EXPECT_TRUE(context.exitCodes.isEmpty());
  QFile::remove(installer);
  globals() = saved;
}
