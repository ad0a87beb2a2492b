// Search as the user types and the latest rows, over the benchmark panel's catalogue (100,000
// movies, 20,000 series, 30,000 channels, titles in several scripts).
//
//   Search/Keystroke      one keystroke of the search screen: the three lists searched (a longer
//                         text only looks again at the previous matches) and movies and series put
//                         in the first order, with the keys computed before
//   Search/FirstKeystroke the same for the first letter on a catalogue never searched before: the
//                         lower-cased titles are made then
//   Search/PlainContains  the comparison: QString::contains(text, Qt::CaseInsensitive) over the
//                         same 150,000 titles, one keystroke
//   Latest/Rows           the latest screen's pick after a catalogue is published: the keys read
//                         and the 40 newest picked, per list (on the page's worker)
//   Latest/UiThread       the same page, as the user-interface thread pays for it: the real
//                         controller given the catalogue's records until its rows are shown; the
//                         figure is that thread's CPU time (counter ui_cpu_ms), the worker's excluded
//
// The programme prints the median per keystroke of both search variants and their ratio at the end.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "gen/PanelGenerator.h"
#include "platform/json/JsonParser.h"
#include "views/latest/LatestScreenController.h"
#include "views/search/CatalogueIndex.h"
#include "views/search/SearchScreenController.h"

namespace {

struct Lists {
  QStringList titles, added, ratings;
};

Lists read(const std::string& json, const char* dateKey) {
  json::Parser parser;
  const auto value = parser.parse(QByteArray::fromStdString(json));
  Lists out;
  if (!value || !value->isArray()) return out;
  for (const json::Value& item : value->toArray()) {
    out.titles.append(json::textForm(item.find(QLatin1StringView("name")), QString()));
    out.added.append(dateKey ? json::textForm(item.find(QLatin1StringView(dateKey)), QString()) : QString());
    out.ratings.append(json::textForm(item.find(QLatin1StringView("rating")), QString()));
  }
  return out;
}

struct Catalogue {
  Lists channels, movies, series;
  QStringList all;  // every title, for the plain scan
};

const Catalogue& catalogue() {
  static const Catalogue c = [] {
    const gen::PanelAnswers answers = gen::generatePanel();
    Catalogue out;
    out.channels = read(answers.channels, nullptr);
    out.movies = read(answers.movies, "added");
    out.series = read(answers.series, "last_modified");
    out.all = out.channels.titles + out.movies.titles + out.series.titles;
    return out;
  }();
  return c;
}

std::array<std::shared_ptr<const CatalogueIndex>, 3> indexes() {
  const Catalogue& c = catalogue();
  return {std::make_shared<const CatalogueIndex>(c.channels.titles, QStringList(), QStringList()),
          std::make_shared<const CatalogueIndex>(c.movies.titles, c.movies.added, c.movies.ratings),
          std::make_shared<const CatalogueIndex>(c.series.titles, c.series.added, c.series.ratings)};
}

// What a user types: words of the generated titles, in Latin, Cyrillic and Greek.
const QStringList& typedWords() {
  static const QStringList words{QStringLiteral("harbour"), QStringLiteral("night s"), QStringLiteral("новости"),
                                 QStringLiteral("κινημα"),  QStringLiteral("café"),    QStringLiteral("golden r")};
  return words;
}

std::vector<double> g_keystrokeUs;
std::vector<double> g_plainUs;

double nowUs() {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SearchKeystroke(benchmark::State& state) {
  const auto keys = indexes();
  // Keys of the orders are made once per catalogue, as the screen's first search makes them.
  SearchScreenController::Query warm;
  warm.indexes = keys;
  warm.text = QStringLiteral("a");
  SearchScreenController::run(warm);
  for (auto _ : state) {
    for (const QString& word : typedWords()) {
      SearchScreenController::Query query;
      query.indexes = keys;
      for (int n = 1; n <= word.size(); ++n) {
        query.text = word.left(n);
        const double t0 = nowUs();
        const auto outcome = SearchScreenController::run(query);
        g_keystrokeUs.push_back(nowUs() - t0);
        query.previous = outcome.matches;
        benchmark::DoNotOptimize(outcome.shown[1].data());
      }
    }
  }
}
BENCHMARK(SearchKeystroke)->Name("Search/Keystroke")->Unit(benchmark::kMillisecond)->Iterations(5);

void SearchFirstKeystroke(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const auto keys = indexes();
    state.ResumeTiming();
    SearchScreenController::Query query;
    query.indexes = keys;
    query.text = QStringLiteral("g");
    benchmark::DoNotOptimize(SearchScreenController::run(query).shown[1].data());
  }
}
BENCHMARK(SearchFirstKeystroke)->Name("Search/FirstKeystroke")->Unit(benchmark::kMillisecond)->Iterations(5);

void PlainContains(benchmark::State& state) {
  const QStringList& all = catalogue().all;
  for (auto _ : state) {
    for (const QString& word : typedWords()) {
      for (int n = 1; n <= word.size(); ++n) {
        const QString text = word.left(n);
        const double t0 = nowUs();
        std::vector<int> found;
        for (int i = 0; i < all.size(); ++i)
          if (all[i].contains(text, Qt::CaseInsensitive)) found.push_back(i);
        g_plainUs.push_back(nowUs() - t0);
        benchmark::DoNotOptimize(found.data());
      }
    }
  }
}
BENCHMARK(PlainContains)->Name("Search/PlainContains")->Unit(benchmark::kMillisecond)->Iterations(5);

void LatestRows(benchmark::State& state) {
  const Catalogue& c = catalogue();
  for (auto _ : state) {
    // A new catalogue: new keys, the first 40 of the first order for each row.
    const CatalogueIndex movies(c.movies.titles, c.movies.added, c.movies.ratings);
    const CatalogueIndex series(c.series.titles, c.series.added, c.series.ratings);
    benchmark::DoNotOptimize(movies.first(CatalogueOrder::added, 40).data());
    benchmark::DoNotOptimize(series.first(CatalogueOrder::added, 40).data());
  }
}
BENCHMARK(LatestRows)->Name("Latest/Rows")->Unit(benchmark::kMillisecond)->Iterations(20);

QList<ContentPtr> records(const Lists& lists) {
  QList<ContentPtr> out;
  out.reserve(lists.titles.size());
  for (qsizetype i = 0; i < lists.titles.size(); ++i) {
    auto record = std::make_shared<ContentModel>();
    record->id = QString::number(i);
    record->title = lists.titles[i];
    record->added = lists.added[i];
    record->rating = lists.ratings[i];
    out.append(std::move(record));
  }
  return out;
}

double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

std::vector<double> g_latestUiMs;
std::vector<double> g_latestStartMs;

void LatestUiThread(benchmark::State& state) {
  const Catalogue& c = catalogue();
  double worst = 0, total = 0;
  int rounds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A freshly loaded catalogue: new records, so no keys are known yet.
    const QList<ContentPtr> movies = records(c.movies);
    const QList<ContentPtr> series = records(c.series);
    LatestScreenController page;
    state.ResumeTiming();
    const double cpu0 = threadCpuMs();
    page.showCatalogue(movies, series);
    const double started = threadCpuMs() - cpu0;
    // Wait in an event loop that sleeps until the rows arrive (bounded), as the program's does.
    if (page.rowsPending()) {
      QEventLoop loop;
      QObject::connect(&page, &LatestScreenController::rowsPendingChanged, &loop, &QEventLoop::quit);
      QTimer::singleShot(60000, &loop, &QEventLoop::quit);
      loop.exec();
    }
    const double cpu = threadCpuMs() - cpu0;
    if (page.rowsPending() || page.movies()->count() != 40) state.SkipWithError("the rows did not arrive");
    g_latestUiMs.push_back(cpu);
    g_latestStartMs.push_back(started);
    worst = std::max(worst, cpu);
    total += cpu;
    ++rounds;
  }
  state.counters["ui_cpu_ms"] = rounds ? total / rounds : 0;
  state.counters["ui_cpu_worst_ms"] = worst;
}
BENCHMARK(LatestUiThread)->Name("Latest/UiThread")->Unit(benchmark::kMillisecond)->Iterations(20);

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  catalogue();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double ours = median(g_keystrokeUs);
  const double plain = median(g_plainUs);
  if (ours > 0 && plain > 0) {
    std::printf("search per keystroke (median of %zu): %.2f ms; plain case-insensitive contains: %.2f ms; ratio %.3f\n",
                g_keystrokeUs.size(), ours / 1000, plain / 1000, ours / plain);
    std::printf("slowest keystroke: %.2f ms (plain: %.2f ms)\n",
                *std::max_element(g_keystrokeUs.begin(), g_keystrokeUs.end()) / 1000,
                *std::max_element(g_plainUs.begin(), g_plainUs.end()) / 1000);
  }
  if (!g_latestUiMs.empty())
    std::printf(
        "latest rows, UI-thread CPU from the catalogue to the rows shown (median of %zu): %.2f ms, worst %.2f ms\n",
        g_latestUiMs.size(), median(g_latestUiMs), *std::max_element(g_latestUiMs.begin(), g_latestUiMs.end()));
  if (!g_latestStartMs.empty())
    std::printf("  of which handing the catalogue to the worker (median): %.2f ms\n", median(g_latestStartMs));
  return 0;
}
