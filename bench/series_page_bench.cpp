// Opening a long series: from the panel's detail answer of 20 seasons x 30 episodes to the series
// page's episode grid filled. The target is one frame (16 ms) for the work on the user-interface
// thread; building the episodes runs on a worker while the page shows its facts, and the whole way
// from answer to grid is reported too.
//
//   bench_series_page   run the benchmarks, then print the worst runs against the frame
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "blocs/episods/EpisodsBloc.h"
#include "platform/json/JsonParser.h"
#include "repositories/DetailFacts.h"
#include "views/contents/EpisodListModel.h"
#include "views/contents/SeriesDetailScreenController.h"

namespace {

constexpr int kSeasons = 20;
constexpr int kEpisodes = 30;

std::vector<double> g_uiMs;     // user-interface thread: read the answer, the facts, fill the grid
std::vector<double> g_buildMs;  // worker: seasons and episodes from the answer
std::vector<double> g_totalMs;  // the whole way, one after the other

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// A series detail answer as panels send it: every season described, every episode with its info.
QByteArray longSeries() {
  QByteArray out = R"({"seasons":[)";
  for (int s = 1; s <= kSeasons; ++s) {
    if (s > 1) out += ',';
    out += R"({"air_date":"2001-09-01","episode_count":30,"id":)" + QByteArray::number(9000 + s) +
           R"(,"name":"Season )" + QByteArray::number(s) + R"(","overview":"","season_number":)" +
           QByteArray::number(s) + R"(,"cover":"http://127.0.0.1:8471/images/season/)" + QByteArray::number(s) +
           R"(.png"})";
  }
  out += R"(],"info":{"name":"The Long Run","cover":"http://127.0.0.1:8471/images/cover/1.png",)"
         R"("plot":"A series that does not end.","genre":"Drama","releaseDate":"2001-09-01","rating":"8.4",)"
         R"("youtube_trailer":"abcdefghijk","video":{"codec_name":"h264"},"duration":"00:45:00"},"episodes":{)";
  int id = 700000;
  for (int s = 1; s <= kSeasons; ++s) {
    if (s > 1) out += ',';
    out += '"' + QByteArray::number(s) + R"(":[)";
    for (int e = 1; e <= kEpisodes; ++e, ++id) {
      if (e > 1) out += ',';
      out += R"({"id":")" + QByteArray::number(id) + R"(","episode_num":)" + QByteArray::number(e) +
             R"(,"title":"The Long Run - S)" + QByteArray::number(s) + "E" + QByteArray::number(e) +
             R"(","container_extension":"mp4","info":{"movie_image":"http://127.0.0.1:8471/images/still/)" +
             QByteArray::number(id) + R"(.png","plot":"Episode of the long run.","overview":"Episode )" +
             QByteArray::number(e) + R"( of season )" + QByteArray::number(s) +
             R"(.","duration_secs":2700,"duration":"00:45:00","releasedate":"2001-09-01","rating":"8.4"},)"
             R"("custom_sid":"","added":"1700000000","season":)" +
             QByteArray::number(s) + R"(,"direct_source":""})";
    }
    out += ']';
  }
  out += "}}";
  return out;
}

double since(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

void BM_LongSeriesPage(benchmark::State& state) {
  static const QByteArray body = longSeries();
  const episods::Marks marks;
  EpisodListModel grid;
  size_t episodes = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    // The answer arrives: read it and show the facts (user-interface thread).
    double ui = threadCpuMs();
    json::Parser parser;
    auto answer = parser.parse(body);
    const json::Object details = answer->toObject();
    const details::Facts facts = details::readFacts(details, ContentsType::series);
    benchmark::DoNotOptimize(facts);
    ui = threadCpuMs() - ui;
    // The episodes are built (a worker).
    double build = threadCpuMs();
    auto lists = episods::buildPanelEpisods(QStringLiteral("1"), QStringLiteral("The Long Run"),
                                            QStringLiteral("http://127.0.0.1:8471/images/cover/1.png"), details, marks,
                                            QStringLiteral("Season"));
    build = threadCpuMs() - build;
    // The state is published and the page fills its grid (user-interface thread).
    double fill = threadCpuMs();
    const EpisodsState published = EpisodsState()
                                       .withStatus(EpisodsProcessStatus::LOADED)
                                       .withSeasons(std::move(lists->seasons))
                                       .withEpisods(std::move(lists->episods));
    QStringList tabs;
    for (const SeasonPtr& season : published.seasons()) tabs.append(season->title);
    grid.setEpisods(SeriesDetailScreenController::shownEpisods(published), published.selectedSeasonIndex());
    fill = threadCpuMs() - fill;
    g_uiMs.push_back(ui + fill);
    g_buildMs.push_back(build);
    g_totalMs.push_back(since(begin));
    episodes = size_t(published.episodCount());
    grid.setEpisods({}, 0);
  }
  state.counters["episodes"] = double(episodes);
  state.counters["answer_kB"] = double(body.size()) / 1024;
}
BENCHMARK(BM_LongSeriesPage)->Iterations(40)->Repetitions(3)->Unit(benchmark::kMillisecond);

void report(const char* what, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("  %-52s median %6.2f ms, worst %6.2f ms\n", what, ms[ms.size() / 2], ms.back());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!g_uiMs.empty()) {
    std::printf("\nseries of %d seasons x %d episodes, %zu runs (target: 16 ms, one frame, on the UI thread)\n",
                kSeasons, kEpisodes, g_uiMs.size());
    report("UI thread (read answer, facts, tabs, fill grid), CPU", g_uiMs);
    report("worker (build seasons and episodes), CPU", g_buildMs);
    report("answer to grid, one after the other, wall", g_totalMs);
  }
  return 0;
}
