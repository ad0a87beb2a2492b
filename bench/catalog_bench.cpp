// Loading a panel catalogue from its six cached answers to LOADED, against node's JSON.parse of the
// three big answers run in the same session; the memory the loaded catalogue takes; and how long the
// user-interface thread is blocked in one piece while a panel or an M3U catalogue loads.
//
//   bench_catalog                      run the benchmarks, then print the ratios and the targets
//   bench_catalog --child-memory DIR   (internal) load the store in DIR and print the memory figures
//
// Generated data is kept in NORVANE_BENCH_DATA (default: bench-data beside this program).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cinttypes>
#include <ctime>
#include <memory>

#include "blocs/common/BlocWait.h"
#include "blocs/content/ContentBloc.h"
#include "gen/BenchSupport.h"
#include "gen/M3uGenerator.h"
#include "gen/PanelGenerator.h"
#include "platform/kvstore/KvEngine.h"
#include "platform/kvstore/KvStore.h"
#include "repositories/ContentRepository.h"
#include "repositories/PlayerRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"

namespace {

const char* const kPlaylistId = "bench";
const char* const kFiles[] = {
    "movie_categories.json", "series_categories.json", "channel_categories.json", "movies.json",
    "series.json",           "channels.json"};
const char* const kKeys[] = {
    "saved-movie-categories", "saved-series-categories", "saved-channel-categories", "saved-movies",
    "saved-series",           "saved-channels"};

std::string g_dataDir;
std::string g_self;
size_t g_answerBytes = 0;
std::vector<double> g_loadSeconds, g_nodeSeconds;
double g_panelGapMs = 0, g_panelWorkMs = 0, g_m3uGapMs = 0, g_m3uWorkMs = 0;

std::string dataFile(const char* name) {
  return g_dataDir + "/" + name;
}

void ensureData() {
  if (!gen::fileExists(dataFile("channels.json"))) {
    std::fprintf(stderr, "generating panel answers in %s ...\n", g_dataDir.c_str());
    const gen::PanelAnswers a = gen::generatePanel();
    const std::string* texts[] = {&a.movieCategories, &a.seriesCategories, &a.channelCategories,
                                  &a.movies,          &a.series,           &a.channels};
    for (int i = 0; i < 6; ++i) gen::writeFile(dataFile(kFiles[i]), *texts[i]);
  }
  if (!gen::fileExists(dataFile("playlist.m3u"))) {
    std::fprintf(stderr, "generating the M3U playlist in %s ...\n", g_dataDir.c_str());
    gen::writeFile(dataFile("playlist.m3u"), gen::generateM3u());
  }
  g_answerBytes = 0;
  for (const char* file : kFiles) g_answerBytes += gen::readFile(dataFile(file)).size();
}

// The services of one data folder, as the program wires them.
struct Services {
  StorageRepository storage;
  std::unique_ptr<UtilRepository> util;
  std::unique_ptr<PlayerRepository> player;
  std::unique_ptr<ContentRepository> contents;

  bool open(const QString& folder, bool openPlaylist = true) {
    globals().dataFolder = folder;
    KvEngine::init(folder);
    if (!QCoro::waitFor(storage.initCoreStorage())) return false;
    if (openPlaylist && !openPlaylistStore()) return false;
    util = std::make_unique<UtilRepository>(storage);
    player = std::make_unique<PlayerRepository>(*util, storage);
    contents = std::make_unique<ContentRepository>(storage);
    return true;
  }
  bool openPlaylistStore() { return QCoro::waitFor(storage.initDataStroage(QString::fromLatin1(kPlaylistId))); }
  // A fresh refresh stamp, so that every list is taken from the cache.
  void stampNow() {
    storage.saveCoreData(QStringLiteral("content-update-period"), QStringLiteral("1"));
    storage.saveCoreData(QStringLiteral("saved-content-update-date"),
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH")));
  }
};

// A data folder whose playlist store holds the six answers (made once per run).
QString panelStoreFolder() {
  const QString folder = QString::fromStdString(g_dataDir) + QStringLiteral("/panel-store");
  static bool made = false;
  if (made) return folder;
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  {
    Services s;
    if (!s.open(folder)) std::abort();
    for (int i = 0; i < 6; ++i) {
      s.storage.saveRawData(QString::fromLatin1(kKeys[i]),
                            QByteArray::fromStdString(gen::readFile(dataFile(kFiles[i]))));
    }
    QCoro::waitFor(s.storage.dataStore()->flush());
    QCoro::waitFor(s.storage.coreStore()->flush());
  }
  KvEngine::closeAll();
  made = true;
  return folder;
}

// CPU time the calling thread has used, in nanoseconds.
qint64 threadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct LoadFigures {
  double seconds = 0;
  double longestGapMs = 0;   // longest time the event loop went without running a 1 ms timer
  double longestWorkMs = 0;  // the most CPU time the user-interface thread spent within one such gap
};

// Runs the event loop until the state holder reports LOADED. Between two runs of a 1 ms timer the
// event loop was busy (or the thread was not scheduled: on a machine shared with other work the wall
// time of a gap includes waiting for a core, the thread's CPU time does not).
LoadFigures loadAndWatch(ContentBloc& bloc, const QString& m3uUrl) {
  QElapsedTimer clock;
  qint64 lastTick = 0;
  qint64 lastCpu = threadCpuNs();
  LoadFigures figures;
  const auto tick = [&] {
    const qint64 now = clock.nsecsElapsed();
    const qint64 cpu = threadCpuNs();
    figures.longestGapMs = std::max(figures.longestGapMs, double(now - lastTick) / 1e6);
    figures.longestWorkMs = std::max(figures.longestWorkMs, double(cpu - lastCpu) / 1e6);
    lastTick = now;
    lastCpu = cpu;
  };
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  ticker.setInterval(1);
  QObject::connect(&ticker, &QTimer::timeout, &ticker, tick);
  clock.start();
  ticker.start();
  // A load from the cache may finish inside loadContents(); the helper does not miss that.
  runUntilState(
      bloc, [&] { bloc.loadContents(m3uUrl); },
      [&] {
        const auto status = bloc.state().status();
        return status == ContentProcessStatus::LOADED || status == ContentProcessStatus::FAILED;
      });
  figures.seconds = double(clock.nsecsElapsed()) / 1e9;
  tick();
  return figures;
}

void BM_PanelCatalogLoad(benchmark::State& state) {
  const QString folder = panelStoreFolder();
  Services s;
  if (!s.open(folder)) {
    state.SkipWithError("cannot open the benchmark store");
    return;
  }
  s.stampNow();
  for (auto _ : state) {
    auto bloc = std::make_unique<ContentBloc>(*s.contents, *s.player, s.storage);
    const LoadFigures f = loadAndWatch(*bloc, QString());
    state.SetIterationTime(f.seconds);
    g_loadSeconds.push_back(f.seconds);
    g_panelGapMs = std::max(g_panelGapMs, f.longestGapMs);
    g_panelWorkMs = std::max(g_panelWorkMs, f.longestWorkMs);
    state.counters["movies"] = double(bloc->state().movies().size());
    state.counters["series"] = double(bloc->state().series().size());
    state.counters["channels"] = double(bloc->state().channels().size());
    state.counters["ui_gap_ms"] = f.longestGapMs;
    state.counters["ui_work_ms"] = f.longestWorkMs;
    state.PauseTiming();
    bloc.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  s.contents.reset();
  KvEngine::closeAll();  // the memory runs open this store in other processes
}
BENCHMARK(BM_PanelCatalogLoad)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void BM_NodeJsonParsePeer(benchmark::State& state) {
  for (auto _ : state) {
    const gen::ChildRun run = gen::runChild({"node", gen::peerScript("json_parse.js"), dataFile("movies.json"),
                                             dataFile("series.json"), dataFile("channels.json")});
    if (run.exitCode != 0) {
      state.SkipWithError("node failed");
      return;
    }
    const double seconds = std::atof(run.output.c_str()) / 1000.0;
    state.SetIterationTime(seconds);
    g_nodeSeconds.push_back(seconds);
  }
}
BENCHMARK(BM_NodeJsonParsePeer)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void BM_M3uCatalogLoad(benchmark::State& state) {
  const QString folder = QString::fromStdString(g_dataDir) + QStringLiteral("/m3u-store");
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  Services s;
  if (!s.open(folder)) {
    state.SkipWithError("cannot open the benchmark store");
    return;
  }
  s.storage.saveRawData(QStringLiteral("saved-m3u-data"),
                        QByteArray::fromStdString(gen::readFile(dataFile("playlist.m3u"))));
  for (auto _ : state) {
    auto bloc = std::make_unique<ContentBloc>(*s.contents, *s.player, s.storage);
    const LoadFigures f = loadAndWatch(*bloc, QStringLiteral("http://127.0.0.1:9/unused.m3u"));
    state.SetIterationTime(f.seconds);
    g_m3uGapMs = std::max(g_m3uGapMs, f.longestGapMs);
    g_m3uWorkMs = std::max(g_m3uWorkMs, f.longestWorkMs);
    state.counters["ui_gap_ms"] = f.longestGapMs;
    state.counters["ui_work_ms"] = f.longestWorkMs;
    state.counters["entries"] =
        double(bloc->state().movies().size() + bloc->state().channels().size() + bloc->state().series().size());
    state.PauseTiming();
    bloc.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_M3uCatalogLoad)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

// In a child process: the memory above the baseline once the panel catalogue is loaded. The
// baseline is taken with the core store open and the playlist store (which holds the cached
// answers) not yet opened, so the store's copy of the answers counts.
int childMemory(const QString& folder) {
  Services s;
  if (!s.open(folder, false)) return 1;
  QCoreApplication::processEvents();
  const long baseline = gen::currentRssKb();
  if (!s.openPlaylistStore()) return 1;
  s.stampNow();
  ContentBloc bloc(*s.contents, *s.player, s.storage);
  loadAndWatch(bloc, QString());
  // Let the parser's idle buffers go and any worker finish.
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  const long loaded = gen::currentRssKb();
  std::printf("%ld %ld %ld %lld\n", baseline, loaded, gen::peakRssKb(), (long long)bloc.state().movies().size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  g_self = argv[0];
  g_dataDir = gen::dataDir(argv[0]);
  if (argc == 3 && std::string(argv[1]) == "--child-memory") return childMemory(QString::fromLocal8Bit(argv[2]));

  ensureData();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  // Memory of the loaded catalogue, in fresh processes (median of three).
  std::vector<double> aboveBaseline;
  const QString folder = panelStoreFolder();
  KvEngine::closeAll();
  for (int i = 0; i < 3; ++i) {
    const gen::ChildRun run = gen::runChild({g_self, "--child-memory", folder.toStdString()});
    long baseline = 0, loaded = 0, peak = 0;
    long long movies = 0;
    if (run.exitCode != 0 ||
        std::sscanf(run.output.c_str(), "%ld %ld %ld %lld", &baseline, &loaded, &peak, &movies) != 4) {
      std::fprintf(stderr, "memory child failed\n");
      break;
    }
    aboveBaseline.push_back(double(loaded - baseline) * 1024.0);
  }

  const double load = gen::median(g_loadSeconds);
  const double node = gen::median(g_nodeSeconds);
  const double memory = gen::median(aboveBaseline);
  std::printf("\n== panel catalogue (%zu bytes of cached answers)\n", g_answerBytes);
  std::printf("load to LOADED (median)         %8.1f ms\n", load * 1000);
  std::printf("node JSON.parse of 3 (median)   %8.1f ms\n", node * 1000);
  std::printf("ratio                           %8.2f   target <= 0.60  %s\n", node > 0 ? load / node : 0.0,
              node > 0 && load / node <= 0.6 ? "PASS" : "FAIL");
  std::printf("memory above baseline           %8.1f MB = %.2f x answers   target <= 3.00  %s\n", memory / 1e6,
              memory / double(g_answerBytes), memory / double(g_answerBytes) <= 3.0 ? "PASS" : "FAIL");
  const double work = std::max(g_panelWorkMs, g_m3uWorkMs);
  std::printf("UI thread, longest stretch of work: panel %.1f ms, M3U %.1f ms   target <= 50  %s\n", g_panelWorkMs,
              g_m3uWorkMs, work <= 50 ? "PASS" : "FAIL");
  std::printf("UI thread, longest wall gap (includes waiting for a core): panel %.1f ms, M3U %.1f ms\n", g_panelGapMs,
              g_m3uGapMs);
  benchmark::Shutdown();
  return 0;
}
