// Catch-up in the real program under a display server, against the demo panel and backend. The
// page is opened from the home menu and walked with the keyboard alone: channel, day, programme;
// the panel's archive stream plays on the catch-up player's page (its picture changes) and leaving
// it returns to the same day and programme. The single-channel "EPG" form is opened from a live
// channel, plays a recording and goes back to the live page. In English and in Arabic (mirrored);
// screenshots of each step are kept under <build>/artifacts/catch-up/.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>

#include "support/TestUtil.h"
#include "support/XvfbHarness.h"

using namespace e2e;

namespace {

// Layout on the 1920x1080 screen, maximised, left to right: the home menu is 90 wide and the body
// ends 30 before the right edge. The body's left half holds the heading and the two columns, its
// right half the programme panel (channel name, detail, day tabs, cards).
constexpr int kScreenWidth = 1920;
constexpr int kListsX = 100;
constexpr int kListsY = 140;
constexpr int kListsW = 880;
constexpr int kListsH = 300;
constexpr int kPanelX = 990;
constexpr int kPanelY = 60;
constexpr int kPanelW = 900;
constexpr int kPanelH = 520;
// The single-channel form: the panel over the whole page, below the back row.
constexpr int kEpgX = 20;
constexpr int kEpgY = 100;
constexpr int kEpgW = 1880;
constexpr int kEpgH = 500;
// The live page's "EPG" button, under the preview.
constexpr int kEpgButtonX = 1094;
constexpr int kEpgButtonY = 848;
// Right to left the button row starts at the preview's right end, the button first in it.
constexpr int kEpgButtonMirroredX = 826;
// A band of the player page clear of its spinner (the middle), back row, clock and control bar.
constexpr int kVideoX = 150;
constexpr int kVideoY = 150;
constexpr int kVideoW = 600;
constexpr int kVideoH = 500;

QString shot(const QString& name) {
  const QString folder = artifactsFolder() + QStringLiteral("/catch-up");
  QDir().mkpath(folder);
  const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
  EXPECT_TRUE(screenshot(path)) << name.toStdString();
  return path;
}

// Mirrors a rectangle's left edge right to left (the whole window is mirrored).
int mirroredX(bool mirrored, int x, int width) {
  return mirrored ? kScreenWidth - x - width : x;
}

// Waits, bounded, for the screen to settle on the home screen after the splash.
void waitForHome(const QString& name) {
  QString previous;
  for (int i = 0; i < 40; ++i) {
    QTest::qWait(1000);
    const QString current = shot(name + QStringLiteral("-wait"));
    if (!previous.isEmpty() && i > 8 && difference(previous, current) < 0.002) break;
    QFile::remove(previous);
    QFile::copy(current, current + QStringLiteral(".prev.png"));
    previous = current + QStringLiteral(".prev.png");
  }
}

// Waits, bounded, until a rectangle of the screen holds drawn content (texts, pictures).
QString waitForContent(const QString& name, int x, int y, int width, int height) {
  QString path;
  for (int i = 0; i < 30; ++i) {
    QTest::qWait(1000);
    path = shot(name);
    if (brightShare(path, x, y, width, height) > 0.003) break;
  }
  return path;
}

bool keys(const QString& key, int times = 1) {
  for (int i = 0; i < times; ++i) {
    if (!pressKey(key)) return false;
    QTest::qWait(300);
  }
  return true;
}

// Whether the player shows a moving picture: two grabs a second apart differ in a band away from
// the spinner, and the band is bright (the demo clips are colour bars; the loading page is black).
bool videoMoves(const QString& name) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    const QString a = shot(name + QStringLiteral("-a"));
    // The test picture changes slowly in this band (and a loaded machine drops frames): grabs far
    // enough apart, and a small share, since nothing but the picture draws in the band.
    QTest::qWait(2500);
    const QString b = shot(name + QStringLiteral("-b"));
    // Bright is light grey and up: of the test picture's bars only yellow, cyan and white count, and
    // this band holds about a fifth of them; a dark page holds none.
    if (brightShare(b, kVideoX, kVideoY, kVideoW, kVideoH) > 0.1 &&
        difference(a, b, kVideoX, kVideoY, kVideoW, kVideoH) > 0.005)
      return true;
    QTest::qWait(500);
  }
  return false;
}

// Leaves the catch-up player: Escape asks "Stop Playback?", Enter says yes.
void leavePlayer() {
  ASSERT_TRUE(keys(QStringLiteral("Escape")));
  QTest::qWait(1000);
  ASSERT_TRUE(keys(QStringLiteral("Return")));
  QTest::qWait(2000);
}

struct Run {
  DemoServers servers;
  std::unique_ptr<PlayerRun> player;
  QProcess program;
};

// The demo servers and the program in `lang`, settled on the home screen.
void startProgram(Run& run, const QString& lang, const QString& tag) {
  QString error;
  ASSERT_TRUE(run.servers.start(&error)) << error.toStdString();
  run.player = std::make_unique<PlayerRun>(run.servers.apiUrl(), lang);
  ASSERT_TRUE(run.player->ready());
  ASSERT_TRUE(run.player->start(run.program));
  waitForHome(tag + QStringLiteral("-home"));
}

void stopProgram(Run& run) {
  run.program.kill();
  ASSERT_TRUE(run.program.waitForFinished(15000));
}

void runBrowser(const QString& lang, const QString& tag, bool mirrored) {
  const QString forward = mirrored ? QStringLiteral("Left") : QStringLiteral("Right");
  const QString backward = mirrored ? QStringLiteral("Right") : QStringLiteral("Left");
  const int listsX = mirroredX(mirrored, kListsX, kListsW);
  const int panelX = mirroredX(mirrored, kPanelX, kPanelW);

  Run run;
  startProgram(run, lang, tag);
  if (::testing::Test::HasFatalFailure()) return;
  // The pointer rests in the middle of the screen whatever ran before on this display: away from
  // the side menu at either window size, over the programme cards when mirrored.
  ASSERT_TRUE(pointerTo(960, 540));
  const QString home = shot(tag + QStringLiteral("-0-home"));

  // "Catch Up" is the menu's sixth entry: Tab walks the entries, Enter opens it. The page takes the
  // keyboard into its category column.
  ASSERT_TRUE(keys(QStringLiteral("Tab"), 6));
  ASSERT_TRUE(keys(QStringLiteral("Return")));
  const QString page = waitForContent(tag + QStringLiteral("-1-catch-up"), panelX, kPanelY, kPanelW, kPanelH);
  ASSERT_GT(brightShare(page, listsX, kListsY, kListsW, kListsH), 0.003) << "archive categories and channels listed";
  ASSERT_GT(brightShare(page, panelX, kPanelY, kPanelW, kPanelH), 0.003) << "the first channel's programmes";
  EXPECT_GT(difference(home, page), 0.05);

  // Into the channel column, down to the second channel, Enter: its programmes replace the first's.
  ASSERT_TRUE(keys(forward));
  ASSERT_TRUE(keys(QStringLiteral("Down")));
  ASSERT_TRUE(keys(QStringLiteral("Return")));
  QTest::qWait(2500);
  const QString channel = shot(tag + QStringLiteral("-2-second-channel"));
  EXPECT_GT(difference(page, channel, panelX, kPanelY, kPanelW, 60), 0.002) << "the second channel's name";

  // Into the cards, up to the day tabs, back one day: that day's recordings.
  ASSERT_TRUE(keys(forward));
  ASSERT_TRUE(keys(QStringLiteral("Up")));
  ASSERT_TRUE(keys(backward));
  QTest::qWait(800);
  const QString day = shot(tag + QStringLiteral("-3-previous-day"));
  EXPECT_GT(difference(channel, day, panelX, kPanelY, kPanelW, kPanelH), 0.002) << "another day's programmes";

  // Down into its cards and on to the second: the detail area shows that programme.
  ASSERT_TRUE(keys(QStringLiteral("Down")));
  ASSERT_TRUE(keys(forward));
  QTest::qWait(800);
  const QString programme = shot(tag + QStringLiteral("-4-second-programme"));
  EXPECT_GT(difference(day, programme, panelX, kPanelY, kPanelW, 120), 0.002) << "the detail follows the cards";

  // Enter plays its recording on the catch-up player's page.
  ASSERT_TRUE(keys(QStringLiteral("Return")));
  QTest::qWait(3000);
  const QString player = shot(tag + QStringLiteral("-5-player"));
  EXPECT_GT(difference(programme, player), 0.3) << "the player page covers the catch-up page";
  EXPECT_TRUE(videoMoves(tag + QStringLiteral("-6-playing"))) << "the archive stream plays";
  EXPECT_TRUE(layoutClean(run.player->checkLayout(QStringLiteral("catch_up_%1_player").arg(tag))));

  // Leaving the player shows the same channel, day and programme again.
  leavePlayer();
  if (::testing::Test::HasFatalFailure()) return;
  const QString back = shot(tag + QStringLiteral("-7-back"));
  EXPECT_LT(difference(programme, back, listsX, kListsY, kListsW, kListsH), 0.02) << "the lists are as they were";
  EXPECT_LT(difference(programme, back, panelX, kPanelY, kPanelW, kPanelH), 0.02) << "the same day and programme";
  EXPECT_TRUE(layoutClean(run.player->checkLayout(QStringLiteral("catch_up_%1_page").arg(tag))));

  stopProgram(run);
}

void runSingleChannel(const QString& lang, const QString& tag, bool mirrored) {
  const QString forward = mirrored ? QStringLiteral("Left") : QStringLiteral("Right");
  const int epgX = mirroredX(mirrored, kEpgX, kEpgW);
  const int liveListsX = mirroredX(mirrored, kListsX, kListsW);
  Run run;
  startProgram(run, lang, tag);
  if (::testing::Test::HasFatalFailure()) return;

  // Live TV (the menu's third entry) plays its first channel; its "EPG" button opens the form.
  ASSERT_TRUE(keys(QStringLiteral("Tab"), 3));
  ASSERT_TRUE(keys(QStringLiteral("Return")));
  QTest::qWait(5000);
  const QString live = shot(tag + QStringLiteral("-epg-1-live"));
  ASSERT_TRUE(clickAt(mirrored ? kEpgButtonMirroredX : kEpgButtonX, kEpgButtonY));
  const QString form = waitForContent(tag + QStringLiteral("-epg-2-form"), epgX, kEpgY, kEpgW, kEpgH);
  EXPECT_GT(difference(live, form), 0.2) << "the form covers the live page";
  ASSERT_GT(brightShare(form, epgX, kEpgY, kEpgW, kEpgH), 0.003) << "the channel's programmes";

  // The keyboard is in the cards: Enter plays the selected recording.
  ASSERT_TRUE(keys(QStringLiteral("Return")));
  QTest::qWait(3000);
  shot(tag + QStringLiteral("-epg-3-player"));
  EXPECT_TRUE(videoMoves(tag + QStringLiteral("-epg-4-playing"))) << "the archive stream plays";
  leavePlayer();
  if (::testing::Test::HasFatalFailure()) return;
  const QString back = shot(tag + QStringLiteral("-epg-5-back"));
  EXPECT_LT(difference(form, back, epgX, kEpgY, kEpgW, kEpgH), 0.02) << "the form as it was";

  // The keys are the form's again: the next card's programme in the detail area.
  ASSERT_TRUE(keys(forward));
  QTest::qWait(800);
  const QString next = shot(tag + QStringLiteral("-epg-6-next-card"));
  EXPECT_GT(difference(back, next, epgX, kEpgY, kEpgW, 150), 0.002) << "the detail follows the cards";
  EXPECT_TRUE(layoutClean(run.player->checkLayout(QStringLiteral("catch_up_%1_epg_form").arg(tag))));

  // Escape leaves the form for the live page beneath.
  ASSERT_TRUE(keys(QStringLiteral("Escape")));
  QString left;
  for (int i = 0; i < 20; ++i) {
    QTest::qWait(500);
    left = shot(tag + QStringLiteral("-epg-7-left"));
    if (difference(form, left) > 0.2) break;
  }
  EXPECT_GT(difference(form, left), 0.2) << "the form is gone";
  // The live page's lists again (their focus and hover marks may have moved; the form's cards differ far more).
  EXPECT_LT(difference(live, left, liveListsX, kListsY, kListsW, kListsH), 0.15) << "the live page's lists";

  stopProgram(run);
}

}  // namespace

TEST(XvfbCatchUp, OpensWithTheKeyboardWalksChannelDayAndProgrammeAndPlaysIt) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  runBrowser(QStringLiteral("en_US.UTF-8"), QStringLiteral("en"), false);
}

// Mirrored, the programme cards lie where the pointer rests (the middle of the screen): cards that
// came under it must not change the selection when the page shows again after the player.
TEST(XvfbCatchUp, ArabicMirrorsThePageAndPlaysARecordedProgramme) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  runBrowser(QStringLiteral("ar_EG.UTF-8"), QStringLiteral("ar"), true);
}

TEST(XvfbCatchUp, TheEpgFormOfALiveChannelPlaysARecordingAndGoesBack) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  runSingleChannel(QStringLiteral("en_US.UTF-8"), QStringLiteral("en"), false);
}

TEST(XvfbCatchUp, ArabicEpgFormPlaysARecordingAndGoesBack) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  runSingleChannel(QStringLiteral("ar_EG.UTF-8"), QStringLiteral("ar"), true);
}
