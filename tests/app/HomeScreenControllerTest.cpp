// The home screen's logic: menu, body, cover timing, background, expiry text, exit and keys.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimeZone>

#include "AppTestEnv.h"
#include "views/home/HomeScreenController.h"

namespace {

// Drives the home screen controller directly, with no window, and checks what it exposes after
// clicks, hovers, key presses and cover reports. The app root is built from the test environment's
// services and handed to the controller before it starts. Members are built in declaration order
// and destroyed in reverse, so the environment outlives the app and the app outlives the
// controller. Exit codes land in a list, so a test can end the "program" and go on checking.
class HomeScreenControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this replacement the exit tests could not look at the code afterwards. It is set
    // before the controller starts, so it covers the whole test.
    m_app.setExitFunction([this](int code) { m_exitCodes.append(code); });
    m_home.setApp(&m_app);
    m_home.start();
  }

  apptest::AppEnv m_env;
  MyApp m_app{m_env.services()};
  HomeScreenController m_home;
  QList<int> m_exitCodes;
};

}  // namespace

TEST_F(HomeScreenControllerTest, StartsOnTheHomeEntry) {
  EXPECT_EQ(m_home.selectedEntry(), HomeScreenController::Home);
  EXPECT_EQ(m_home.bodyPage(), QStringLiteral("latest/LatestScreen"));
  EXPECT_EQ(m_home.backgroundPicture(), QStringLiteral("assets/images/bg_settings.png"));
  EXPECT_FALSE(m_home.menuExpanded());
  EXPECT_TRUE(m_home.menuShown());
}

// Hovering first unfolds the menu, which gives the click something to fold. The cover reported for
// the old entry must go with that entry, or it would lie over the new entry's background.
TEST_F(HomeScreenControllerTest, MenuClicksChangeEntryBodyAndBackground) {
  m_home.setCoverImage(QStringLiteral("http://127.0.0.1:1/a.jpg"));
  m_home.menuHovered(true);
  m_home.menuClicked(HomeScreenController::Playlist);
  EXPECT_FALSE(m_home.menuExpanded()) << "a click folds the menu";
  EXPECT_EQ(m_home.selectedEntry(), HomeScreenController::Playlist);
  EXPECT_EQ(m_home.bodyPage(), QStringLiteral("playlist/PlaylistScreen"));
  EXPECT_EQ(m_home.backgroundPicture(), QStringLiteral("assets/images/bg_playlist.png"));
  EXPECT_EQ(m_home.coverImage(), QString());

  // Account opens its dialog and changes nothing else.
  m_home.menuClicked(HomeScreenController::Account);
  EXPECT_EQ(m_home.selectedEntry(), HomeScreenController::Playlist);
  EXPECT_EQ(m_home.bodyPage(), QStringLiteral("playlist/PlaylistScreen"));
  EXPECT_EQ(m_home.backgroundPicture(), QStringLiteral("assets/images/bg_playlist.png"));
  EXPECT_EQ(m_app.dialogs()->topKind(), QStringLiteral("views/home/AccountDialog"));

  // The account dialog is still open here, and the menu click takes effect all the same. Settings
  // uses the same picture as the Home entry, so the body page is what tells the two apart.
  m_home.menuClicked(HomeScreenController::Settings);
  EXPECT_EQ(m_home.backgroundPicture(), QStringLiteral("assets/images/bg_settings.png"));
  EXPECT_EQ(m_home.bodyPage(), QStringLiteral("setting/SettingScreen"));
}

// Both entries name the same page, so the inputs are the only difference between them. The signal
// count after two clicks on Movies is 1: the first click changes the body, the repeat emits
// nothing.
TEST_F(HomeScreenControllerTest, MoviesAndSeriesShareOneBodyWithNewInputs) {
  QSignalSpy bodyChanged(&m_home, &HomeScreenController::bodyChanged);
  m_home.menuClicked(HomeScreenController::Movies);
  EXPECT_EQ(m_home.bodyPage(), QStringLiteral("contents/ContentsScreen"));
  EXPECT_EQ(m_home.bodyInputs().value(QStringLiteral("contentsType")), QStringLiteral("movie"));
  m_home.menuClicked(HomeScreenController::Movies);
  EXPECT_EQ(bodyChanged.size(), 1) << "the same entry again keeps the shown page as it is";
  m_home.menuClicked(HomeScreenController::Series);
  EXPECT_EQ(m_home.bodyPage(), QStringLiteral("contents/ContentsScreen"));
  EXPECT_EQ(m_home.bodyInputs().value(QStringLiteral("contentsType")), QStringLiteral("series"));
}

TEST_F(HomeScreenControllerTest, ReloadStartsAgainFromTheSplashScreen) {
  // Puts a page on the stack first, so the check shows that Reload replaces the whole stack and
  // does not just add the splash page on top.
  m_app.navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
  m_home.menuClicked(HomeScreenController::Reload);
  EXPECT_EQ(m_app.navigator()->pages(), QStringList{QStringLiteral("splash/SplashScreen")});
}

TEST_F(HomeScreenControllerTest, CoverTiming) {
  m_home.menuClicked(HomeScreenController::Series);
  // The very first report applies at once.
  m_home.setCoverImage(QStringLiteral("A"));
  EXPECT_EQ(m_home.coverImage(), QStringLiteral("A"));
  m_home.setCoverImage(QStringLiteral("B"));
  QTest::qWait(150);
  m_home.setCoverImage(QStringLiteral("C"));
  // 150 + 250 = 400 ms have now passed since B but only about 250 since C. A timer that C did not
  // restart would be due by now, while the restarted one has about 150 ms left.
  QTest::qWait(250);
  EXPECT_EQ(m_home.coverImage(), QStringLiteral("A")) << "nothing before 400 ms after the last report";
  EXPECT_TRUE(m_home.coverTimerActive());
  ASSERT_TRUE(testutil::waitUntil([&] { return !m_home.coverTimerActive(); }));
  // Only the last report survives: B was overwritten while it waited and is never shown. The
  // pending value is emptied once it has been applied.
  EXPECT_EQ(m_home.coverImage(), QStringLiteral("C"));
  EXPECT_EQ(m_home.pendingCover(), QString());

  // On an entry without covers (live TV) a report is dropped when the timer fires.
  m_home.menuClicked(HomeScreenController::LiveTv);
  m_home.setCoverImage(QStringLiteral("D"));
  ASSERT_TRUE(testutil::waitUntil([&] { return !m_home.coverTimerActive(); }));
  EXPECT_EQ(m_home.coverImage(), QString());
  EXPECT_EQ(m_home.pendingCover(), QString());
}

TEST_F(HomeScreenControllerTest, ExpiryText) {
  const QTimeZone utc = QTimeZone::utc();
  const QTimeZone east(5 * 3600);
  const QTimeZone west(-5 * 3600);
  EXPECT_EQ(HomeScreenController::expiryTextFor(QString(), utc), QStringLiteral("Unlimited"));
  // 1767225600 is midnight UTC at the start of 2026. Five hours east it is 05:00 on the same day,
  // five hours west it is 19:00 on the day before, so the zone decides the date. The later value
  // with ".0" must give the same date as the whole number.
  EXPECT_EQ(HomeScreenController::expiryTextFor(QStringLiteral("1767225600"), utc), QStringLiteral("2026-01-01"));
  EXPECT_EQ(HomeScreenController::expiryTextFor(QStringLiteral("1767225600"), east), QStringLiteral("2026-01-01"));
  EXPECT_EQ(HomeScreenController::expiryTextFor(QStringLiteral("1767225600"), west), QStringLiteral("2025-12-31"));
  EXPECT_EQ(HomeScreenController::expiryTextFor(QStringLiteral("1767225600.0"), utc), QStringLiteral("2026-01-01"));

  // The account dialog follows the user state.
  EXPECT_EQ(m_home.expiryText(), QStringLiteral("Unlimited"));
  m_app.userBloc()->updateExpired(QStringLiteral("1767225600"));
  ASSERT_TRUE(testutil::waitUntil([&] { return m_home.expiryText() != QStringLiteral("Unlimited"); }));
  // Both sides use the default zone, so the check holds wherever the test runs; a fixed date would
  // fail in zones west of UTC.
  EXPECT_EQ(m_home.expiryText(), HomeScreenController::expiryTextFor(QStringLiteral("1767225600")));
}

// Enter counts as a yes only while the prompt is open, so the same key is refused before Escape
// and ends the program with code 0 after it.
TEST_F(HomeScreenControllerTest, EscapeAsksAndEnterThenExits) {
  EXPECT_FALSE(m_home.handleKey(Qt::Key_Return)) << "Enter alone does nothing on the home screen";
  EXPECT_TRUE(m_home.handleKey(Qt::Key_Escape));
  EXPECT_TRUE(m_home.exitPromptOpen());
  EXPECT_EQ(m_app.dialogs()->topKind(), QStringLiteral("YesNoAlertDialog"));
  EXPECT_TRUE(m_home.handleKey(Qt::Key_Return));
  EXPECT_EQ(m_exitCodes, QList<int>{0});
}

TEST_F(HomeScreenControllerTest, ClosingTheConfirmationWithoutYesKeepsRunning) {
  const int answers[] = {DialogHost::Declined, DialogHost::Dismissed};
  for (int answer : answers) {
    m_app.requestClose();  // the title bar's close button
    ASSERT_TRUE(m_home.exitPromptOpen());
    ASSERT_EQ(m_app.dialogs()->openCount(), 1);
    m_home.handleKey(Qt::Key_Escape);
    EXPECT_EQ(m_app.dialogs()->openCount(), 1) << "a second request does not stack another prompt";
    // The dialog ends the way the user closed it.
    const int id = 1 + (answer == DialogHost::Declined ? 0 : 1);
    m_app.dialogs()->finish(id, answer);
    EXPECT_FALSE(m_home.exitPromptOpen());
    EXPECT_FALSE(m_home.handleKey(Qt::Key_Enter)) << "Enter no longer ends the program";
  }
  EXPECT_TRUE(m_exitCodes.isEmpty());
  m_app.requestClose();
  // The third prompt has id 3. Confirming through the dialog itself ends the program just as Enter
  // does, and the list holds a single 0 because the two earlier answers added nothing.
  m_app.dialogs()->finish(3, DialogHost::Confirmed);
  EXPECT_EQ(m_exitCodes, QList<int>{0});
}

// Unfolded and shown are separate states: pressing the body folds the menu but leaves it on
// screen, while the toggle hides it and brings it back.
TEST_F(HomeScreenControllerTest, MenuToggleAndHover) {
  m_home.menuHovered(true);
  EXPECT_TRUE(m_home.menuExpanded());
  m_home.bodyPressed();
  EXPECT_FALSE(m_home.menuExpanded());
  m_home.toggleMenu();
  EXPECT_FALSE(m_home.menuShown());
  m_home.toggleMenu();
  EXPECT_TRUE(m_home.menuShown());
}

TEST_F(HomeScreenControllerTest, SettingsIconShowsTheUpdateMark) {
  auto settingsIcon = [this] {
    // The entry's enum value serves as its position in the list, so the order of the entries must
    // match the enum. The list is fetched anew on each call, which lets the second check see a
    // flag set after the controller started.
    return m_home.menuEntries().at(HomeScreenController::Settings).toMap().value(QStringLiteral("icon")).toString();
  };
  EXPECT_EQ(settingsIcon(), QStringLiteral("menu_setting.png"));
  globals().updateAvailable = true;
  EXPECT_EQ(settingsIcon(), QStringLiteral("menu_setting_with_noti.png"));
}
