#pragma once

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/kvstore/KvKey.h"
#include "platform/kvstore/KvLoader.h"
#include "platform/kvstore/KvValue.h"
#include "platform/kvstore/KvWriter.h"

// Result of a write request. A request that is refused (a key or value that cannot be stored, a
// closed store) changes nothing; an accepted one is visible to reads at once and reaches the file
// in the background. A later failure to append is undone and reported through writeFailed().
struct KvStatus {
  QString error;
  bool ok() const { return error.isEmpty(); }
  explicit operator bool() const { return ok(); }
};

// An open store: every live entry in memory, writes appended to its file by a background writer.
// Made by KvEngine; live on the UI thread.
class KvStore : public QObject, public std::enable_shared_from_this<KvStore> {
  Q_OBJECT

 public:
  ~KvStore() override;

  const QString& name() const { return m_paths.name; }
  const QString& folder() const { return m_paths.folder; }
  const QString& filePath() const { return m_paths.data; }
  bool isOpen() const { return m_writer != nullptr; }

  qsizetype size() const { return m_values.size(); }
  bool contains(const KvKey& key) const { return m_values.contains(key); }
  std::optional<KvValue> get(const KvKey& key) const;
  // The entry's value, or null when missing (a stored null and a missing key read the same here).
  KvValue value(const KvKey& key) const { return m_values.value(key); }
  QList<KvKey> keys() const;  // integer keys first, then text keys in byte order
  const QHash<KvKey, KvValue>& entries() const { return m_values; }
  std::optional<quint32> highestIntKey() const { return m_highestIntKey; }
  // Why the last open stopped parsing early (the file was truncated there); empty when it did not.
  const QString& repairReason() const { return m_repairReason; }

  KvStatus put(const KvKey& key, const KvValue& value);
  // All entries are written in one append.
  KvStatus putAll(const QList<std::pair<KvKey, KvValue>>& entries);
  KvStatus remove(const KvKey& key);
  KvStatus removeAll(const QList<KvKey>& keys);
  // Empties the store and its file; returns the number of entries removed.
  qsizetype clear();
  // Rewrites the file with one frame per live entry (also done automatically when needed).
  void compact();

  // Completes when every write requested so far has reached the file (or failed); true when none failed.
  QCoro::Task<bool> flush();
  // The same, blocking the calling thread (command-line use, tests, closing).
  bool waitForWrites();
  // Writes what is queued, releases the file and the lock and forgets the store in the engine.
  // The handle stays valid but empty; later writes are refused.
  void close();

  // File-side counters after the queued writes (waits for them).
  KvWriter::Stats writerStats();

  // Whether the last write that reached its end failed (a full disk, for instance): true from a
  // failed append or clear until a later one succeeds.
  bool failing() const { return m_failing; }
  // Failed writes still remembered for a flush that waits over them; none once no flush waits.
  qsizetype rememberedFailures() const { return m_failedSeqs.size(); }

 signals:
  // An accepted write could not be appended; it has been undone in memory.
  void writeFailed(const QString& message);
  // failing() changed.
  void failingChanged(bool failing);

 private:
  friend class KvEngine;
  explicit KvStore(KvLoadResult&& loaded);

  struct Change {
    KvKey key;
    std::optional<KvValue> previous;  // what the write replaced: restored if it fails
  };
  struct Pending {
    quint64 seq = 0;
    QList<Change> changes;
  };

  KvStatus refuseIfClosed() const;
  quint64 queue(KvWriter::Job job, QList<Change> changes);
  void set(const KvKey& key, const std::optional<KvValue>& value);
  void drain();
  void commitFront();
  void cancelFront();
  bool settledWithoutFailure(quint64 from, quint64 to) const;
  void forgetUnwatchedFailures();

  KvPaths m_paths;
  std::unique_ptr<KvFile> m_lock;
  std::unique_ptr<KvWriter> m_writer;
  QHash<KvKey, KvValue> m_values;
  std::optional<quint32> m_highestIntKey;
  QString m_repairReason;

  quint64 m_lastSeq = 0;     // last job queued
  quint64 m_settledSeq = 0;  // last job whose outcome was taken
  std::deque<Pending> m_pending;
  QHash<KvKey, int> m_touches;  // pending changes per key
  // Failed jobs that a waiting flush may still ask about; dropped once no flush range holds them.
  QList<quint64> m_failedSeqs;
  bool m_failing = false;

  // flush() calls waiting for their writes; completed by drain(), close() or the destructor.
  struct FlushWaiter {
    quint64 from = 0;
    quint64 target = 0;
    QPromise<bool> promise;
  };
  std::vector<std::unique_ptr<FlushWaiter>> m_flushWaiters;
  void settleFlushWaiters(bool all);
  // Registers a wait for every write made so far; its future settles with their outcome.
  QFuture<bool> addFlushWaiter();
};
