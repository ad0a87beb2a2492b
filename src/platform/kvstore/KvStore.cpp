#include "platform/kvstore/KvStore.h"

#include <qcorofuture.h>

#include <QFuture>
#include <QLoggingCategory>
#include <QStringList>
#include <algorithm>

#include "platform/kvstore/KvCodec.h"
#include "platform/kvstore/KvEngine.h"

Q_LOGGING_CATEGORY(lcKvStore, "norvane.kvstore")

KvStore::KvStore(KvLoadResult&& loaded)
    : m_paths(loaded.paths),
      m_lock(std::move(loaded.lock)),
      m_values(std::move(loaded.values)),
      m_highestIntKey(loaded.highestIntKey),
      m_repairReason(loaded.repairReason) {
  m_writer = std::make_unique<KvWriter>(m_paths, std::move(loaded.data), std::move(loaded.layout), loaded.superseded,
                                        loaded.end, [this] {
                                          // Called on the writer thread; the store outlives its writer.
                                          QMetaObject::invokeMethod(this, &KvStore::drain, Qt::QueuedConnection);
                                        });
}

KvStore::~KvStore() {
  if (m_writer) m_writer->stop();
  settleFlushWaiters(true);
}

std::optional<KvValue> KvStore::get(const KvKey& key) const {
  auto it = m_values.constFind(key);
  if (it == m_values.constEnd()) return std::nullopt;
  return *it;
}

QList<KvKey> KvStore::keys() const {
  QList<KvKey> out = m_values.keys();
  std::sort(out.begin(), out.end());
  return out;
}

KvStatus KvStore::refuseIfClosed() const {
  if (m_writer) return {};
  return KvStatus{QStringLiteral("The box \"%1\" is already closed.").arg(m_paths.name)};
}

void KvStore::set(const KvKey& key, const std::optional<KvValue>& value) {
  if (value) {
    m_values.insert(key, *value);
  } else {
    m_values.remove(key);
  }
}

quint64 KvStore::queue(KvWriter::Job job, QList<Change> changes) {
  const quint64 seq = ++m_lastSeq;
  job.seq = seq;
  for (const Change& change : changes) ++m_touches[change.key];
  m_pending.push_back(Pending{seq, std::move(changes)});
  m_writer->enqueue(std::move(job));
  return seq;
}

KvStatus KvStore::put(const KvKey& key, const KvValue& value) {
  return putAll({{key, value}});
}

KvStatus KvStore::putAll(const QList<std::pair<KvKey, KvValue>>& entries) {
  if (auto closed = refuseIfClosed(); !closed) return closed;
  // Everything is checked before anything changes: a refused request leaves no trace.
  QString error;
  quint64 total = 0;
  for (const auto& [key, value] : entries) {
    const auto size = kvcodec::frameSize(key, &value, &error);
    if (!size) return KvStatus{error};
    total += *size;
  }
  if (total > 0xFFFFFFFFull) return KvStatus{QStringLiteral("Cannot write, the entries are too large for one append.")};
  if (entries.isEmpty()) return {};

  KvWriter::Job job;
  job.kind = KvWriter::JobKind::append;
  QList<Change> changes;
  changes.reserve(entries.size());
  job.frames.reserve(entries.size());
  for (const auto& [key, value] : entries) {
    changes.append(Change{key, get(key)});
    m_values.insert(key, value);
    if (key.isInteger() && (!m_highestIntKey || key.integerValue() > *m_highestIntKey)) {
      m_highestIntKey = key.integerValue();
    }
    job.frames.append({key, value});
  }
  queue(std::move(job), std::move(changes));
  return {};
}

KvStatus KvStore::remove(const KvKey& key) {
  return removeAll({key});
}

KvStatus KvStore::removeAll(const QList<KvKey>& keys) {
  if (auto closed = refuseIfClosed(); !closed) return closed;
  KvWriter::Job job;
  job.kind = KvWriter::JobKind::append;
  QList<Change> changes;
  for (const KvKey& key : keys) {
    // A key that is not there needs no deletion frame.
    auto previous = get(key);
    if (!previous) continue;
    changes.append(Change{key, std::move(previous)});
    m_values.remove(key);
    job.frames.append({key, std::nullopt});
  }
  if (job.frames.isEmpty()) return {};
  queue(std::move(job), std::move(changes));
  return {};
}

qsizetype KvStore::clear() {
  if (!m_writer) return 0;
  const qsizetype removed = m_values.size();
  QList<Change> changes;
  changes.reserve(removed);
  for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) changes.append(Change{it.key(), it.value()});
  m_values = {};
  KvWriter::Job job;
  job.kind = KvWriter::JobKind::clear;
  queue(std::move(job), std::move(changes));
  return removed;
}

void KvStore::compact() {
  if (!m_writer) return;
  KvWriter::Job job;
  job.kind = KvWriter::JobKind::compact;
  job.seq = ++m_lastSeq;
  m_writer->enqueue(std::move(job));
}

void KvStore::drain() {
  if (!m_writer) return;
  const auto keepAlive = weak_from_this().lock();  // a listener below may close the store
  const bool wasFailing = m_failing;
  QStringList failures;
  for (KvWriter::Outcome& outcome : m_writer->takeOutcomes()) {
    if (outcome.kind != KvWriter::JobKind::compact) {
      // Outcomes arrive in queue order, so the settled write is the oldest pending one.
      if (m_pending.empty() || m_pending.front().seq != outcome.seq) {
        qCCritical(lcKvStore) << "write outcome out of order" << outcome.seq;
      } else if (outcome.ok) {
        commitFront();
      } else {
        cancelFront();
      }
      m_failing = !outcome.ok;
    }
    if (!outcome.ok) {
      m_failedSeqs.append(outcome.seq);
      qCWarning(lcKvStore).noquote() << m_paths.name << outcome.error;
      failures.append(outcome.error);
    }
    if (!outcome.notice.isEmpty()) qCWarning(lcKvStore).noquote() << m_paths.name << outcome.notice;
    m_settledSeq = qMax(m_settledSeq, outcome.seq);
  }
  settleFlushWaiters(false);
  forgetUnwatchedFailures();
  // Listeners hear of the outcomes once the store is consistent again.
  for (const QString& failure : failures) emit writeFailed(failure);
  if (m_failing != wasFailing) emit failingChanged(m_failing);
}

void KvStore::forgetUnwatchedFailures() {
  if (m_failedSeqs.isEmpty()) return;
  // A waiting flush asks about the range after its `from`; anything at or below the lowest such
  // start (everything, when nothing waits) can no longer be asked about.
  quint64 oldest = m_lastSeq;
  for (const auto& waiter : m_flushWaiters) oldest = qMin(oldest, waiter->from);
  m_failedSeqs.removeIf([oldest](quint64 seq) { return seq <= oldest; });
}

void KvStore::settleFlushWaiters(bool all) {
  auto it = m_flushWaiters.begin();
  while (it != m_flushWaiters.end()) {
    FlushWaiter& waiter = **it;
    if (!all && waiter.target > m_settledSeq) {
      ++it;
      continue;
    }
    waiter.promise.addResult(waiter.target <= m_settledSeq && settledWithoutFailure(waiter.from, waiter.target));
    waiter.promise.finish();
    it = m_flushWaiters.erase(it);
  }
}

void KvStore::commitFront() {
  for (const Change& change : m_pending.front().changes) {
    auto it = m_touches.find(change.key);
    if (it != m_touches.end() && --*it <= 0) m_touches.erase(it);
  }
  m_pending.pop_front();
}

// Undoes the oldest pending write. Where a later pending write changed the same key, the memory
// already shows the later value; that write inherits the undone one's "previous" value instead,
// so that undoing it too (or not) ends in the right state.
void KvStore::cancelFront() {
  Pending failed = std::move(m_pending.front());
  m_pending.pop_front();
  for (qsizetype i = failed.changes.size() - 1; i >= 0; --i) {
    const Change& change = failed.changes[i];
    bool handedOver = false;
    auto touch = m_touches.find(change.key);
    if (touch != m_touches.end()) {
      if (--*touch <= 0) {
        m_touches.erase(touch);
      } else {
        for (Pending& later : m_pending) {
          auto match = std::find_if(later.changes.begin(), later.changes.end(),
                                    [&](const Change& c) { return c.key == change.key; });
          if (match != later.changes.end()) {
            match->previous = change.previous;
            handedOver = true;
            break;
          }
        }
      }
    }
    if (!handedOver) set(change.key, change.previous);
  }
}

bool KvStore::settledWithoutFailure(quint64 from, quint64 to) const {
  return std::none_of(m_failedSeqs.begin(), m_failedSeqs.end(), [&](quint64 s) { return s > from && s <= to; });
}

QCoro::Task<bool> KvStore::flush() {
  if (!m_writer || m_settledSeq >= m_lastSeq) co_return true;
  // The wait goes through a future that drain(), close() or the destructor completes, so this
  // coroutine never touches the store again and cannot outlive it waiting.
  co_return co_await addFlushWaiter();
}

QFuture<bool> KvStore::addFlushWaiter() {
  auto waiter = std::make_unique<FlushWaiter>();
  waiter->from = m_settledSeq;
  waiter->target = m_lastSeq;
  waiter->promise.start();
  QFuture<bool> done = waiter->promise.future();
  m_flushWaiters.push_back(std::move(waiter));
  return done;
}

bool KvStore::waitForWrites() {
  if (!m_writer) return true;  // closing wrote or reported everything
  // Waits like a flush, so that the failures in its range are kept until it has its answer.
  QFuture<bool> done = addFlushWaiter();
  m_writer->waitIdle();
  drain();  // settles the wait: every job up to its target has an outcome now
  return done.isFinished() && done.resultCount() > 0 && done.result();
}

KvWriter::Stats KvStore::writerStats() {
  if (!m_writer) return {};
  waitForWrites();
  return m_writer->stats();
}

void KvStore::close() {
  if (!m_writer) return;
  const auto keepAlive = weak_from_this().lock();  // the engine may hold the last reference
  m_writer->stop();
  drain();
  m_writer.reset();
  m_lock.reset();  // closing the lock file releases the lock
  m_values.clear();
  m_pending.clear();
  m_touches.clear();
  settleFlushWaiters(true);
  m_failedSeqs.clear();
  KvEngine::forget(this);
}
