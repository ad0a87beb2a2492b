#include "platform/kvstore/KvWriter.h"

#include <QFile>
#include <QLoggingCategory>
#include <algorithm>
#include <vector>

#include "platform/kvstore/KvCodec.h"

Q_LOGGING_CATEGORY(lcKvWrite, "norvane.kvstore")

namespace {
constexpr qint64 kCompactionBuffer = 64000;
}

KvWriter::KvWriter(const KvPaths& paths, std::unique_ptr<KvFile> data, QHash<KvKey, KvSlot> layout, quint64 superseded,
                   qint64 end, std::function<void()> notify)
    : m_paths(paths),
      m_data(std::move(data)),
      m_layout(std::move(layout)),
      m_superseded(superseded),
      m_end(end),
      m_notify(std::move(notify)) {
  for (const KvSlot& slot : m_layout) m_liveBytes += slot.length;
  publishStats();
  m_thread = std::thread([this] { run(); });
}

KvWriter::~KvWriter() {
  stop();
}

bool KvWriter::needsCompaction(quint64 superseded, qsizetype live) {
  return superseded > 60 && (live == 0 || static_cast<double>(superseded) / static_cast<double>(live) > 0.15);
}

bool KvWriter::needsCompactionForSpace(qint64 deadBytes, qint64 liveBytes) {
  return deadBytes > kDeadBytesFloor && deadBytes > liveBytes;
}

void KvWriter::enqueue(Job job) {
  std::lock_guard lock(m_mutex);
  m_queue.push_back(std::move(job));
  m_wake.notify_one();
}

std::deque<KvWriter::Outcome> KvWriter::takeOutcomes() {
  std::lock_guard lock(m_mutex);
  m_notifyPending = false;
  return std::exchange(m_outcomes, {});
}

void KvWriter::waitIdle() {
  std::unique_lock lock(m_mutex);
  m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void KvWriter::stop() {
  {
    std::lock_guard lock(m_mutex);
    if (m_stopping && !m_thread.joinable()) return;
    m_stopping = true;
    m_wake.notify_one();
  }
  if (m_thread.joinable()) m_thread.join();
  if (m_data) m_data->close();
}

KvWriter::Stats KvWriter::stats() {
  std::lock_guard lock(m_mutex);
  return m_stats;
}

void KvWriter::publishStats() {
  std::lock_guard lock(m_mutex);
  m_stats = Stats{m_end, m_superseded, m_layout.size(), m_liveBytes, m_compactions, m_failedCompactions};
}

void KvWriter::run() {
  for (;;) {
    std::vector<Job> jobs;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
      if (m_queue.empty()) return;  // stopping, and everything queued is written
      // Appends queued back to back go to the file in one write; anything else runs alone.
      const bool appending = m_queue.front().kind == JobKind::append;
      do {
        jobs.push_back(std::move(m_queue.front()));
        m_queue.pop_front();
      } while (appending && !m_queue.empty() && m_queue.front().kind == JobKind::append &&
               jobs.size() < kMaxGroupedJobs);
      m_busy = true;
    }
    std::vector<Outcome> outcomes =
        jobs.front().kind == JobKind::append ? appendGroup(jobs) : std::vector{process(jobs.front())};
    jobs.clear();  // release the values before reporting, so a settled write holds no memory here
    publishStats();
    bool notify = false;
    {
      std::lock_guard lock(m_mutex);
      for (Outcome& outcome : outcomes) m_outcomes.push_back(std::move(outcome));
      m_busy = false;
      if (m_queue.empty()) m_idle.notify_all();
      // While stopping, the store takes the outcomes itself (and may be going away).
      notify = !m_notifyPending && !m_stopping;
      m_notifyPending = m_notifyPending || notify;
    }
    // One notification until the outcomes are taken: a burst of writes costs the UI thread one drain.
    if (notify && m_notify) m_notify();
  }
}

KvWriter::Outcome KvWriter::process(Job& job) {
  Outcome outcome;
  outcome.seq = job.seq;
  outcome.kind = job.kind;
  switch (job.kind) {
    case JobKind::append: {
      std::vector<Job> one;
      one.push_back(std::move(job));
      return appendGroup(one).front();
    }
    case JobKind::clear:
      outcome.ok = clear(&outcome.error);
      break;
    case JobKind::compact:
      outcome.ok = compact(&outcome.error);
      break;
  }
  return outcome;
}

std::vector<KvWriter::Outcome> KvWriter::appendGroup(std::vector<Job>& jobs) {
  std::vector<Outcome> outcomes(jobs.size());
  for (size_t i = 0; i < jobs.size(); ++i) outcomes[i].seq = jobs[i].seq;
  const auto failAll = [&](const QString& error) {
    for (Outcome& o : outcomes) {
      o.ok = false;
      o.error = error;
    }
    return outcomes;
  };
  if (m_broken || !m_data || !m_data->isOpen()) {
    return failAll(QStringLiteral("The box \"%1\" cannot be written: its file is not open.").arg(m_paths.name));
  }
  QByteArray buffer;
  buffer.reserve(4096);
  std::vector<quint32> lengths;  // of every frame, all jobs in order
  for (const Job& job : jobs) {
    for (const auto& [key, value] : job.frames) {
      const qsizetype before = buffer.size();
      kvcodec::appendFrame(buffer, key, value ? &*value : nullptr);
      lengths.push_back(static_cast<quint32>(buffer.size() - before));
    }
  }
  if (!m_data->writeAt(m_end, buffer.constData(), buffer.size())) {
    QString error = m_data->errorString();
    // Drop whatever part reached the file; the next append starts at the old end.
    if (!m_data->truncate(m_end)) {
      m_broken = true;
      return failAll(error + QStringLiteral("; ") + m_data->errorString());
    }
    if (jobs.size() == 1) return failAll(error);
    // Find out which of the grouped writes fail on their own: the others still go to the file.
    buffer = QByteArray();
    std::vector<Outcome> single;
    for (Job& job : jobs) {
      std::vector<Job> one;
      one.push_back(std::move(job));
      single.push_back(appendGroup(one).front());
    }
    return single;
  }
  bool compactionDue = false;
  qint64 offset = m_end;
  size_t frame = 0;
  for (const Job& job : jobs) {
    for (const auto& [key, value] : job.frames) {
      const quint32 length = lengths[frame++];
      auto it = m_layout.find(key);
      if (it != m_layout.end()) {
        m_liveBytes -= it->length;
        ++m_superseded;
        if (value) {
          *it = KvSlot{offset, length};
          m_liveBytes += length;
        } else {
          m_layout.erase(it);
        }
      } else if (value) {
        m_layout.insert(key, KvSlot{offset, length});
        m_liveBytes += length;
      }
      offset += length;
    }
    // The rules are checked after every write; a write in the middle of a group that crosses one
    // has the compaction run right after the group (compacting sooner would drop its later frames).
    compactionDue = compactionDue || needsCompaction(m_superseded, m_layout.size()) ||
                    needsCompactionForSpace(offset - m_liveBytes, m_liveBytes);
  }
  m_end = offset;
  if (compactionDue) compactIfDue(static_cast<int>(jobs.size()), outcomes.back());
  return outcomes;
}

void KvWriter::compactIfDue(int appends, Outcome& last) {
  if (m_compactionHold > 0) {
    m_compactionHold = qMax(0, m_compactionHold - appends);
    return;
  }
  QString error;
  if (!compact(&error)) last.notice = error;
}

bool KvWriter::clear(QString* error) {
  if (m_broken || !m_data || !m_data->isOpen() || !m_data->truncate(0)) {
    *error = m_data ? m_data->errorString() : QStringLiteral("The box file is not open.");
    return false;
  }
  m_layout.clear();
  m_end = 0;
  m_liveBytes = 0;
  m_superseded = 0;
  m_failuresInARow = 0;
  m_compactionHold = 0;
  return true;
}

bool KvWriter::compact(QString* error) {
  if (rewrite(error)) {
    ++m_compactions;
    m_failuresInARow = 0;
    m_compactionHold = 0;
    return true;
  }
  // A compaction fails mostly for want of space, and trying again at once would only fill the
  // disk once more: the next automatic attempt waits for longer after every failure.
  ++m_failedCompactions;
  m_failuresInARow = qMin(m_failuresInARow + 1, 30);
  m_compactionHold =
      static_cast<int>(qMin<qint64>(qint64(kCompactionRetryAppends) << (m_failuresInARow - 1), kCompactionRetryCap));
  return false;
}

bool KvWriter::rewrite(QString* error) {
  if (m_broken || !m_data || !m_data->isOpen()) {
    *error = QStringLiteral("Could not compact box: its file is not open.");
    return false;
  }
  std::vector<std::pair<KvKey, KvSlot>> live;
  live.reserve(static_cast<size_t>(m_layout.size()));
  for (auto it = m_layout.cbegin(); it != m_layout.cend(); ++it) live.emplace_back(it.key(), it.value());
  std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) { return a.second.offset < b.second.offset; });

  KvFile out;
  // A compaction file that is not complete is removed at once: on a full disk, the space it holds
  // is what the next appends need.
  const auto fail = [&](const QString& why) {
    *error = QStringLiteral("Could not compact box: ") + why;
    out.close();
    QFile::remove(m_paths.compaction);
    return false;
  };
  if (!out.open(m_paths.compaction, true, true)) return fail(out.errorString());
  // Frames are copied byte for byte through a fixed buffer; a frame may span several refills.
  QByteArray buffer(kCompactionBuffer, Qt::Uninitialized);
  qint64 filled = 0;
  qint64 written = 0;
  const auto drain = [&]() {
    if (filled == 0) return true;
    if (!out.writeAt(written, buffer.constData(), filled)) return false;
    written += filled;
    filled = 0;
    return true;
  };
  for (const auto& [key, slot] : live) {
    qint64 done = 0;
    while (done < slot.length) {
      if (filled == kCompactionBuffer && !drain()) return fail(out.errorString());
      const qint64 want = qMin<qint64>(slot.length - done, kCompactionBuffer - filled);
      const qint64 got = m_data->readAt(slot.offset + done, buffer.data() + filled, want);
      if (got != want) return fail(got < 0 ? m_data->errorString() : QStringLiteral("Unexpected EOF."));
      filled += got;
      done += got;
    }
  }
  if (!drain() || !out.sync()) return fail(out.errorString());
  out.close();

  // The compaction file is complete and on disk; only now does it replace the data file.
  m_data->close();
  QString moveError;
  const bool moved = kvReplaceFile(m_paths.compaction, m_paths.data, &moveError);
  if (moved) kvSyncFolder(m_paths.folder);
  if (!m_data->open(m_paths.data, false)) {
    m_broken = true;
    *error = QStringLiteral("Could not compact box: ") + m_data->errorString();
    return false;
  }
  if (!moved) return fail(moveError);
  qint64 offset = 0;
  for (const auto& [key, slot] : live) {
    m_layout[key] = KvSlot{offset, slot.length};
    offset += slot.length;
  }
  m_end = offset;
  m_superseded = 0;
  return true;
}
