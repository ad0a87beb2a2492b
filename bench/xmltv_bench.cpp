// The 1,000-channel, 7-day XMLTV guide (about 64 MB, 220,000 programmes) read through
// `norvane-cli guide FILE`, against Python's C-accelerated xml.etree.ElementTree.iterparse loading
// the same channels and programmes into memory, run in the same session; the peak memory of both
// processes; and the reader alone in this process, plain and gzip.
//
//   bench_xmltv     run the benchmarks, then print the ratios and the targets
//
// The CLI is looked up beside this program's build tree (../tools/norvane-cli) or in NORVANE_CLI.
// Generated data is kept in NORVANE_BENCH_DATA (default: bench-data beside this program).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <chrono>

#include "gen/BenchSupport.h"
#include "gen/XmltvGenerator.h"
#include "repositories/XmltvReader.h"

namespace {

// Two benchmarks each launch a child process per iteration and append its wall time, CPU time and
// peak memory to the vectors here, while the third parses inside this process and reports only
// through the benchmark library's counters. The benchmarks take their inputs from the three path
// strings, so main sets those and creates any missing data before running them. Afterwards main
// reduces the vectors to medians and prints the ratios and verdicts from them.
std::string g_file, g_gzFile, g_cli;
std::vector<double> g_cliRuns, g_python, g_cliCpu, g_pythonCpu;
std::vector<long> g_cliRss, g_pythonRss;

void BM_CliGuide(benchmark::State& state) {
  for (auto _ : state) {
    const gen::ChildRun run = gen::runChild({g_cli, "guide", g_file});
    // Leaving before the push_back calls keeps a failed run out of the medians.
    if (run.exitCode != 0) {
      state.SkipWithError("norvane-cli guide failed");
      return;
    }
    // UseManualTime makes the library report this value, the child's own measured time, in place
    // of its timing of the loop body.
    state.SetIterationTime(run.seconds);
    g_cliRuns.push_back(run.seconds);
    g_cliCpu.push_back(run.cpuSeconds);
    g_cliRss.push_back(run.maxRssKb);
    state.counters["peak_rss_mb"] = double(run.maxRssKb) / 1024.0;
  }
}
// The fixed single iteration means no calibration runs, so five repetitions add at most five
// samples to each vector.
BENCHMARK(BM_CliGuide)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

void BM_PythonIterparsePeer(benchmark::State& state) {
  for (auto _ : state) {
    const gen::ChildRun run = gen::runChild({"python3", gen::peerScript("xmltv_iterparse.py"), g_file});
    if (run.exitCode != 0) {
      state.SkipWithError("python3 failed");
      return;
    }
    state.SetIterationTime(run.seconds);
    g_python.push_back(run.seconds);
    g_pythonCpu.push_back(run.cpuSeconds);
    g_pythonRss.push_back(run.maxRssKb);
    state.counters["peak_rss_mb"] = double(run.maxRssKb) / 1024.0;
  }
}
BENCHMARK(BM_PythonIterparsePeer)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

// The reader alone (no process start), from the file on disk.
void BM_ReadGuide(benchmark::State& state) {
  // Argument 0 selects the plain file and 1 the gzip file.
  const std::string& file = state.range(0) ? g_gzFile : g_file;
  for (auto _ : state) {
    // Declared inside the loop, so every iteration parses into a fresh document, and its
    // destruction is part of the measured time.
    xmltv::Document doc;
    const QString error = xmltv::readFile(QString::fromStdString(file), doc);
    if (!error.isEmpty()) {
      state.SkipWithError(qPrintable(error));
      return;
    }
    state.counters["programmes"] = double(doc.programmes.size());
    state.counters["text_mb"] = double(doc.textBytes()) / 1048576.0;
  }
}
BENCHMARK(BM_ReadGuide)->Arg(0)->Arg(1)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

std::string gzipText(const std::string& text) {
  z_stream z{};
  // Adding 16 to MAX_WBITS (15, giving 31) asks zlib for a gzip header and trailer instead of the
  // zlib wrapper.
  deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // deflateBound gives the worst-case compressed size, so a single deflate call with Z_FINISH has
  // room for the whole result; the resize below trims the unused tail.
  std::string out(deflateBound(&z, uLong(text.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = uInt(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string self = argv[0];
  // A program path without a slash yields an empty string, which the next line turns into ".";
  // "build/bench/bench_xmltv" yields "build/bench".
  const std::string dir = self.substr(0, self.rfind('/') == std::string::npos ? 0 : self.rfind('/'));
  g_cli = std::getenv("NORVANE_CLI") ? std::getenv("NORVANE_CLI") : (dir.empty() ? "." : dir) + "/../tools/norvane-cli";
  g_file = gen::dataDir(argv[0]) + "/guide.xml";
  g_gzFile = g_file + ".gz";
  // If either file is missing, both are written again from one text, so the plain and gzip inputs
  // hold the same guide.
  if (!gen::fileExists(g_file) || !gen::fileExists(g_gzFile)) {
    std::fprintf(stderr, "generating %s ...\n", g_file.c_str());
    const std::string text = gen::generateXmltv();
    gen::writeFile(g_file, text);
    gen::writeFile(g_gzFile, gzipText(text));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  const double cli = gen::median(g_cliRuns);
  const double python = gen::median(g_python);
  std::vector<double> cliRss(g_cliRss.begin(), g_cliRss.end()), pythonRss(g_pythonRss.begin(), g_pythonRss.end());
  const double cliMb = gen::median(cliRss) / 1024.0;
  const double pythonMb = gen::median(pythonRss) / 1024.0;
  // An extra run after the measurements, used only for its printed output; its timings enter no
  // vector.
  const gen::ChildRun counts = gen::runChild({g_cli, "guide", g_file});
  std::printf("\n== XMLTV guide, %lld bytes (gzip %lld bytes)\n%s",
              (long long)QFile(QString::fromStdString(g_file)).size(),
              (long long)QFile(QString::fromStdString(g_gzFile)).size(), counts.output.c_str());
  std::printf("norvane-cli guide, whole process (median)   %8.1f ms\n", cli * 1000);
  std::printf("python iterparse, whole process (median)    %8.1f ms\n", python * 1000);
  // A zero Python median prints 0.00 and FAIL instead of dividing by zero. With 0.4 s against 1.0
  // s the ratio is 0.40, a PASS; exactly 0.50 passes too.
  std::printf("ratio                                       %8.2f   target <= 0.50  %s\n",
              python > 0 ? cli / python : 0.0, python > 0 && cli / python <= 0.5 ? "PASS" : "FAIL");
  const double cliCpu = gen::median(g_cliCpu);
  const double pythonCpu = gen::median(g_pythonCpu);
  std::printf("CPU time (user+system, median): cli %.1f ms, python %.1f ms, ratio %.2f\n", cliCpu * 1000,
              pythonCpu * 1000, pythonCpu > 0 ? cliCpu / pythonCpu : 0.0);
  // The check above zero stops a missing memory figure for the CLI from counting as a PASS.
  std::printf("peak memory: cli %.0f MB, python %.0f MB   target: cli <= python  %s\n", cliMb, pythonMb,
              cliMb > 0 && cliMb <= pythonMb ? "PASS" : "FAIL");
  benchmark::Shutdown();
  return 0;
}
