// Stores shared between processes: the lock file keeps a second process out, and a process killed
// in the middle of writing leaves a file whose repair yields a prefix of its writes.
//
// The child processes are this test binary started again with NORVANE_KV_CHILD set; the check
// below runs before main() and never returns in the child.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "StoreTestSupport.h"
#include "platform/kvstore/KvShell.h"

using storetest::Folder;

namespace {

// --- the deterministic write sequence of the crash test ------------------------------------------
// Operation i: every tenth deletes a key, the others put a value together with "seq" = i in one
// append. Every 97th value is 6 MB so that kills often land inside a long write; with 300 keys
// overwritten again and again the store also compacts every few dozen operations.
constexpr int kKeys = 300;

QString opKey(qint64 i) {
  return QStringLiteral("k%1").arg((i % 10 == 9 ? i * 7 : i) % kKeys);
}
bool isDelete(qint64 i) {
  return i % 10 == 9;
}

QByteArray opValue(qint64 i) {
  const qsizetype size = i % 97 == 0 ? 6000000 : 20 + (i * 31) % 400;
  QByteArray v = "v" + QByteArray::number(i) + ":";
  v.append(QByteArray(size, static_cast<char>('a' + i % 26)));
  return v;
}

// The state after the first n operations: for each key, the operation that last put it.
QMap<QString, qint64> replay(qint64 n) {
  QMap<QString, qint64> state;
  for (qint64 i = 0; i < n; ++i) {
    if (isDelete(i)) {
      state.remove(opKey(i));
    } else {
      state.insert(opKey(i), i);
    }
  }
  return state;
}

bool matches(const KvStore& store, qint64 n) {
  const auto state = replay(n);
  const qsizetype expectedSize = state.size() + (n > 0 ? 1 : 0);  // + "seq"
  if (store.size() != expectedSize) return false;
  for (auto it = state.cbegin(); it != state.cend(); ++it) {
    const KvValue v = store.value(it.key());
    if (v.type() != KvType::text || v.rawBytes() != opValue(it.value())) return false;
  }
  return true;
}

// How many operations the store holds, when its content is exactly such a prefix.
std::optional<qint64> prefixLength(const KvStore& store) {
  const KvValue seq = store.value("seq");
  if (store.size() == 0) return 0;
  if (seq.type() != KvType::integer) return std::nullopt;
  // After the last put, a following delete may or may not have been written.
  for (qint64 n = seq.toInteger() + 1; n <= seq.toInteger() + 2; ++n) {
    if (matches(store, n)) return n;
  }
  return std::nullopt;
}

int runWriter(const QString& folder) {
  auto store = KvEngine::openSync(QStringLiteral("crash"), folder).store;
  if (!store) return 10;
  const auto start = prefixLength(*store);
  if (!start) return 11;
  std::printf("ready %lld\n", static_cast<long long>(*start));
  std::fflush(stdout);
  bool toldProgress = false;
  for (qint64 i = *start;; ++i) {
    if (isDelete(i)) {
      store->remove(opKey(i));
    } else {
      store->putAll({{opKey(i), KvValue::textUtf8(opValue(i))}, {"seq", KvValue::integer(i)}});
    }
    if (i % 25 == 0) {
      if (!store->waitForWrites()) return 12;
      // Tell the parent once that writes reach the file, so that a killed round on a busy machine
      // always finds something written (only once: an unread pipe would block the writer).
      if (i > *start && !toldProgress) {
        std::printf("flushed %lld\n", static_cast<long long>(i));
        std::fflush(stdout);
        toldProgress = true;
      }
    }
  }
}

int runHolder(const QString& folder) {
  auto store = KvEngine::openSync(QStringLiteral("held"), folder).store;
  if (!store) return 10;
  std::printf("ready\n");
  std::fflush(stdout);
  // Hold the store until the parent closes our input.
  char buffer[64];
  while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
  }
  store->close();
  return 0;
}

const int childMode = [] {
  const QByteArray mode = qgetenv("NORVANE_KV_CHILD");
  if (mode.isEmpty()) return 0;
  int argc = 1;
  char name[] = "kv-child";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  const QString folder = qEnvironmentVariable("NORVANE_KV_FOLDER");
  const int code = mode == "writer" ? runWriter(folder) : mode == "holder" ? runHolder(folder) : 20;
  std::fflush(stdout);
  std::_Exit(code);
}();

QProcess* startChild(const QString& mode, const QString& folder, QObject* parent) {
  auto* child = new QProcess(parent);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("NORVANE_KV_CHILD"), mode);
  env.insert(QStringLiteral("NORVANE_KV_FOLDER"), folder);
  child->setProcessEnvironment(env);
  child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child->start(QCoreApplication::applicationFilePath(), {});
  return child;
}

// Waits (bounded) for the child's next line and tells whether it starts with `word`.
bool waitForLine(QProcess* child, const char* word) {
  while (!child->canReadLine()) {
    if (!child->waitForReadyRead(20000)) return false;
  }
  return child->readLine().startsWith(word);
}

bool waitForReady(QProcess* child) {
  return waitForLine(child, "ready");
}

}  // namespace

TEST(KvProcess, StoreOpenInAnotherProcessIsLocked) {
  ASSERT_EQ(childMode, 0);
  Folder folder;
  QObject owner;
  QProcess* holder = startChild(QStringLiteral("holder"), folder.path(), &owner);
  ASSERT_TRUE(waitForReady(holder));

  const KvOpenResult refused = KvEngine::openSync(QStringLiteral("held"), folder.path());
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error, KvOpenError::locked);
  EXPECT_EQ(testutil::await(KvEngine::open(QStringLiteral("HELD"), folder.path())).error, KvOpenError::locked)
      << "names are lower-cased: the same store";
  QBuffer out, err;
  out.open(QIODevice::WriteOnly);
  err.open(QIODevice::WriteOnly);
  EXPECT_EQ(kvshell::run({QStringLiteral("get"), folder.path(), QStringLiteral("held"), QStringLiteral("x")}, out, err),
            kvshell::locked);
  EXPECT_TRUE(err.data().contains("another process")) << err.data().toStdString();

  holder->closeWriteChannel();
  ASSERT_TRUE(holder->waitForFinished(20000));
  EXPECT_EQ(holder->exitCode(), 0);
  const KvOpenResult opened = KvEngine::openSync(QStringLiteral("held"), folder.path());
  EXPECT_TRUE(opened) << opened.message.toStdString();
}

TEST(KvProcess, KilledWriterLeavesAPrefixOfItsWrites) {
  Folder folder;
  QObject owner;
  auto* random = QRandomGenerator::global();
  qint64 previous = 0;
  int repaired = 0;
  int compactionFilesLeft = 0;
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    QProcess* writer = startChild(QStringLiteral("writer"), folder.path(), &owner);
    ASSERT_TRUE(waitForReady(writer));
    ASSERT_TRUE(waitForLine(writer, "flushed")) << "the writer's first writes reach the file";
    QThread::msleep(random->bounded(120));
    writer->kill();  // SIGKILL
    ASSERT_TRUE(writer->waitForFinished(20000));
    ASSERT_EQ(writer->exitStatus(), QProcess::CrashExit) << "the writer must still be writing when killed";
    delete writer;

    if (QFile::exists(folder.compaction(QStringLiteral("crash")))) ++compactionFilesLeft;
    auto store = storetest::openStore(folder, QStringLiteral("crash"));
    ASSERT_TRUE(store);
    if (!store->repairReason().isEmpty()) ++repaired;
    const auto held = prefixLength(*store);
    ASSERT_TRUE(held.has_value()) << "the store is not a prefix of the writes";
    EXPECT_GE(*held, previous) << "writes that had reached the file were lost";
    previous = *held;
    storetest::closeStore(store);
  }
  EXPECT_GT(previous, kRounds) << "the writer made progress";
  // Not assertions about luck, only a record of what the rounds exercised.
  RecordProperty("operations", static_cast<int>(previous));
  RecordProperty("repairs", repaired);
  RecordProperty("compactionFilesLeft", compactionFilesLeft);
  std::printf("%lld operations, %d repairs, %d compaction files left over %d rounds\n",
              static_cast<long long>(previous), repaired, compactionFilesLeft, kRounds);
}
