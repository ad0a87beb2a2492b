// UtilRepository's shared helpers, dialogs and the program update.
#include <gtest/gtest.h>

#include <QStandardPaths>

#include "AppTestEnv.h"
#include "RecordingContext.h"
#include "repositories/UtilRepository.h"
#include "shared/utils/AnswerLimits.h"
#include "views/widgets/DialogHost.h"
#include "support/TestServers.h"
#include "support/TestUtil.h"

using apptest::RecordingContext;

namespace {

// Checks the repository's text, time and colour rules, the dialogs it asks for and the routes of a
// program update. The first two cases call static helpers only; the others use this fixture, whose
// environment must be ready or the test body is skipped. The recording context takes the place of
// the user interface: it lists dialogs, toasts, opened links and exit codes, and its answer call
// plays the user's choice. The update cases set versions, link and store flag in the globals, run
// updateApp to its end, then read those lists and look for the installer on disk.
class UtilRepositoryUiTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_env.ready()); }
  UtilRepository& util() { return m_env.all().util(); }

  apptest::AppEnv m_env;
  RecordingContext m_context;
};

}  // namespace

TEST(UtilRepositoryHelpersTest, TextAndListRules) {
  // Matching ignores case and accepts the word anywhere in the text, as "best PORN" below shows.
  // Sharing only the first letters, as "Adventure" does, is not enough.
  EXPECT_TRUE(UtilRepository::isAdult(QStringLiteral("Adult Movies")));
  EXPECT_TRUE(UtilRepository::isAdult(QStringLiteral("XXX")));
  EXPECT_TRUE(UtilRepository::isAdult(QStringLiteral("best PORN")));
  EXPECT_FALSE(UtilRepository::isAdult(QStringLiteral("Adventure")));

  // 3725 is 1 x 3600 + 2 x 60 + 5. Below one hour the hours part is dropped, but minutes stay even
  // when they are zero, as 59 shows.
  EXPECT_EQ(UtilRepository::getTimeStrFromSeconds(3725), QStringLiteral("01 : 02 : 05"));
  EXPECT_EQ(UtilRepository::getTimeStrFromSeconds(65), QStringLiteral("01 : 05"));
  EXPECT_EQ(UtilRepository::getTimeStrFromSeconds(59), QStringLiteral("00 : 59"));

  // Order and repeats do not count: both sides hold just a and b.
  EXPECT_TRUE(UtilRepository::isEqualLists({"a", "b", "b"}, {"b", "a"}));
  // Everything on the left is also on the right, so a check in one direction only would wrongly
  // accept this pair.
  EXPECT_FALSE(UtilRepository::isEqualLists({"a"}, {"a", "c"}));

  // A scheme and a host are both needed: the second address has no scheme, and the mailto one has
  // a scheme but no host.
  EXPECT_TRUE(UtilRepository::isValidURL(QStringLiteral("http://127.0.0.1:8080/get.php")));
  EXPECT_FALSE(UtilRepository::isValidURL(QStringLiteral("127.0.0.1/get.php")));
  EXPECT_FALSE(UtilRepository::isValidURL(QStringLiteral("mailto:someone")));

  // The accented letter takes two bytes in UTF-8, so reading the decoded bytes one by one as
  // characters would give eleven instead of ten.
  EXPECT_EQ(UtilRepository::decodeBase64(QStringLiteral("TmV3cyDDoCAyMGg=")), QStringLiteral("News à 20h"));
  EXPECT_TRUE(UtilRepository::isSvgFile(QStringLiteral("a/b/icon.SVG")));
}

TEST(UtilRepositoryHelpersTest, ColoursFromText) {
  // Six digits carry no alpha and become fully opaque. With eight digits the first two are the
  // alpha, and the leading # may be missing.
  EXPECT_EQ(UtilRepository::stringToColor(QStringLiteral("#1A2B3C")).rgba(), 0xFF1A2B3Cu);
  const QColor half = UtilRepository::stringToColor(QStringLiteral("80FFFFFF"));
  EXPECT_EQ(half.alpha(), 0x80);
  // Unreadable and empty text both fall back to the same opaque dark grey instead of an invalid
  // colour.
  EXPECT_EQ(UtilRepository::stringToColor(QStringLiteral("zz")).rgba(), 0xFF141414u);
  EXPECT_EQ(UtilRepository::stringToColor(QString()).rgba(), 0xFF141414u);
}

TEST_F(UtilRepositoryUiTest, TimeFormatsFollowThePreference) {
  // An hour past noon whose 12-hour form has one digit, on a one-digit day, so both the PM mark
  // and the zero padding are checked.
  const QDateTime evening(QDate(2026, 1, 5), QTime(19, 5));
  EXPECT_EQ(util().formatTime(evening, false), QStringLiteral("07:05 PM")) << "12-hour clock by default";
  EXPECT_EQ(util().formatTime(evening, true), QStringLiteral("Jan 05 . 07:05 PM"));
  // The repository object stays the same; the calls below must follow the new preference without a
  // restart.
  m_env.storage().saveCoreData(QStringLiteral("time-format"), QStringLiteral("24-hour"));
  EXPECT_EQ(util().formatTime(evening, false), QStringLiteral("19:05"));
  EXPECT_EQ(util().formatTime(evening, true), QStringLiteral("Jan 05 . 19:05"));
  // The date is built in local time and the seconds are turned back into local time, so the result
  // does not depend on the machine's time zone.
  EXPECT_EQ(util().getProgramTime(QString::number(evening.toSecsSinceEpoch())), QStringLiteral("19:05"));
}

TEST_F(UtilRepositoryUiTest, LockCodeIsTheDefaultSettingUntilOneIsStored) {
  EXPECT_EQ(util().getLockCode(), QStringLiteral("4826"));
  m_env.storage().saveCoreData(QStringLiteral("lock-code"), QStringLiteral("1357"));
  EXPECT_EQ(util().getLockCode(), QStringLiteral("1357"));
}

TEST_F(UtilRepositoryUiTest, DialogsAndToasts) {
  int confirmed = 0, cancelled = 0, unlocked = 0;
  const int id = util().showYesNoAlertDialog(
      m_context, [&] { ++confirmed; }, QStringLiteral("Sure?"), QStringLiteral("EXIT"), 250, [&] { ++cancelled; });
  ASSERT_EQ(m_context.dialogs.size(), 1);
  EXPECT_EQ(m_context.dialogs[0].kind, QStringLiteral("YesNoAlertDialog"));
  EXPECT_EQ(m_context.dialogs[0].properties.value(QStringLiteral("boxHeight")).toReal(), 250.0);
  m_context.answer(id, 2);  // a click outside runs neither action
  // Both counters can only rise, so a sum of zero means that neither action ran.
  EXPECT_EQ(confirmed + cancelled, 0);

  const int lock = util().showLockAlert(m_context, [&] { ++unlocked; });
  // Refers into the context's list. Opening another dialog may move the elements, so it must not
  // be used after that.
  const auto& alert = m_context.dialogs.last();
  EXPECT_EQ(alert.kind, QStringLiteral("AlertDialog"));
  EXPECT_EQ(alert.properties.value(QStringLiteral("boxHeight")).toReal(), 350.0);
  EXPECT_EQ(alert.properties.value(QStringLiteral("boxWidth")).toReal(), 400.0);
  EXPECT_EQ(alert.properties.value(QStringLiteral("contentSource")).toUrl(),
            QUrl(QStringLiteral("widgets/PinCodeWidget")))
      << "the service names the content; the views find its file";
  EXPECT_EQ(DialogHost::contentUrl(QUrl(QStringLiteral("widgets/PinCodeWidget"))),
            QUrl(QStringLiteral("qrc:/Norvane/views/widgets/PinCodeWidget.qml")));
  const QString title = alert.properties.value(QStringLiteral("title")).toString();
  // Compares the title with its own upper-case form, so the check does not depend on the wording.
  EXPECT_EQ(title, title.toUpper());
  // Answer 0 takes the confirm action, which for the lock alert is the unlock callback.
  m_context.answer(lock, 0);
  EXPECT_EQ(unlocked, 1);

  util().showToast(m_context, QStringLiteral("Saved"));
  util().showToast(m_context, QStringLiteral("Copied"), 50, 200);
  // The first toast uses the defaults, a padding of 1030 / 2 - 30 = 485 and a width of 300; the
  // second shows that given values are passed on unchanged.
  EXPECT_EQ(m_context.toastPaddings, (QList<qreal>{1030.0 / 2 - 30, 50}));
  EXPECT_EQ(m_context.toastWidths, (QList<qreal>{300, 200}));
}

TEST_F(UtilRepositoryUiTest, UpdateRoutes) {
  auto& g = globals();
  const QString failed = QStringLiteral("Faild to update the version");

  // Already the newest version.
  g.appVersion = QStringLiteral("1.2.0");
  g.latestVersion = QStringLiteral("1.2.0");
  testutil::await(util().updateApp(m_context));
  // Equal versions end in one toast and no dialog, so no download was started.
  ASSERT_EQ(m_context.toasts.size(), 1);
  EXPECT_EQ(m_context.toastPaddings.last(), 50.0);
  EXPECT_TRUE(m_context.dialogs.isEmpty());

  // Store builds open the store page (a setting); without one the update fails.
  g.latestVersion = QStringLiteral("1.3.0");
  g.storeBuild = true;
  g.storeProductUrl = QStringLiteral("ms-windows-store://pdp/?productid=TEST");
  testutil::await(util().updateApp(m_context));
  EXPECT_EQ(m_context.openedUrls, QList<QUrl>{QUrl(g.storeProductUrl)});
  g.storeProductUrl.clear();
  testutil::await(util().updateApp(m_context));
  EXPECT_EQ(m_context.toasts.last(), failed);
  // The flag is switched off again so that it does not stay set in the globals, where it would
  // send a later update to the store route.
  g.storeBuild = false;
}

TEST_F(UtilRepositoryUiTest, DownloadedInstallerIsNeverRunUnverified) {
  auto& g = globals();
  g.appVersion = QStringLiteral("1.2.0");
  // The text around the number is dropped: this counts as newer than 1.2.0, and the installer's
  // name below has just v1.3.0.
  g.latestVersion = QStringLiteral("v1.3.0-beta");
  g.updatePublisher = QStringLiteral("Norvane");
  testutil::M3uTestServer files;
  // The hosted file is a small shell script that creates this marker, so the marker's presence
  // would prove that the download had been run.
  const QString marker = m_env.folder() + QStringLiteral("/installer-ran");
  g.updateLink =
      files.host(QStringLiteral("/setup.exe"), QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
  const QString installer =
      QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/Norvane Player v1.3.0.exe");

  testutil::await(util().updateApp(m_context));
  ASSERT_EQ(m_context.dialogs.size(), 1);
  EXPECT_EQ(m_context.dialogs[0].kind, QStringLiteral("ProgressDialog"));
  EXPECT_FALSE(m_context.dialogs[0].open) << "the progress closes after the download";
  EXPECT_TRUE(QFileInfo::exists(installer)) << "downloaded under the version's name";
  // No signature check succeeds here, so the installer does not run.
  EXPECT_EQ(m_context.toasts.last(), QStringLiteral("Faild to update the version"));
  EXPECT_FALSE(QFileInfo::exists(marker));
  // No exit was requested, so the running program stays up after the refused update.
  EXPECT_TRUE(m_context.exitCodes.isEmpty());
  // The installer lies in the system's temporary folder, not the test's own, so it would otherwise
  // stay behind and satisfy the existence check of a later run.
  QFile::remove(installer);

  // A failed download leaves the progress on show until the user dismisses it.
  g.updateLink = files.baseUrl() + QStringLiteral("/missing.exe");
  // The versions are unchanged since the first update, so this one takes the download route again
  // and only the missing file makes the difference.
  testutil::await(util().updateApp(m_context));
  ASSERT_EQ(m_context.dialogs.size(), 2);
  EXPECT_TRUE(m_context.dialogs[1].open);
  EXPECT_EQ(m_context.toasts.last(), QStringLiteral("Faild to update the version"));
}

// An installer over the installer limit is not downloaded: the update fails as after any failed
// download, and no installer file is left. The server holds the body back far longer than the case
// waits, so the declared length alone must end the download.
TEST_F(UtilRepositoryUiTest, AnInstallerPastItsLimitIsNotDownloaded) {
  auto& g = globals();
  g.appVersion = QStringLiteral("1.2.0");
  g.latestVersion = QStringLiteral("1.4.0");
  g.updatePublisher = QStringLiteral("Norvane");
  testutil::TestServer files;
  files.route(QStringLiteral("GET"), QStringLiteral("/setup.exe"), [](const testutil::RecordedRequest&) {
    // One byte over the limit, the smallest size that must be refused.
    testutil::Answer a = testutil::Answer::generated(AnswerLimits::kInstaller + 1, false);
    // Ten minutes between pieces against the ten seconds allowed below: a client that tried to
    // read the body would run out of time.
    a.dripInterval = std::chrono::minutes(10);
    return a;
  });
  g.updateLink = files.baseUrl() + QStringLiteral("/setup.exe");
  const QString installer =
      QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/Norvane Player v1.4.0.exe");
  // Clears a file left by an earlier run, which would otherwise make the last existence check fail
  // for the wrong reason.
  QFile::remove(installer);

  ASSERT_TRUE(testutil::awaitWithin(util().updateApp(m_context), std::chrono::seconds(10)))
      << "the update waited for an installer it cannot take";
  // The server was asked once, so the refusal is final and the download is not tried again.
  EXPECT_EQ(files.requestCount(), 1);
  ASSERT_EQ(m_context.dialogs.size(), 1);
  EXPECT_TRUE(m_context.dialogs[0].open) << "a failed download leaves the progress on show";
  ASSERT_FALSE(m_context.toasts.isEmpty());
  EXPECT_EQ(m_context.toasts.last(), QStringLiteral("Faild to update the version"));
  EXPECT_FALSE(QFileInfo::exists(installer));
  EXPECT_TRUE(m_context.exitCodes.isEmpty());
}
