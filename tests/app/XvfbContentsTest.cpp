// The movie and series pages in the real program against the demo servers (run by CTest through
// xvfb-run): Movies opened from the home menu with the keyboard, categories walked, the grid moved
// in, the order changed with the pointer, then Series; in English and, mirrored, in Arabic.
// Screenshots of each step are kept under <build>/artifacts/.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include "support/XvfbHarness.h"

using namespace e2e;

namespace {

// Window 1920x1080, maximised. The body starts right of the folded menu (or left of it when
// mirrored); these are the places of the page's parts in the large layout.
struct Layout {
  bool mirrored;
  int x(int ltrX) const { return mirrored ? 1920 - ltrX : ltrX; }
  // Summary and grid: right four fifths of the body.
  static constexpr int kGridTop = 400;
  static constexpr int kCategoryRowTop = 176;
};

class ContentsRun {
 public:
  explicit ContentsRun(const QString& lang) : m_lang(lang) {}

  bool start(QString* error) {
    if (!m_demo.start(error)) return false;
    m_run = std::make_unique<PlayerRun>(m_demo.apiUrl(), m_lang);
    if (!m_run->ready() || !m_run->start(m_program)) {
      *error = QStringLiteral("the program did not start");
      return false;
    }
    // Splash, authentication, panel login, catalogue and the two seconds before the home screen:
    // the home screen has come when the screen no longer looks like the splash screen.
    QTest::qWait(2500);
    const QString splash =
        artifactsFolder() + QStringLiteral("/contents_wait_splash_") + m_lang + QStringLiteral(".png");
    const QString now = artifactsFolder() + QStringLiteral("/contents_wait_now_") + m_lang + QStringLiteral(".png");
    if (!screenshot(splash)) return false;
    for (int i = 0; i < 60 && m_program.state() == QProcess::Running; ++i) {
      QTest::qWait(1000);
      if (screenshot(now) && difference(splash, now) > 0.05) {
        QTest::qWait(2000);
        return true;
      }
    }
    *error = QStringLiteral("the home screen did not come");
    return false;
  }
  ~ContentsRun() {
    if (m_program.state() != QProcess::NotRunning) {
      m_program.terminate();
      if (!m_program.waitForFinished(15000)) m_program.kill();
    }
  }
  bool running() const { return m_program.state() == QProcess::Running; }
  QStringList checkLayout(const QString& name) const { return m_run->checkLayout(name); }

 private:
  QString m_lang;
  DemoServers m_demo;
  std::unique_ptr<PlayerRun> m_run;
  QProcess m_program;
};

QString shot(const QString& name) {
  const QString path = artifactsFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
  return screenshot(path) ? path : QString();
}

struct Area {
  int x = 0, y = 0, width = 1920, height = 1080;
};

// Takes screenshots (bounded) until one differs from `before` by more than `threshold` in `area`,
// then lets the page settle and keeps a last one as `name`. The difference reached is in `reached`.
QString shotAfterChange(const QString& before, const QString& name, double threshold, double* reached, Area area = {}) {
  const QString path = artifactsFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
  *reached = 0;
  for (int i = 0; i < 40; ++i) {
    QTest::qWait(250);
    if (!screenshot(path)) continue;
    *reached = difference(before, path, area.x, area.y, area.width, area.height);
    if (*reached > threshold) break;
  }
  QTest::qWait(800);
  screenshot(path);
  return path;
}

// The grid's part of the page (right of the categories, below the summary; mirrored in Arabic).
Area gridArea(const Layout& layout) {
  return Area{layout.mirrored ? 30 : 450, Layout::kGridTop, 1440, 600};
}

// Opens the Movies entry of the home menu with the keyboard: Tab walks into the menu's entries
// (Search, Home, Live TV, Movies), Enter presses the focused one.
void openMoviesWithKeys() {
  for (int i = 0; i < 4; ++i) {
    pressKey(QStringLiteral("Tab"));
    QTest::qWait(150);
  }
  pressKey(QStringLiteral("Return"));
}

void walkAndSort(const ContentsRun& run, const Layout& layout, const QString& prefix) {
  // The pointer rests on the title bar: a poster sliding under it would become the current one.
  pointerTo(960, 20);
  const QString home = shot(prefix + QStringLiteral("home"));
  ASSERT_FALSE(home.isEmpty());
  double reached = 0;
  openMoviesWithKeys();
  const QString movies = shotAfterChange(home, prefix + QStringLiteral("movies"), 0.05, &reached);
  ASSERT_GT(reached, 0.05) << "the movies page replaced the home screen's body";
  QTest::qWait(1500);  // the first posters and the summary arrive
  const QString settled = shot(prefix + QStringLiteral("movies"));

  // Categories: from "All" down two rows to the first panel category, chosen with Enter.
  pressKey(QStringLiteral("Down"));
  QTest::qWait(200);
  pressKey(QStringLiteral("Down"));
  QTest::qWait(200);
  pressKey(QStringLiteral("Return"));
  const QString category =
      shotAfterChange(settled, prefix + QStringLiteral("movies_category"), 0.05, &reached, gridArea(layout));
  EXPECT_GT(reached, 0.05) << "the grid shows the chosen category";

  // Into the grid and along it: the current poster moves and the summary follows.
  const QString forward = layout.mirrored ? QStringLiteral("Left") : QStringLiteral("Right");
  pressKey(forward);  // into the grid, on the first poster
  QTest::qWait(300);
  pressKey(forward);
  QTest::qWait(300);
  pressKey(QStringLiteral("Down"));
  const QString moved = shotAfterChange(category, prefix + QStringLiteral("movies_grid_moved"), 0.01, &reached);
  EXPECT_GT(reached, 0.01) << "another poster is current and the summary follows it";
  EXPECT_TRUE(layoutClean(run.checkLayout(prefix + QStringLiteral("movies_grid"))));

  // The order button (top right of the summary, mirrored to the left) and its "A-Z" entry.
  clickAt(layout.x(1765), 155);
  const QString open = shotAfterChange(moved, prefix + QStringLiteral("movies_order_open"), 0.003, &reached);
  EXPECT_GT(reached, 0.003) << "the order list opened";
  clickAt(layout.mirrored ? layout.x(1640) - 100 : 1640 + 100, 155 + 26 - 10 + 3 * 50 + 25);
  shotAfterChange(open, prefix + QStringLiteral("movies_sorted"), 0.05, &reached, gridArea(layout));
  EXPECT_GT(reached, 0.05) << "the grid was sorted again";
  EXPECT_TRUE(layoutClean(run.checkLayout(prefix + QStringLiteral("movies_sorted"))));
}

}  // namespace

TEST(XvfbContents, MoviesWithKeysAndPointerThenSeries) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  ContentsRun run(QStringLiteral("en_US.UTF-8"));
  QString error;
  ASSERT_TRUE(run.start(&error)) << error.toStdString();
  walkAndSort(run, Layout{false}, QStringLiteral("contents_"));

  // Series from the menu with the pointer: the page is kept and shows the series lists.
  const QString before = shot(QStringLiteral("contents_before_series"));
  pointerTo(60, 420);
  QTest::qWait(700);
  clickAt(60, 50 + 120 + 4 * 65 + 25);
  QTest::qWait(300);
  pointerTo(960, 20);
  double reached = 0;
  shotAfterChange(before, QStringLiteral("contents_series"), 0.05, &reached, gridArea(Layout{false}));
  EXPECT_GT(reached, 0.05) << "the series lists replaced the movies";
  EXPECT_TRUE(layoutClean(run.checkLayout(QStringLiteral("contents_series"))));
  EXPECT_TRUE(run.running());
}

TEST(XvfbContents, ArabicMirrorsTheMoviesPage) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a display server (xvfb-run)";
  ContentsRun run(QStringLiteral("ar_EG.UTF-8"));
  QString error;
  ASSERT_TRUE(run.start(&error)) << error.toStdString();
  walkAndSort(run, Layout{true}, QStringLiteral("ar_contents_"));
  EXPECT_TRUE(run.running());
}
