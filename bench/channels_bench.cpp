// The live TV page on the benchmark panel's 30,000 channels: opening the page on "all" (in the
// user's name order, whose index is built on a worker), scrolling that list drawn with the page's
// channel rows in a window, and filtering the categories keystroke by keystroke. What counts is the longest time the
// user-interface thread's event loop went without running a 1 ms timer (a frame is 16 ms), and the CPU time the thread
// spent within such a gap (the wall gap also includes waiting for a core on a shared machine).
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <ctime>

#include "app/AppServices.h"
#include "gen/BenchSupport.h"
#include "gen/PanelGenerator.h"
#include "platform/kvstore/KvEngine.h"
#include "platform/kvstore/KvStore.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"
#include "views/channels/ChannelsScreenController.h"
#include "views/shell/EngineServices.h"
#include "views/shell/MyApp.h"

Q_IMPORT_QML_PLUGIN(NorvanePlugin)

namespace {

double g_scrollGapMs = 0, g_scrollWorkMs = 0, g_flickGapMs = 0, g_flickWorkMs = 0;
double g_openGapMs = 0, g_openWorkMs = 0, g_filterGapMs = 0, g_filterWorkMs = 0;
int g_channels = 0;
std::string g_dataDir;

qint64 threadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Watches the event loop with a 1 ms timer while `until` is false.
struct GapWatch {
  double gapMs = 0;
  double workMs = 0;
  // How many of the stretches between two ticks held the thread longer than a frame, of how many.
  int overFrame = 0;
  int ticks = 0;

  template <class Start, class Until>
  void run(Start&& start, Until&& until) {
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 lastCpu = threadCpuNs();
    const auto tick = [&] {
      const qint64 now = clock.nsecsElapsed();
      const qint64 cpu = threadCpuNs();
      gapMs = std::max(gapMs, double(now - lastTick) / 1e6);
      workMs = std::max(workMs, double(cpu - lastCpu) / 1e6);
      overFrame += double(cpu - lastCpu) / 1e6 > 16 ? 1 : 0;
      ++ticks;
      lastTick = now;
      lastCpu = cpu;
    };
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, tick);
    clock.start();
    ticker.start();
    // The action runs from the event loop, as a key press or a click does.
    QTimer::singleShot(0, &ticker, [&] { start(); });
    QElapsedTimer bound;
    bound.start();
    while (!until() && bound.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    tick();
  }
};

// The program's services on a data folder whose playlist store holds the channel answers.
struct Program {
  QString folder;
  std::unique_ptr<AppServices> services;
  std::unique_ptr<MyApp> app;

  bool open() {
    folder = QString::fromStdString(g_dataDir) + QStringLiteral("/channels-store");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    services = std::make_unique<AppServices>();
    globals().dataFolder = folder;
    KvEngine::init(folder);
    auto& storage = services->storage();
    if (!QCoro::waitFor(storage.initCoreStorage())) return false;
    if (!QCoro::waitFor(storage.initDataStroage(QStringLiteral("bench")))) return false;
    const gen::PanelAnswers answers = gen::generatePanel(0, 0, 30000);
    storage.saveRawData(QStringLiteral("saved-channel-categories"),
                        QByteArray::fromStdString(answers.channelCategories));
    storage.saveRawData(QStringLiteral("saved-channels"), QByteArray::fromStdString(answers.channels));
    for (const char* key : {"saved-movie-categories", "saved-series-categories", "saved-movies", "saved-series"})
      storage.saveRawData(QString::fromLatin1(key), QByteArrayLiteral("[]"));
    storage.saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("1"));
    storage.saveCoreData(QStringLiteral("saved-content-update-date"),
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH")));
    storage.saveCoreData(QStringLiteral("sort-channel-type"), QStringLiteral("a-z"));
    app = std::make_unique<MyApp>(services->services());
    ContentBloc* bloc = app->contentBloc();
    bloc->loadContents();
    QElapsedTimer bound;
    bound.start();
    while (bloc->state().status() != ContentProcessStatus::LOADED && bound.elapsed() < 60000)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    g_channels = int(bloc->state().channels().size());
    return bloc->state().status() == ContentProcessStatus::LOADED;
  }
  ~Program() {
    app.reset();
    KvEngine::closeAll();
    services.reset();
  }
};

void BM_OpenLiveTvOnAll(benchmark::State& state) {
  Program program;
  if (!program.open()) {
    state.SkipWithError("cannot load the benchmark channels");
    return;
  }
  for (auto _ : state) {
    ChannelsScreenController page;
    page.setApp(program.app.get());
    page.setPlaybackEnabled(false);
    GapWatch watch;
    QElapsedTimer clock;
    clock.start();
    watch.run([&] { page.start(); }, [&] { return page.channels()->rowCount() == g_channels; });
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    g_openGapMs = std::max(g_openGapMs, watch.gapMs);
    g_openWorkMs = std::max(g_openWorkMs, watch.workMs);
    state.counters["rows"] = page.channels()->rowCount();
    state.counters["ui_gap_ms"] = watch.gapMs;
    state.counters["ui_work_ms"] = watch.workMs;
  }
}
BENCHMARK(BM_OpenLiveTvOnAll)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

// The channel list of "all" drawn by the page's own list and rows in a 1920x1080 window, scrolled
// `range(0)` rows every frame: 20 (a screenful: every row is replaced each frame, as when the scroll
// bar is dragged) from the top to the bottom, or 2 (a fast flick of the wheel) over 1,200 rows.
// Rows come into view and leave it, reading the model on the user-interface thread.
void BM_ScrollAllChannels(benchmark::State& state) {
  const int rowsPerFrame = int(state.range(0));
  const double step = 50.0 * rowsPerFrame;
  Program program;
  if (!program.open()) {
    state.SkipWithError("cannot load the benchmark channels");
    return;
  }
  ChannelsScreenController page;
  page.setApp(program.app.get());
  page.setPlaybackEnabled(false);
  {
    GapWatch opening;
    opening.run([&] { page.start(); }, [&] { return page.channels()->rowCount() == g_channels; });
  }
  QQmlEngine engine;
  EngineServices::attach(engine, program.services->services());
  engine.addImportPath(QStringLiteral("qrc:/"));
  QQuickWindow window;
  window.resize(1920, 1080);
  QQmlComponent component(&engine);
  component.setData(R"(
import QtQuick
import Norvane
ChannelRowsView {
    width: 1000
    height: 1000
}
)",
                    QUrl());
  std::unique_ptr<QObject> root(component.createWithInitialProperties(
      {{QStringLiteral("parent"), QVariant::fromValue<QObject*>(window.contentItem())},
       {QStringLiteral("model"), QVariant::fromValue<QObject*>(page.channels())}}));
  auto* list = qobject_cast<QQuickItem*>(root.get());
  if (!list) {
    state.SkipWithError(qPrintable(component.errorString()));
    return;
  }
  window.show();
  for (auto _ : state) {
    list->setProperty("contentY", 0);
    const double bottom = double(g_channels) * 50 - 1000;
    const double end = rowsPerFrame >= 20 ? bottom : std::min(bottom, 1200.0 * 50);
    GapWatch watch;
    QTimer frames;
    frames.setInterval(16);
    QObject::connect(&frames, &QTimer::timeout, list, [&] {
      list->setProperty("contentY", std::min(end, list->property("contentY").toDouble() + step));
    });
    QElapsedTimer clock;
    clock.start();
    watch.run([&] { frames.start(); }, [&] { return list->property("contentY").toDouble() >= end; });
    frames.stop();
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    double& gap = rowsPerFrame >= 20 ? g_scrollGapMs : g_flickGapMs;
    double& work = rowsPerFrame >= 20 ? g_scrollWorkMs : g_flickWorkMs;
    gap = std::max(gap, watch.gapMs);
    work = std::max(work, watch.workMs);
    state.counters["ui_gap_ms"] = watch.gapMs;
    state.counters["ui_work_ms"] = watch.workMs;
    state.counters["over_16ms"] = watch.overFrame;
    state.counters["ticks"] = watch.ticks;
  }
}
BENCHMARK(BM_ScrollAllChannels)
    ->Arg(20)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

void BM_FilterCategoriesPerKeystroke(benchmark::State& state) {
  Program program;
  if (!program.open()) {
    state.SkipWithError("cannot load the benchmark channels");
    return;
  }
  ChannelsScreenController page;
  page.setApp(program.app.get());
  page.setPlaybackEnabled(false);
  {
    GapWatch opening;
    opening.run([&] { page.start(); }, [&] { return page.channels()->rowCount() == g_channels; });
  }
  ContentBloc* bloc = program.app->contentBloc();
  const QString typed = QStringLiteral("night shift");
  for (auto _ : state) {
    double gap = 0;
    double work = 0;
    QElapsedTimer clock;
    clock.start();
    // Typed, then erased again, one keystroke at a time.
    for (int i = 1; i <= typed.size() * 2; ++i) {
      const QString text = typed.left(i <= typed.size() ? i : typed.size() * 2 - i);
      GapWatch watch;
      watch.run([&] { bloc->searchTitle(text); },
                [&] {
                  return bloc->state().status() == ContentProcessStatus::SEARCHED &&
                         bloc->state().categoryFilter() == text;
                });
      gap = std::max(gap, watch.gapMs);
      work = std::max(work, watch.workMs);
    }
    state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9 / double(typed.size() * 2));
    g_filterGapMs = std::max(g_filterGapMs, gap);
    g_filterWorkMs = std::max(g_filterWorkMs, work);
    state.counters["ui_gap_ms"] = gap;
    state.counters["ui_work_ms"] = work;
  }
}
BENCHMARK(BM_FilterCategoriesPerKeystroke)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless told otherwise: there Qt Quick falls back to the software renderer, which draws on the
  // user-interface thread. Under an X server (QT_QPA_PLATFORM=xcb) the rows are drawn as in the program, by
  // OpenGL on the render thread.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  g_dataDir = gen::dataDir(argv[0]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n== live TV page, %d channels in \"all\" (sorted a-z), platform \"%s\"\n", g_channels,
              qPrintable(QGuiApplication::platformName()));
  std::printf("open on all: UI thread longest gap %.1f ms, longest work %.1f ms   target <= 16  %s\n", g_openGapMs,
              g_openWorkMs, g_openWorkMs <= 16 ? "PASS" : "FAIL");
  std::printf(
      "scroll all, a screenful a frame: UI thread longest gap %.1f ms, longest work %.1f ms   target <= 16  %s\n",
      g_scrollGapMs, g_scrollWorkMs, g_scrollWorkMs <= 16 ? "PASS" : "FAIL");
  std::printf(
      "scroll 1,200 rows, 2 rows a frame: UI thread longest gap %.1f ms, longest work %.1f ms   target <= 16  %s\n",
      g_flickGapMs, g_flickWorkMs, g_flickWorkMs <= 16 ? "PASS" : "FAIL");
  std::printf("filter per keystroke: UI thread longest gap %.1f ms, longest work %.1f ms   target <= 16  %s\n",
              g_filterGapMs, g_filterWorkMs, g_filterWorkMs <= 16 ? "PASS" : "FAIL");
  benchmark::Shutdown();
  return 0;
}
