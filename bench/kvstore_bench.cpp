// Store engine figures:
//  - opening a 100 MB store (one catalogue-sized text plus 10,000 small keys) against reading the
//    same file into memory; the target is at most twice the plain read;
//  - appending 10,000 small writes (writes per second, and what the calling thread spends on them);
//  - how long writing one 60 MB value holds the calling (UI) thread; the target is under a frame (16 ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>

#include "platform/kvstore/KvEngine.h"

namespace {

// BM_OpenStore checks the store's size against this count plus one for the catalogue, so the two
// must change together.
constexpr int kSmallKeys = 10000;
constexpr qsizetype kSmallValue = 1000;
// 90 MB here and 10,000 values of 1,000 bytes make the 100 MB of the big store, keys not counted.
constexpr qsizetype kCatalogue = 90 * 1000 * 1000;

// Made on first use and removed with its contents when the static is destroyed, after main() has
// returned.
QTemporaryDir& workFolder() {
  static QTemporaryDir dir;
  return dir;
}

// A catalogue-like JSON text of about `size` bytes.
QByteArray catalogueText(qsizetype size) {
  QByteArray text;
  text.reserve(size + 200);
  text.append('[');
  // The size is tested before each record, so the text ends at or past `size` by less than one
  // record.
  for (int i = 0; text.size() < size; ++i) {
    text.append(R"({"num":)" + QByteArray::number(i) + R"(,"name":"Movie title number )" + QByteArray::number(i) +
                R"(","stream_type":"movie","stream_id":)" + QByteArray::number(100000 + i) +
                R"(,"stream_icon":"http://127.0.0.1/p/)" + QByteArray::number(i) +
                R"(.jpg","rating":"7.1","added":"1700000000","category_id":"12","container_extension":"mkv"},)");
  }
  // Overwrites the comma after the last record, which closes the array. `size` must be above 1, or
  // no record is written and the opening bracket is overwritten instead.
  text.back() = ']';
  return text;
}

// The 100 MB store file, made once per run.
QString bigStorePath() {
  // The benchmark functions call this before their loops, so whichever runs first builds the file
  // outside its measured time; later calls get the stored path.
  static const QString path = [] {
    auto store = KvEngine::openSync(QStringLiteral("big"), workFolder().path()).store;
    store->put("saved-movies", KvValue::textUtf8(catalogueText(kCatalogue)));
    for (int i = 0; i < kSmallKeys; ++i) {
      // The fill letter goes round the alphabet: key 27 gets 'b', as key 1 does.
      store->put(QStringLiteral("small-%1").arg(i), KvValue::textUtf8(QByteArray(kSmallValue, 'a' + i % 26)));
    }
    // Waits for the queued puts before closing, as the benchmarks need the complete file on disk.
    store->waitForWrites();
    const QString file = store->filePath();
    store->close();
    return file;
  }();
  return path;
}

void BM_ReadFileIntoMemory(benchmark::State& state) {
  const QString path = bigStorePath();
  qint64 bytes = 0;
  for (auto _ : state) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QByteArray all = f.readAll();
    bytes += all.size();
    // Keeps the compiler from treating the read as unused work.
    benchmark::DoNotOptimize(all.data());
  }
  state.SetBytesProcessed(bytes);
}

void BM_OpenStore(benchmark::State& state) {
  const QString path = bigStorePath();
  qint64 bytes = 0;
  for (auto _ : state) {
    const KvOpenResult opened = KvEngine::openSync(QStringLiteral("big"), workFolder().path());
    // Expects 10,001 keys. A store that opened only in part would look fast, so it ends the run
    // with an error instead of giving a figure.
    if (!opened || opened.store->size() != kSmallKeys + 1) {
      state.SkipWithError("the store did not open whole");
      break;
    }
    // Closing is left out of the measured time, but it must happen in each round so that the next
    // one opens the store from its file again.
    state.PauseTiming();
    opened.store->close();
    state.ResumeTiming();
    bytes += QFileInfo(path).size();
  }
  state.SetBytesProcessed(bytes);
}

// Both in one loop, so that the ratio compares runs under the same machine load.
void BM_OpenToReadRatio(benchmark::State& state) {
  const QString path = bigStorePath();
  double readSeconds = 0, openSeconds = 0;
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    {
      // The block ends before the clock is read, so the read figure includes closing the file and
      // freeing the buffer.
      QFile f(path);
      f.open(QIODevice::ReadOnly);
      QByteArray all = f.readAll();
      benchmark::DoNotOptimize(all.data());
    }
    readSeconds += t.nsecsElapsed() / 1e9;
    t.restart();
    const KvOpenResult opened = KvEngine::openSync(QStringLiteral("big"), workFolder().path());
    openSeconds += t.nsecsElapsed() / 1e9;
    // Outside both clocks but inside the benchmark's own time, so compare the counters below
    // rather than the time column.
    opened.store->close();
  }
  state.counters["read_ms"] = 1000 * readSeconds / state.iterations();
  state.counters["open_ms"] = 1000 * openSeconds / state.iterations();
  // A ratio of the sums over all rounds: 1.8 s of opening against 1.0 s of reading gives 1.8,
  // within the target of 2.
  state.counters["open_per_read"] = openSeconds / readSeconds;
}

void BM_SmallAppends(benchmark::State& state) {
  const KvValue value = KvValue::textUtf8(QByteArray(64, 'v'));
  QList<KvKey> keys;
  // The keys are made beforehand so that formatting them does not count as write time.
  for (int i = 0; i < kSmallKeys; ++i) keys.append(QStringLiteral("key-%1").arg(i));
  double callerSeconds = 0;
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new name per round, so the puts go into a new store instead of replacing the keys of the
    // last round.
    const QString name = QStringLiteral("appends-%1").arg(round++);
    auto store = KvEngine::openSync(name, workFolder().path()).store;
    state.ResumeTiming();
    QElapsedTimer caller;
    caller.start();
    for (const KvKey& key : keys) store->put(key, value);
    // Taken before the wait: this is only what the calling thread spends in put(), while the
    // benchmark's timed section also covers the wait.
    callerSeconds += caller.nsecsElapsed() / 1e9;
    if (!store->waitForWrites()) state.SkipWithError("a write failed");
    state.PauseTiming();
    store->close();
    // Removes the round's file so that the folder does not grow with the number of rounds. The
    // name is put together by hand and has to match the engine's file naming.
    QFile::remove(QDir(workFolder().path()).filePath(name + QStringLiteral(".nvbox")));
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kSmallKeys);
  state.counters["caller_us_per_write"] = 1e6 * callerSeconds / (state.iterations() * kSmallKeys);
}

void BM_Put60MBCallingThread(benchmark::State& state) {
  const QByteArray catalogue = catalogueText(60 * 1000 * 1000);
  auto store = KvEngine::openSync(QStringLiteral("large-put"), workFolder().path()).store;
  double worst = 0, writtenSeconds = 0;
  for (auto _ : state) {
    // A fresh buffer per round, as a new catalogue download would be.
    QByteArray value = catalogue;
    // The copy above only shares the catalogue's buffer; detaching makes the real 60 MB copy here,
    // before the clock starts, so put() is not charged for it.
    value.detach();
    const auto start = std::chrono::steady_clock::now();
    store->put("saved-movies", KvValue::textUtf8(value));
    const std::chrono::duration<double> held = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(held.count());
    // The frame target is about a single stall, which an average over the rounds would hide.
    worst = std::max(worst, held.count());
    // Lets the write finish so that the next round does not compete with it. The same start time
    // is used below, so until_written_ms includes the put() itself.
    store->waitForWrites();
    writtenSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["worst_ms"] = 1000 * worst;
  state.counters["until_written_ms"] = 1000 * writtenSeconds / state.iterations();
  store->close();
}

}  // namespace

BENCHMARK(BM_ReadFileIntoMemory)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OpenToReadRatio)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SmallAppends)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// With manual time the reported figure is the held time passed to SetIterationTime, without the
// buffer copy and the wait for the write.
BENCHMARK(BM_Put60MBCallingThread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Closes the stores while the application object and the temporary folder still exist.
  KvEngine::closeAll();
  return 0;
}
