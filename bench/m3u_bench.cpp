// parseM3U of the generated 500,000-entry playlist (from its cached text to the six record lists)
// against a plain Python regular-expression-per-line parser of the same file, run in the same
// session; and the peak memory of both, each in its own process.
//
//   bench_m3u                        run the benchmarks, then print the ratios and the targets
//   bench_m3u --child-parse FILE     (internal) read FILE as the cached text, parse it once, print the peak memory
//
// Generated data is kept in NORVANE_BENCH_DATA (default: bench-data beside this program).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <chrono>

#include "gen/BenchSupport.h"
#include "gen/M3uGenerator.h"
#include "repositories/M3uParser.h"

namespace {

std::string g_file;
std::string g_self;
QByteArray g_text;
std::vector<double> g_ours, g_python;

QByteArray readAll(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CatalogLists parse(const QByteArray& text) {
  return parseM3U(std::string_view(text.constData(), size_t(text.size())), M3uMarks{});
}

void BM_ParseM3U(benchmark::State& state) {
  if (g_text.isEmpty()) g_text = readAll(g_file);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CatalogLists lists = parse(g_text);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    g_ours.push_back(seconds);
    qsizetype episodes = 0;
    for (const auto& s : lists.series) episodes += s->episods->size();
    state.counters["movies"] = double(lists.movies.size());
    state.counters["channels"] = double(lists.channels.size());
    state.counters["episodes"] = double(episodes);
    state.PauseTiming();
    lists = CatalogLists();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * g_text.size());
}
BENCHMARK(BM_ParseM3U)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void BM_PythonRegexParserPeer(benchmark::State& state) {
  for (auto _ : state) {
    const gen::ChildRun run = gen::runChild({"python3", gen::peerScript("m3u_regex_parser.py"), g_file});
    if (run.exitCode != 0) {
      state.SkipWithError("python3 failed");
      return;
    }
    state.SetIterationTime(run.seconds);
    g_python.push_back(run.seconds);
    state.counters["peak_rss_mb"] = double(run.maxRssKb) / 1024.0;
  }
}
BENCHMARK(BM_PythonRegexParserPeer)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

int childParse(const char* file) {
  const QByteArray text = readAll(file);
  const CatalogLists lists = parse(text);
  std::printf("%ld %lld\n", gen::peakRssKb(), (long long)(lists.movies.size() + lists.channels.size()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  g_self = argv[0];
  if (argc == 3 && std::string(argv[1]) == "--child-parse") return childParse(argv[2]);
  g_file = gen::dataDir(argv[0]) + "/playlist.m3u";
  if (!gen::fileExists(g_file)) {
    std::fprintf(stderr, "generating %s ...\n", g_file.c_str());
    gen::writeFile(g_file, gen::generateM3u());
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  // Peak memory, each parse in its own process (median of three).
  std::vector<double> ourPeak, pythonPeak;
  for (int i = 0; i < 3; ++i) {
    const gen::ChildRun ours = gen::runChild({g_self, "--child-parse", g_file});
    const gen::ChildRun python = gen::runChild({"python3", gen::peerScript("m3u_regex_parser.py"), g_file});
    ourPeak.push_back(double(ours.maxRssKb) / 1024.0);
    pythonPeak.push_back(double(python.maxRssKb) / 1024.0);
  }
  const double ours = gen::median(g_ours);
  const double python = gen::median(g_python);
  std::printf("\n== M3U playlist, %lld bytes\n", (long long)readAll(g_file).size());
  std::printf("parseM3U (median)                 %8.1f ms\n", ours * 1000);
  std::printf("python regex per line (median)    %8.1f ms\n", python * 1000);
  std::printf("ratio                             %8.2f   target <= 0.50  %s\n", python > 0 ? ours / python : 0.0,
              python > 0 && ours / python <= 0.5 ? "PASS" : "FAIL");
  std::printf("peak memory: ours %.0f MB, python %.0f MB   target: ours <= python  %s\n", gen::median(ourPeak),
              gen::median(pythonPeak), gen::median(ourPeak) <= gen::median(pythonPeak) ? "PASS" : "FAIL");
  benchmark::Shutdown();
  return 0;
}
