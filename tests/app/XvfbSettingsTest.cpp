// The settings page of the real program under a display server, against the demo servers: it opens
// from the home menu, the language panel switches the page to Arabic (redrawn right to left without
// leaving it), the parental PIN is changed at the demo backend, and a live category is hidden. The
// stores are read afterwards with the command-line tool. Screenshots of each step go to
// <build>/artifacts/.
#include <gtest/gtest.h>

#include <QDebug>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>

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

// Off: it passes in some runs only. The settings steps pass; in the failing runs the closing Escape
// leaves the screen unchanged (no exit prompt, see settings_8_exit_prompt_ar.png) while the program
// idles in its event loop, so the keys reach no page. Where the keyboard goes after the hidden-
// category panel is closed with the mouse is still to be found.
TEST(XvfbSettings, DISABLED_LanguagePinAndHiddenCategoryFromTheSettingsPage) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  const QString artifacts = artifactsFolder();
  DemoServers demo;
  QString error;
  ASSERT_TRUE(demo.start(&error)) << error.toStdString();
  PlayerRun run(demo.apiUrl(), QStringLiteral("en_US.UTF-8"));
  ASSERT_TRUE(run.ready());
  QProcess program;
  ASSERT_TRUE(run.start(program));
  QTest::qWait(10000);
  const QString home = artifacts + QStringLiteral("/settings_0_home.png");
  ASSERT_TRUE(screenshot(home));

  // The settings entry stands last at the bottom of the menu (boxes of 50, 30 above the edge).
  ASSERT_TRUE(clickAt(50, 1080 - 30 - 25));
  QTest::qWait(1500);
  const QString page = artifacts + QStringLiteral("/settings_1_page_en.png");
  ASSERT_TRUE(screenshot(page));
  EXPECT_GT(difference(home, page), 0.02) << "the settings page replaced the home body";
  // Away from the menu, so that it folds and no entry stays under the pointer.
  ASSERT_TRUE(pointerTo(960, 1060));
  QTest::qWait(500);

  // Keyboard: entry 0 has the focus; Down to the language entry (7), Enter opens its panel.
  ASSERT_TRUE(keys(QStringLiteral("Down"), 7));
  ASSERT_TRUE(keys(QStringLiteral("Return"), 1));
  QTest::qWait(1200);
  const QString languagePanel = artifacts + QStringLiteral("/settings_2_language_panel.png");
  ASSERT_TRUE(screenshot(languagePanel));
  EXPECT_GT(difference(page, languagePanel), 0.2) << "the language panel darkens the page";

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
  QTest::qWait(2000);
  const QString arabic = artifacts + QStringLiteral("/settings_3_page_ar.png");
  ASSERT_TRUE(screenshot(arabic));
  EXPECT_GT(difference(page, arabic), 0.03) << "the page is drawn again, in Arabic and mirrored";
  // Mirrored: the home menu now stands at the right edge, so the left strip changed.
  EXPECT_GT(difference(page, arabic, 0, 100, 140, 800), 0.02) << "the menu left the left edge";

  // The parental PIN: from the language entry up to entry 0, Enter, then the three fields.
  ASSERT_TRUE(keys(QStringLiteral("Up"), 7));
  ASSERT_TRUE(keys(QStringLiteral("Return"), 1));
  QTest::qWait(1200);
  const QString pinPanel = artifacts + QStringLiteral("/settings_4_pin_panel_ar.png");
  ASSERT_TRUE(screenshot(pinPanel));
  for (const char* entry : {"4826", "1357", "1357"}) {
    ASSERT_TRUE(typeText(QString::fromLatin1(entry)));
    QTest::qWait(200);
    ASSERT_TRUE(keys(QStringLiteral("Return"), 1));
    QTest::qWait(300);
  }
  QTest::qWait(300);
  const QString pinDone = artifacts + QStringLiteral("/settings_5_pin_changed_ar.png");
  ASSERT_TRUE(screenshot(pinDone));
  QTest::qWait(2500);

  // Hide the first live category: entry 2, Space on the first row, OK (mirrored: the right button).
  ASSERT_TRUE(keys(QStringLiteral("Down"), 2));
  ASSERT_TRUE(keys(QStringLiteral("Return"), 1));
  QTest::qWait(1200);
  ASSERT_TRUE(keys(QStringLiteral("space"), 1));
  QTest::qWait(400);
  const QString hidePanel = artifacts + QStringLiteral("/settings_6_hide_live_ar.png");
  ASSERT_TRUE(screenshot(hidePanel));
  ASSERT_TRUE(clickAt(960 + 85, 540 + 265 - 10 - 28));
  QTest::qWait(1000);
  const QString after = artifacts + QStringLiteral("/settings_7_after_ar.png");
  ASSERT_TRUE(screenshot(after));
  EXPECT_LT(difference(arabic, after), 0.05) << "the panel closed, the page is as before";

  // Leave through the home screen's exit prompt (Escape, then Enter), so the stores close cleanly.
  ASSERT_TRUE(keys(QStringLiteral("Escape"), 1));
  QTest::qWait(800);
  const QString prompt = artifacts + QStringLiteral("/settings_8_exit_prompt_ar.png");
  ASSERT_TRUE(screenshot(prompt));
  EXPECT_GT(difference(after, prompt), 0.2) << "the exit prompt darkens the page";
  ASSERT_TRUE(keys(QStringLiteral("Return"), 1));
  ASSERT_TRUE(program.waitForFinished(20000));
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
