// The movie grid over 100,000 movies in one category:
//   - each of the five orders (keys read once, then one sort per order) against a plain
//     std::stable_sort of the same records that reads the keys inside the comparison, in the same run;
//   - the real page (ContentScreen.qml and its controller) in a window: the longest stall of the
//     user-interface thread while the grid scrolls, the focus moves and the order changes, how many
//     poster tiles exist at most, and the memory of page and catalogue against the catalogue alone;
//   - posters on a second visit: two runs of a child process against one image disk cache and a
//     local picture server that sends no cache headers; the second run must not ask it anything.
//
//   bench_contents                           run everything and print the figures
//
// By default the page is drawn by the software renderer on the offscreen platform, which draws on
// the user-interface thread: the stalls then include drawing the tiles (their rounded-corner layers
// above all), which the program itself does on its render thread. To measure the program's own
// set-up, run it under an X server with the OpenGL renderer and its threaded render loop:
//   QT_QPA_PLATFORM=xcb QT_QUICK_BACKEND=rhi xvfb-run -a -s '-screen 0 1920x1080x24' bench_contents
//   bench_contents --child-visit DIR PORT    (internal) one visit of the page with the cache in DIR
#include <QtQml/qqmlextensionplugin.h>
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <clocale>

#include "app/AppServices.h"
#include "blocs/content/ContentBloc.h"
#include "gen/BenchSupport.h"
#include "gen/Lcg.h"
#include "platform/kvstore/KvEngine.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"
#include "shared/extensions/MyHttpOverrides.h"
#include "views/contents/ContentOrderIndex.h"
#include "views/contents/ContentScreenController.h"
#include "views/shell/EngineServices.h"

Q_IMPORT_QML_PLUGIN(NorvanePlugin)

namespace {

// The program's services once the stores are open (the page's application root acts through them).
AppServices* g_services = nullptr;

constexpr int kMovies = 100000;

const char* const kWords[] = {"Night", "Shift",   "harbour", "Road",     "quiet", "River",   "Golden",
                              "storm", "Express", "Central", "mountain", "Blue",  "Classic", "Kids",
                              "Café",  "Niño",    "Zürich",  "Новости",  "Спорт", "東京"};

QList<ContentPtr> makeMovies(int count, const QString& iconBase) {
  Lcg rng(7);
  QList<ContentPtr> movies;
  movies.reserve(count);
  for (int i = 0; i < count; ++i) {
    auto m = std::make_shared<ContentModel>();
    m->id = QString::number(100000 + i);
    m->categoryId = QStringLiteral("1");
    QString title;
    const int words = 2 + int(rng.below(3));
    for (int w = 0; w < words; ++w) {
      if (w) title += QLatin1Char(' ');
      title += QString::fromUtf8(kWords[rng.below(uint32_t(std::size(kWords)))]);
    }
    m->title = title;
    // Panels repeat dates (a batch added at once) and leave some empty.
    m->added = rng.chance(5) ? QString() : QString::number(1600000000 + int(rng.below(20000)) * 60);
    m->rating = rng.chance(10) ? QString() : QStringLiteral("%1.%2").arg(1 + rng.below(9)).arg(rng.below(10));
    m->icon = iconBase.isEmpty() ? QString() : iconBase + m->id + QStringLiteral(".png");
    movies.append(m);
  }
  return movies;
}

const QList<ContentPtr>& benchMovies() {
  static const QList<ContentPtr> movies = makeMovies(kMovies, {});
  return movies;
}

void BM_Keys(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(contentorder::computeKeys(benchMovies()));
}
BENCHMARK(BM_Keys)->Unit(benchmark::kMillisecond);

void BM_IndexedOrder(benchmark::State& state) {
  const auto keys = contentorder::computeKeys(benchMovies());
  for (auto _ : state) benchmark::DoNotOptimize(contentorder::sortedPositions(keys, int(state.range(0))));
}
BENCHMARK(BM_IndexedOrder)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// What a straightforward page does: sort the records themselves, reading each key in the comparison.
void BM_PlainStableSort(benchmark::State& state) {
  const int order = int(state.range(0));
  for (auto _ : state) {
    QList<ContentPtr> list = benchMovies();
    switch (order) {
      case contentorder::ByAdded:
        std::stable_sort(list.begin(), list.end(), [](const ContentPtr& a, const ContentPtr& b) {
          return contentorder::addedKey(a->added) > contentorder::addedKey(b->added);
        });
        break;
      case contentorder::ByRating:
        std::stable_sort(list.begin(), list.end(), [](const ContentPtr& a, const ContentPtr& b) {
          return contentorder::ratingKey(a->rating) > contentorder::ratingKey(b->rating);
        });
        break;
      case contentorder::AToZ:
        std::stable_sort(list.begin(), list.end(), [](const ContentPtr& a, const ContentPtr& b) {
          return a->title.toLower() < b->title.toLower();
        });
        break;
      case contentorder::ZToA:
        std::stable_sort(list.begin(), list.end(), [](const ContentPtr& a, const ContentPtr& b) {
          return b->title.toLower() < a->title.toLower();
        });
        break;
      default:
        list.detach();
        break;
    }
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_PlainStableSort)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Collects the median of each benchmark to print the ratios afterwards.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

class FeedBloc : public ContentBloc {
 public:
  using ContentBloc::ContentBloc;
  void feed(const ContentState& next) { publish(next); }
};

// A picture server without cache headers, counting what it is asked.
class PictureServer : public QTcpServer {
 public:
  PictureServer() {
    QImage image(200, 250, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    QBuffer buffer(&m_png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          m_pending[socket] += socket->readAll();
          QByteArray& data = m_pending[socket];
          while (data.contains("\r\n\r\n")) {
            data.remove(0, data.indexOf("\r\n\r\n") + 4);
            ++requests;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                          QByteArray::number(m_png.size()) + "\r\n\r\n" + m_png);
          }
        });
        connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
          m_pending.remove(socket);
          socket->deleteLater();
        });
      }
    });
  }
  int requests = 0;

 private:
  QByteArray m_png;
  QHash<QTcpSocket*, QByteArray> m_pending;
};

QList<QQuickItem*> findAll(QQuickItem* item, const QString& name) {
  QList<QQuickItem*> found;
  if (!item) return found;
  if (item->objectName() == name) found.append(item);
  for (QQuickItem* child : item->childItems()) found += findAll(child, name);
  return found;
}

struct Page {
  QQmlEngine engine;
  QQuickWindow window;
  std::unique_ptr<QObject> root;
  ContentScreenController* controller = nullptr;
  QQuickItem* grid = nullptr;

  bool create(FeedBloc& bloc) {
    if (g_services) EngineServices::attach(engine, g_services->services());
    engine.addImportPath(QStringLiteral("qrc:/"));
    window.resize(1920, 1080);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Norvane/views/contents/ContentScreen.qml")));
    if (!component.isReady()) {
      std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
      return false;
    }
    root.reset(component.createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue<QObject*>(window.contentItem())},
         {QStringLiteral("width"), 1800},
         {QStringLiteral("height"), 1000}}));
    if (!root) return false;
    controller = root->findChild<ContentScreenController*>(QStringLiteral("contentsController"));
    grid = findAll(window.contentItem(), QStringLiteral("contentGrid")).value(0);
    if (!controller || !grid) return false;
    controller->setContentBloc(&bloc);
    window.show();
    return true;
  }
};

// Runs a real event loop (as the program's exec() does, so deferred deletions happen) until `done`
// holds or `ms` passed.
bool waitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > ms) return false;
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

// CPU time of the calling thread in milliseconds.
double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

void feedCatalogue(FeedBloc& bloc, const QList<ContentPtr>& movies) {
  QList<CategoryPtr> categories = CategoryModel::pseudoCategories(ContentsType::movie);
  categories.append(CategoryModel::make(QStringLiteral("1"), QStringLiteral("Everything")));
  bloc.feed(bloc.state().withStatus(ContentProcessStatus::LOADED).withLists(categories, {}, {}, movies, {}, {}));
}

bool openStores(const QString& folder) {
  globals().dataFolder = folder;
  KvEngine::init(folder);
  static AppServices services;
  g_services = &services;
  auto& storage = services.storage();
  return QCoro::waitFor(storage.initCoreStorage()) && QCoro::waitFor(storage.initDataStroage(QStringLiteral("b")));
}

// One visit of the page: prints how many covers were shown.
int childVisit(const QString& cacheDir, int port) {
  QTemporaryDir data;
  if (!openStores(data.path())) return 2;
  MyHttpOverrides::setImageCacheFolder(cacheDir);
  FeedBloc bloc(g_services->contents(), g_services->player(), g_services->storage());
  feedCatalogue(bloc, makeMovies(2000, QStringLiteral("http://127.0.0.1:%1/p/").arg(port)));
  Page page;
  page.engine.setNetworkAccessManagerFactory(new MyHttpOverrides());
  if (!page.create(bloc)) return 3;
  int ready = 0;
  waitFor(
      [&] {
        const auto covers = findAll(page.window.contentItem(), QStringLiteral("contentCover"));
        ready = int(std::count_if(covers.begin(), covers.end(),
                                  [](QQuickItem* c) { return c->property("status").toInt() == 1; }));
        return !covers.isEmpty() && ready == covers.size();
      },
      20000);
  std::printf("%d\n", ready);
  page.root.reset();
  KvEngine::closeAll();
  return 0;
}

struct GridFigures {
  double worstGapMs = 0;
  // The user-interface thread's own CPU time between two ticks: what it did itself, apart from
  // waiting for a core on this shared machine.
  double worstBusyMs = 0;
  // The same, per stage of the walk ("scrolling", "moving the focus", "order N").
  std::vector<std::pair<std::string, double>> busyByStage;
  std::string worstStage;
  std::vector<std::pair<std::string, long>> rss;
  int maxTiles = 0;
  // base: stores open; engineKb: the QML engine, the window and the page over an empty catalogue
  // (a fixed cost whatever the catalogue); catalogueKb: the catalogue made; pageKb: after the walk.
  long baseKb = 0, engineKb = 0, catalogueKb = 0, pageKb = 0;
  bool ok = false;
};

GridFigures measureGrid() {
  GridFigures f;
  QTemporaryDir data;
  if (!openStores(data.path())) return f;
  f.baseKb = gen::currentRssKb();
  FeedBloc bloc(g_services->contents(), g_services->player(), g_services->storage());
  // The page first, over an empty catalogue: what the engine and the window take is not what the
  // page keeps of the catalogue.
  Page page;
  if (!page.create(bloc)) return f;
  waitFor([] { return false; }, 500);
  f.engineKb = gen::currentRssKb();
  // No picture addresses: the tiles show their placeholders, and the stalls measured are the grid's
  // own (pictures are fetched and decoded off this thread; the second-visit run covers them).
  QList<ContentPtr> movies = makeMovies(kMovies, QString());
  f.catalogueKb = gen::currentRssKb();
  feedCatalogue(bloc, movies);
  movies.clear();
  if (!waitFor([&] { return !page.controller->sorting() && page.controller->contents()->count() == kMovies; }, 60000))
    return f;
  waitFor([] { return false; }, 500);

  // The stall monitor: a 1 ms timer; a late tick is the time the thread was kept from the loop.
  std::string stage = "idle";
  f.rss.push_back({"page shown", gen::currentRssKb()});
  QElapsedTimer clock;
  clock.start();
  qint64 last = clock.elapsed();
  double lastCpu = threadCpuMs();
  QTimer ticker;
  ticker.setInterval(1);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const qint64 now = clock.elapsed();
    const double cpu = threadCpuMs();
    f.worstBusyMs = std::max(f.worstBusyMs, cpu - lastCpu);
    if (f.busyByStage.empty() || f.busyByStage.back().first != stage) f.busyByStage.push_back({stage, 0.0});
    f.busyByStage.back().second = std::max(f.busyByStage.back().second, cpu - lastCpu);
    lastCpu = cpu;
    if (double(now - last - 1) > f.worstGapMs) {
      f.worstGapMs = double(now - last - 1);
      f.worstStage = stage;
    }
    last = now;
  });
  auto countTiles = [&] {
    f.maxTiles = std::max(f.maxTiles, int(findAll(page.grid, QStringLiteral("contentCover")).size()));
  };
  ticker.start();
  // Scrolling: a screen at a time down a long stretch, then far jumps.
  stage = "scrolling";
  for (int step = 0; step < 120; ++step) {
    page.grid->setProperty("contentY", page.grid->property("contentY").toDouble() + 700);
    waitFor([] { return false; }, 16);
    countTiles();
  }
  page.grid->setProperty("contentY", 300000.0 * 5);
  waitFor([] { return false; }, 50);
  countTiles();
  f.rss.push_back({"after scrolling", gen::currentRssKb()});
  // Moving the focus through the grid with the keys.
  stage = "moving the focus";
  page.controller->setFocusArea(ContentScreenController::GridArea);
  for (int step = 0; step < 150; ++step) {
    page.controller->handleKey(step % 10 < 7 ? Qt::Key_Down : Qt::Key_Right);
    QMetaObject::invokeMethod(page.grid, "positionViewAtIndex", Q_ARG(int, page.controller->currentIndex()),
                              Q_ARG(int, 3 /* GridView.Contain */));
    waitFor([] { return false; }, 16);
    countTiles();
  }
  f.rss.push_back({"after moving", gen::currentRssKb()});
  // Every order once: the sorts run on a worker and arrive in one step.
  for (int order : {3, 4, 2, 1, 0}) {
    stage = "order " + std::to_string(order);
    page.controller->setOrder(order);
    waitFor([&] { return !page.controller->sorting(); }, 30000);
    waitFor([] { return false; }, 50);
    countTiles();
  }
  ticker.stop();
  f.pageKb = gen::currentRssKb();
  f.rss.push_back({"after sorting", f.pageKb});
  f.ok = true;
  page.root.reset();
  KvEngine::closeAll();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  if (argc >= 4 && std::string(argv[1]) == "--child-visit")
    return childVisit(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));

  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);

  std::printf("\nOrders over %d movies (median ms): indexed (keys once + one sort) vs plain stable_sort\n", kMovies);
  // Adjusted times are in each benchmark's own unit: milliseconds here.
  const double keys = collector.times["BM_Keys"];
  std::printf("  keys, once per catalogue: %.1f ms\n", keys);
  const char* names[] = {"added", "number", "rating", "A-Z", "Z-A"};
  for (int order = 0; order < 5; ++order) {
    const double indexed = collector.times["BM_IndexedOrder/" + std::to_string(order)];
    const double plain = collector.times["BM_PlainStableSort/" + std::to_string(order)];
    std::printf("  %-7s indexed %7.2f ms  plain %8.2f ms  ratio %.3f (with the keys %.3f)\n", names[order], indexed,
                plain, plain > 0 ? indexed / plain : 0.0, plain > 0 ? (indexed + keys) / plain : 0.0);
  }

  const bool postersOnly = argc > 1 && std::string(argv[1]) == "--posters-only";
  const GridFigures grid = postersOnly ? GridFigures{} : measureGrid();
  if (!grid.ok && !postersOnly) {
    std::fprintf(stderr, "the grid measurement failed\n");
    return 1;
  }
  if (!postersOnly) {
    std::printf("\nGrid of %d movies in one category (scene graph backend \"%s\", platform \"%s\")\n", kMovies,
                qPrintable(QQuickWindow::sceneGraphBackend()), qPrintable(QGuiApplication::platformName()));
    std::printf("  worst user-interface stall while scrolling, moving and sorting: %.1f ms\n", grid.worstGapMs);
    std::printf("  (worst during: %s); most CPU the thread spent between two ticks: %.1f ms\n", grid.worstStage.c_str(),
                grid.worstBusyMs);
    for (const auto& [what, ms] : grid.busyByStage)
      std::printf("    most CPU between two ticks while %s: %.1f ms\n", what.c_str(), ms);
    std::printf("  poster tiles alive at most: %d\n", grid.maxTiles);
    for (const auto& [what, kb] : grid.rss)
      std::printf("  resident, %s: %.1f MiB above the start\n", what.c_str(), double(kb - grid.baseKb) / 1024);
    const double engine = double(grid.engineKb - grid.baseKb);
    const double catalogue = double(grid.catalogueKb - grid.engineKb);
    const double withPage = double(grid.pageKb - grid.engineKb);
    std::printf("  memory: QML engine, window and empty page %.1f MiB (fixed)\n", engine / 1024);
    std::printf("  memory: catalogue %.1f MiB, catalogue + what the page keeps after the walk %.1f MiB, ratio %.2f\n",
                catalogue / 1024, withPage / 1024, catalogue > 0 ? withPage / catalogue : 0);
    std::printf("  memory: everything above the start against the catalogue alone, ratio %.2f\n",
                catalogue > 0 ? double(grid.pageKb - grid.baseKb) / catalogue : 0);
  }
  PictureServer server;
  if (!server.listen(QHostAddress::LocalHost)) return 1;
  QTemporaryDir cache;
  int visits[2] = {0, 0};
  QByteArray shown[2];
  for (int visit = 0; visit < 2; ++visit) {
    const int before = server.requests;
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--child-visit"), cache.path(), QString::number(server.serverPort())});
    waitFor([&] { return child.state() == QProcess::NotRunning; }, 60000);
    shown[visit] = child.readAllStandardOutput().trimmed();
    visits[visit] = server.requests - before;
  }
  std::printf(
      "\nPosters through the disk cache: first visit %d requests (%s shown), second visit %d requests (%s shown)\n",
      visits[0], shown[0].constData(), visits[1], shown[1].constData());
  return 0;
}
