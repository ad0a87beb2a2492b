// Reading one channel's seven-day programme guide (the panel's "get_simple_data_table" answer) into
// guide records, as the live TV page does for the focused channel on the user-interface thread.
// The target is one frame (16 ms).
//
//   bench_guide       run the benchmarks, then print the worst guide run against the frame
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "repositories/PanelGuide.h"

namespace {

constexpr int kDays = 7;
std::vector<double> g_guideMs;     // wall time of each run
std::vector<double> g_guideCpuMs;  // the thread's CPU time of each run (what it costs without waiting for a core)

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// A guide as panels send it: programmes of 20 to 60 minutes back to back for seven days, titles and
// descriptions in base64, the members real panels add.
QByteArray sevenDayGuide(int* count) {
  const qint64 first = QDateTime(QDate(2024, 3, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
  const int minutes[] = {20, 30, 25, 60, 45, 30, 35, 50};
  QByteArray out = R"({"epg_listings":[)";
  qint64 start = first;
  int n = 0;
  while (start < first + kDays * 86400) {
    const qint64 end = start + minutes[n % 8] * 60;
    const QString wallStart = QDateTime::fromSecsSinceEpoch(start, QTimeZone::utc()).toString("yyyy-MM-dd HH:mm:ss");
    const QString wallEnd = QDateTime::fromSecsSinceEpoch(end, QTimeZone::utc()).toString("yyyy-MM-dd HH:mm:ss");
    const QByteArray title = QByteArray("Programme number ").append(QByteArray::number(n)).toBase64();
    const QByteArray description =
        QByteArray("A programme of the benchmark guide, with a description about as long as panels send. ")
            .repeated(2)
            .toBase64();
    if (n) out += ',';
    out += R"({"id":")" + QByteArray::number(1000000 + n) + R"(","epg_id":"77","title":")" + title +
           R"(","lang":"en","start":")" + wallStart.toLatin1() + R"(","end":")" + wallEnd.toLatin1() +
           R"(","description":")" + description + R"(","channel_id":"bench.channel","start_timestamp":")" +
           QByteArray::number(start) + R"(","stop_timestamp":")" + QByteArray::number(end) +
           R"(","now_playing":0,"has_archive":)" + (n % 3 ? "1" : "0") + "}";
    start = end;
    ++n;
  }
  out += "]}";
  *count = n;
  return out;
}

void BM_SevenDayGuide(benchmark::State& state) {
  int count = 0;
  static const QByteArray body = sevenDayGuide(&count);
  const qint64 now = QDateTime(QDate(2024, 3, 4), QTime(12, 0), QTimeZone::utc()).toSecsSinceEpoch();
  size_t programmes = 0;
  for (auto _ : state) {
    const double cpuBegin = threadCpuMs();
    const auto begin = std::chrono::steady_clock::now();
    GuideResult result = guide::parseAnswer(body, now, -3600, false);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    g_guideCpuMs.push_back(threadCpuMs() - cpuBegin);
    state.SetIterationTime(seconds);
    g_guideMs.push_back(seconds * 1000);
    programmes = result.programs ? size_t(result.programs->size()) : 0;
    benchmark::DoNotOptimize(result);
  }
  state.counters["programmes"] = double(programmes);
  state.counters["answer_kB"] = double(body.size()) / 1024;
}
BENCHMARK(BM_SevenDayGuide)->UseManualTime()->Iterations(50)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!g_guideMs.empty()) {
    std::sort(g_guideMs.begin(), g_guideMs.end());
    std::sort(g_guideCpuMs.begin(), g_guideCpuMs.end());
    std::printf("\nseven-day guide of one channel, %zu runs (target: 16 ms, one frame)\n", g_guideMs.size());
    std::printf("  CPU work: median %.2f ms, worst %.2f ms\n", g_guideCpuMs[g_guideCpuMs.size() / 2],
                g_guideCpuMs.back());
    std::printf("  wall:     median %.2f ms, worst %.2f ms (includes waits for a core on a loaded machine)\n",
                g_guideMs[g_guideMs.size() / 2], g_guideMs.back());
  }
  return 0;
}
