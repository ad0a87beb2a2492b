// The settings page of the real program under a display server, against the demo servers: it opens
// from the home menu, the language panel switches the page to Arabic (redrawn right to left at once,
// without leaving it: the menu and the title change sides, the texts change), the parental PIN is changed at the demo
// backend, and a live category is hidden. The stores are read afterwards with the command-line tool. Screenshots of
// each step go to <build>/artifacts/.
#include <gtest/gtest.h>

#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

#include "blocs/localization/AppLocalizations.h"
#include "support/TestUtil.h"
#include "support/XvfbHarness.h"

using namespace e2e;

namespace {

const QString kCli = QStringLiteral(NORVANE_BINARY_DIR "/tools/norvane-cli");

// The folder holding the program's stores (below the run's data folder).
QString storeFolder(const QString& dataRoot) {
  QDirIterator files(dataRoot, {QStringLiteral("norvane-core.nvbox")}, QDir::Files, QDirIterator::Subdirectories);
  return files.hasNext() ? QFileInfo(files.next()).absolutePath() : QString();
}

// The playlist stores ("talv-..."), by name.
QStringList playlistStores(const QString& folder) {
  QStringList names;
  for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("talv-*.nvbox")}, QDir::Files))
    names << file.completeBaseName();
  return names;
}

// `norvane-cli kv get DIR NAME KEY`: the value, or nothing when the tool fails (no such key, ...).
std::optional<QString> storedValue(const QString& folder, const QString& store, const QString& key) {
  QProcess cli;
  cli.start(kCli, {QStringLiteral("kv"), QStringLiteral("get"), folder, store, key});
  if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0) {
    qWarning().noquote() << "kv get" << key << "failed:" << cli.readAllStandardError();
    return std::nullopt;
  }
  return QString::fromUtf8(cli.readAllStandardOutput()).trimmed();
}

bool keys(const QString& key, int times) {
  for (int i = 0; i < times; ++i) {
    if (!pressKey(key)) return false;
    QTest::qWait(120);
  }
  return true;
}

}  // namespace

// Each step waits (bounded) for what the screen shows, so that a loaded machine only slows it down.
TEST(XvfbSettings, LanguagePinAndHiddenCategoryFromTheSettingsPage) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  const QString artifacts = artifactsFolder();
  const QString shots = artifacts + QStringLiteral("/settings_");
  DemoServers demo;
  QString error;
  ASSERT_TRUE(demo.start(&error)) << error.toStdString();
  PlayerRun run(demo.apiUrl(), QStringLiteral("en_US.UTF-8"));
  ASSERT_TRUE(run.ready());
  QProcess program;
  ASSERT_TRUE(run.start(program));
  // Stopped however the case ends; after the exit prompt it has already ended.
  const auto stop = qScopeGuard([&] {
    program.terminate();
    if (!program.waitForFinished(15000)) program.kill();
  });
  const QRect screen(0, 0, 1920, 1080);
  const QString home = shots + QStringLiteral("0_home.png");
  ASSERT_TRUE(waitForScreen(
      home, [](const QString& shot) { return variation(shot, QRect(200, 560, 1500, 480)) > 25; },
      std::chrono::seconds(40)))
      << "the home screen shows its latest rows";

  // The settings entry stands last at the bottom of the menu (boxes of 50, 30 above the edge).
  ASSERT_TRUE(clickAt(50, 1080 - 30 - 25));
  // Away from the menu, so that it folds and no entry stays under the pointer.
  ASSERT_TRUE(pointerTo(960, 1060));
  const QString page = shots + QStringLiteral("1_page_en.png");
  ASSERT_TRUE(waitForScreen(page, [&](const QString& shot) { return difference(home, shot) > 0.02; }))
      << "the settings page replaced the home body";
  ASSERT_TRUE(waitForStill(page, screen));
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("settings_en_page"))));

  // Keyboard: entry 0 has the focus; Down to the language entry (7), Enter opens its panel.
  ASSERT_TRUE(keys(QStringLiteral("Down"), 7));
  ASSERT_TRUE(keys(QStringLiteral("Return"), 1));
  const QString languagePanel = shots + QStringLiteral("2_language_panel.png");
  ASSERT_TRUE(waitForScreen(languagePanel, [&](const QString& shot) { return difference(page, shot) > 0.2; }))
      << "the language panel darkens the page";
  ASSERT_TRUE(waitForStill(languagePanel, screen));
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("settings_en_language_panel"))));

  // The selection starts on English; walk to Arabic, choose it (Space) and press OK.
  const QStringList codes = AppLocalizations::languageChoices();
  const int from = int(codes.indexOf(QStringLiteral("en")));
  const int to = int(codes.indexOf(QStringLiteral("ar")));
  ASSERT_GE(from, 0);
  ASSERT_GE(to, 0);
  ASSERT_TRUE(keys(to > from ? QStringLiteral("Down") : QStringLiteral("Up"), std::abs(to - from)));
  ASSERT_TRUE(keys(QStringLiteral("space"), 1));
  QTest::qWait(400);
  // OK: the left of the two buttons under the 600 by 600 box centred in the window.
  ASSERT_TRUE(clickAt(960 - 85, 540 + 300 - 10 - 28));
  ASSERT_TRUE(pointerTo(960, 1060));
  // The whole window is drawn again at once, without leaving the page: the menu leaves the left
  // edge for the right one, and the page title moves to the right above entries in Arabic.
  const QRect leftStrip(0, 100, 140, 800), rightStrip(1920 - 140, 100, 140, 800);
  const QString arabic = shots + QStringLiteral("3_page_ar.png");
  ASSERT_TRUE(waitForScreen(arabic, [&](const QString& shot) {
    return difference(languagePanel, shot) > 0.2 &&
           difference(page, shot, leftStrip.x(), leftStrip.y(), leftStrip.width(), leftStrip.height()) > 0.02;
  })) << "the menu left the left edge";
  ASSERT_TRUE(waitForStill(arabic, screen));
  EXPECT_GT(difference(page, arabic, rightStrip.x(), rightStrip.y(), rightStrip.width(), rightStrip.height()), 0.02)
      << "the menu stands at the right edge";
  // The title: text in the right half of the title band, none left where the English one stood.
  const QRect titleBand(150, 60, 1620, 90);
  const QRect titleLeft(titleBand.x(), titleBand.y(), titleBand.width() / 2, titleBand.height());
  const QRect titleRight(titleBand.center().x(), titleBand.y(), titleBand.width() / 2, titleBand.height());
  EXPECT_GT(brightShare(page, titleLeft.x(), titleLeft.y(), titleLeft.width(), titleLeft.height()), 0.003);
  EXPECT_LT(brightShare(arabic, titleLeft.x(), titleLeft.y(), titleLeft.width(), titleLeft.height()), 0.001)
      << "no title left on the left";
  EXPECT_GT(brightShare(arabic, titleRight.x(), titleRight.y(), titleRight.width(), titleRight.height()), 0.003)
      << "the Arabic title on the right";
  // The entries keep their places in the middle but read in Arabic.
  EXPECT_GT(difference(page, arabic, 400, 200, 1120, 600), 0.01) << "the entries' texts changed";
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("settings_ar_page"))));

  // The parental PIN: from the language entry up to entry 0, Enter, then the three fields.
  ASSERT_TRUE(keys(QStringLiteral("Up"), 7));
  ASSERT_TRUE(keys(QStringLiteral("Return"), 1));
  const QString pinPanel = shots + QStringLiteral("4_pin_panel_ar.png");
  ASSERT_TRUE(waitForScreen(pinPanel, [&](const QString& shot) { return difference(arabic, shot) > 0.2; }))
      << "the PIN panel darkens the page";
  ASSERT_TRUE(waitForStill(pinPanel, screen));
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("settings_ar_pin_panel"))));
  for (const char* entry : {"4826", "1357", "1357"}) {
    ASSERT_TRUE(typeText(QString::fromLatin1(entry)));
    QTest::qWait(200);
    ASSERT_TRUE(keys(QStringLiteral("Return"), 1));
    QTest::qWait(300);
  }
  const QString pinDone = shots + QStringLiteral("5_pin_changed_ar.png");
  ASSERT_TRUE(screenshot(pinDone));
  // The backend took the PIN: the panel closes (a toast says so) and the page shows again, with
  // the PIN entry selected.
  const QString pinClosed = shots + QStringLiteral("5b_pin_closed_ar.png");
  ASSERT_TRUE(waitForScreen(pinClosed, [&](const QString& shot) {
    return difference(pinPanel, shot) > 0.2 && difference(arabic, shot) < 0.05;
  })) << "the PIN panel closed";

  // Hide the first live category: entry 2, Space on the first row, OK (mirrored: the right button).
  ASSERT_TRUE(keys(QStringLiteral("Down"), 2));
  ASSERT_TRUE(keys(QStringLiteral("Return"), 1));
  const QString hideOpened = shots + QStringLiteral("6a_hide_live_opened_ar.png");
  ASSERT_TRUE(waitForScreen(hideOpened, [&](const QString& shot) { return difference(arabic, shot) > 0.2; }))
      << "the hidden-category panel darkens the page";
  ASSERT_TRUE(waitForStill(hideOpened, screen));
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("settings_ar_hide_panel"))));
  ASSERT_TRUE(keys(QStringLiteral("space"), 1));
  const QString hidePanel = shots + QStringLiteral("6_hide_live_ar.png");
  ASSERT_TRUE(waitForScreen(hidePanel, [&](const QString& shot) {
    // The box at the start of the first row of the 600 wide panel centred in the window.
    return difference(hideOpened, shot, 677, 360, 40, 40) > 0.1;
  })) << "the first row is checked";
  ASSERT_TRUE(clickAt(960 + 85, 540 + 265 - 10 - 28));
  const QString after = shots + QStringLiteral("7_after_ar.png");
  ASSERT_TRUE(waitForScreen(after, [&](const QString& shot) {
    return difference(hidePanel, shot) > 0.2 && difference(pinClosed, shot) < 0.05;
  })) << "the panel closed, the page is as before";

  // Leave through the home screen's exit prompt (Escape, then Enter), so the stores close cleanly.
  ASSERT_TRUE(keys(QStringLiteral("Escape"), 1));
  const QString prompt = shots + QStringLiteral("8_exit_prompt_ar.png");
  ASSERT_TRUE(waitForScreen(
      prompt, [&](const QString& shot) { return difference(after, shot) > 0.2; }, std::chrono::seconds(10)))
      << "Escape opens the exit prompt";
  ASSERT_TRUE(waitForStill(prompt, screen));
  ASSERT_TRUE(keys(QStringLiteral("Return"), 1));
  // The program may have ended before the wait starts, and waitForFinished() answers false for a
  // process that is no longer running: the state counts first.
  const bool finished = program.state() == QProcess::NotRunning || program.waitForFinished(20000);
  if (!finished) screenshot(shots + QStringLiteral("9_still_running_ar.png"));
  ASSERT_TRUE(finished) << "Yes on the exit prompt ends the program";
  // Yes ends the program normally, with code 0.
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);

  const QString folder = storeFolder(run.dataFolder());
  ASSERT_FALSE(folder.isEmpty()) << "the core store exists";
  EXPECT_EQ(storedValue(folder, QStringLiteral("norvane-core"), QStringLiteral("language-code")),
            std::optional<QString>(QStringLiteral("ar")));
  // The device keeps a new PIN only after the backend took it.
  EXPECT_EQ(storedValue(folder, QStringLiteral("norvane-core"), QStringLiteral("lock-code")),
            std::optional<QString>(QStringLiteral("1357")));
  QStringList hidden;
  for (const QString& store : playlistStores(folder))
    if (auto value = storedValue(folder, store, QStringLiteral("locked-channels")); value && !value->isEmpty())
      hidden << *value;
  ASSERT_EQ(hidden.size(), 1) << "one playlist hides one live category";
  EXPECT_FALSE(hidden[0].contains(QLatin1Char(','))) << hidden[0].toStdString();
}
