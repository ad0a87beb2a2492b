#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

#include "platform/kvstore/KvLoader.h"
#include "platform/kvstore/KvStore.h"

struct KvOpenResult {
  std::shared_ptr<KvStore> store;
  KvOpenError error = KvOpenError::none;
  QString message;
  explicit operator bool() const { return store != nullptr; }
};

// The store engine: opens stores by name in a folder (the engine's home unless another is given)
// and keeps one handle per open store. Store names are lower-cased; their files are
// "<name>.nvbox" (data), "<name>.nvboxc" (compaction in progress) and "<name>.lock".
class KvEngine {
 public:
  static void init(const QString& home);
  static QString home();

  // Opens a store, repairing its file if needed; the file is read on a worker thread. Opening a
  // store that is open returns the same handle; concurrent opens of one store share one result.
  // A store held open by another process fails at once with KvOpenError::locked.
  static QCoro::Task<KvOpenResult> open(const QString& name, const QString& folder = QString());
  // The same, blocking the calling thread (command-line tool, fuzzing, benchmarks).
  static KvOpenResult openSync(const QString& name, const QString& folder = QString());

  // The open store of that name, or null.
  static std::shared_ptr<KvStore> openedStore(const QString& name, const QString& folder = QString());
  // Closes the store of that name when it is open.
  static void close(const QString& name, const QString& folder = QString());
  // Closes every open store (end of process, tests).
  static void closeAll();

  // A store name must be a plain file name: no separators, nothing a path would interpret.
  static bool isValidName(const QString& name);

 private:
  friend class KvStore;
  // Turns a finished load into the store's handle (or its failure), on the UI thread.
  static KvOpenResult finishOpen(const QString& key, const std::shared_ptr<KvLoadResult>& loaded);
  static void forget(const KvStore* store);
};
