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
    int compactions = 0;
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

  static constexpr size_t kMaxGroupedJobs = 4096;

 private:
  void run();
  Outcome process(Job& job);
  // Appends consecutive jobs with one write; each still gets its own outcome.
  std::vector<Outcome> appendGroup(std::vector<Job>& jobs);
  bool clear(QString* error);
  bool compact(QString* error);
  void publishStats();

  const KvPaths m_paths;
  std::unique_ptr<KvFile> m_data;  // writer thread only
  QHash<KvKey, KvSlot> m_layout;   // writer thread only
  quint64 m_superseded;            // writer thread only
  qint64 m_end;                    // writer thread only
  int m_compactions = 0;           // writer thread only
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
