#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/kvstore/KvFile.h"
#include "platform/kvstore/KvKey.h"
#include "platform/kvstore/KvLoader.h"
#include "platform/kvstore/KvValue.h"

// The one thread that touches a store's data file after it was opened. Jobs run strictly in the
// order they were queued, so frames reach the file in request order and a killed process leaves a
// prefix of its writes. The writer also owns the file layout (where each live frame sits), the
// superseded-frame counter and compaction.
class KvWriter {
 public:
  enum class JobKind { append, clear, compact };
  struct Job {
    JobKind kind = JobKind::append;
    quint64 seq = 0;
    QList<std::pair<KvKey, std::optional<KvValue>>> frames;  // append: empty value = deletion frame
  };
  struct Outcome {
    quint64 seq = 0;
    JobKind kind = JobKind::append;
    bool ok = true;
    QString error;   // why the job failed
    QString notice;  // a failed automatic compaction after a successful append
  };
  struct Stats {
    qint64 fileEnd = 0;
    quint64 superseded = 0;
    qsizetype liveFrames = 0;
    qint64 liveBytes = 0;  // bytes of the live frames; the rest of the file is dead
    int compactions = 0;
    int failedCompactions = 0;
  };

  // `notify` is called on the writer thread whenever outcomes are ready to be taken.
  KvWriter(const KvPaths& paths, std::unique_ptr<KvFile> data, QHash<KvKey, KvSlot> layout, quint64 superseded,
           qint64 end, std::function<void()> notify);
  ~KvWriter();  // finishes every queued job, then stops

  void enqueue(Job job);
  std::deque<Outcome> takeOutcomes();
  void waitIdle();
  // Finishes every queued job and stops the thread; the data file is closed afterwards.
  void stop();
  Stats stats();

  // The compaction rule: more than 60 superseded frames and more than 15 % of the live keys.
  static bool needsCompaction(quint64 superseded, qsizetype live);
  // The same for frame sizes: a few large values rewritten often supersede few frames but many
  // bytes. Dead bytes above both the floor and the live bytes call for a compaction.
  static bool needsCompactionForSpace(qint64 deadBytes, qint64 liveBytes);
  static constexpr qint64 kDeadBytesFloor = 1 << 20;

  // After an automatic compaction fails (a full disk, most likely), the next automatic attempt
  // waits for this many further appends, doubled after every further failure up to the cap.
  static constexpr int kCompactionRetryAppends = 32;
  static constexpr int kCompactionRetryCap = 4096;

  static constexpr size_t kMaxGroupedJobs = 4096;

 private:
  void run();
  Outcome process(Job& job);
  // Appends consecutive jobs with one write; each still gets its own outcome.
  std::vector<Outcome> appendGroup(std::vector<Job>& jobs);
  bool clear(QString* error);
  // Compacts and keeps the count of failures that holds back the next automatic attempt.
  bool compact(QString* error);
  bool rewrite(QString* error);
  // An automatic compaction after appends, unless a recent failure holds it back.
  void compactIfDue(int appends, Outcome& last);
  void publishStats();

  const KvPaths m_paths;
  std::unique_ptr<KvFile> m_data;  // writer thread only
  QHash<KvKey, KvSlot> m_layout;   // writer thread only
  quint64 m_superseded;            // writer thread only
  qint64 m_end;                    // writer thread only
  qint64 m_liveBytes = 0;          // writer thread only: sum of the layout's frame lengths
  int m_compactions = 0;           // writer thread only
  int m_failedCompactions = 0;     // writer thread only
  int m_failuresInARow = 0;        // writer thread only: failed compactions since the last success
  int m_compactionHold = 0;        // writer thread only: appends before the next automatic attempt
  bool m_broken = false;           // the data file could not be reopened after a compaction
  std::function<void()> m_notify;

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::condition_variable m_idle;
  std::deque<Job> m_queue;
  std::deque<Outcome> m_outcomes;
  bool m_busy = false;
  bool m_notifyPending = false;  // outcomes announced and not yet taken
  bool m_stopping = false;
  Stats m_stats;
  std::thread m_thread;
};
