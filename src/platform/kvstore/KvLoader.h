#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/kvstore/KvFile.h"
#include "platform/kvstore/KvKey.h"
#include "platform/kvstore/KvValue.h"

enum class KvOpenError { none, invalidName, noFolder, io, locked };

// Where a live frame sits in the data file.
struct KvSlot {
  qint64 offset = 0;
  quint32 length = 0;
};

// File names of a store named `name` (lower-cased) in `folder`.
struct KvPaths {
  QString folder;
  QString name;
  QString data;
  QString compaction;
  QString lock;
};

KvPaths kvPaths(const QString& folder, const QString& name);

// Everything an open needs, produced off the UI thread: the locked lock file, the data file, the
// values and where their frames lie.
struct KvLoadResult {
  KvOpenError error = KvOpenError::none;
  QString message;
  KvPaths paths;
  std::unique_ptr<KvFile> lock;
  std::unique_ptr<KvFile> data;
  QHash<KvKey, KvValue> values;
  QHash<KvKey, KvSlot> layout;
  quint64 superseded = 0;
  std::optional<quint32> highestIntKey;
  qint64 end = 0;                   // write position: the end of the last sound frame
  QString repairReason;             // why parsing stopped early, when it did
  bool restoredCompaction = false;  // the compaction file became the data file
};

// Resolves the files, takes the lock, recovers from an interrupted compaction, reads every frame
// and truncates a damaged tail. A pure function of the files: safe to run on a worker thread.
std::shared_ptr<KvLoadResult> kvLoad(const QString& folder, const QString& name);

// Frames of at least this size are read straight into their value's buffer, with the checksum
// computed alongside, instead of through the read buffer.
constexpr quint32 kKvLargeFrame = 1 << 20;
