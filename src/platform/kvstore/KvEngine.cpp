/*
 * Keeps the process-wide table of open stores, keyed by data file path, so that one path has one
 * handle. A request is resolved to that path and looked up; if it is absent, the file is loaded
 * and finishOpen() turns the result into a store and records it. open() loads on a worker and
 * comes back to the context object's thread for that step, while openSync() does it all in place.
 * The shared state has no lock, so calls belong on that one thread.
 */
#include "platform/kvstore/KvEngine.h"

#include <qcorofuture.h>

#include <QCoreApplication>
#include <QFuture>
#include <QHash>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <map>

namespace {

struct EngineState {
  QString home;
  std::map<QString, std::shared_ptr<KvStore>> open;  // by data file path
  struct Pending {
    QFuture<KvOpenResult> future;
    // Tells one load from a later one under the same key, so that a resumed open() removes only
    // the entry it waited for.
    quint64 id = 0;
  };
  QHash<QString, Pending> pending;
  quint64 lastPendingId = 0;
  QPointer<QObject> context;  // where finished opens are turned into stores: the UI thread
};

EngineState& state() {
  static EngineState s;
  return s;
}

// Created on first use and again if the pointer has gone null. A continuation given this object
// runs on the thread the object lives on, hence the move to the application's thread; without an
// application it stays on the calling thread.
QObject* context() {
  EngineState& s = state();
  if (!s.context) {
    s.context = new QObject();
    if (QCoreApplication* app = QCoreApplication::instance()) {
      s.context->moveToThread(app->thread());
      QObject::connect(app, &QObject::destroyed, s.context.data(), &QObject::deleteLater);
    }
  }
  return s.context;
}

KvOpenResult failure(KvOpenError error, const QString& message) {
  KvOpenResult r;
  r.error = error;
  r.message = message;
  return r;
}

// Checks the name and folder; on success `key` is the data file path that identifies the store.
std::optional<KvOpenResult> resolve(const QString& name, const QString& folder, QString* resolvedFolder, QString* key) {
  if (!KvEngine::isValidName(name)) {
    return failure(KvOpenError::invalidName, QStringLiteral("\"%1\" is not a valid box name.").arg(name));
  }
  *resolvedFolder = folder.isEmpty() ? state().home : folder;
  if (resolvedFolder->isEmpty()) {
    return failure(KvOpenError::noFolder, QStringLiteral("No folder given and the store engine has no home."));
  }
  *key = kvPaths(*resolvedFolder, name).data;
  return std::nullopt;
}

}  // namespace

KvOpenResult KvEngine::finishOpen(const QString& key, const std::shared_ptr<KvLoadResult>& loaded) {
  EngineState& s = state();
  if (loaded->error != KvOpenError::none) return failure(loaded->error, loaded->message);
  auto it = s.open.find(key);
  // An entry already in the table wins and the new load is dropped, which keeps one handle per
  // path.
  if (it != s.open.end()) return KvOpenResult{it->second};
  std::shared_ptr<KvStore> store(new KvStore(std::move(*loaded)));
  s.open.emplace(key, store);
  return KvOpenResult{store};
}

void KvEngine::init(const QString& home) {
  state().home = home;
}

QString KvEngine::home() {
  return state().home;
}

bool KvEngine::isValidName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (QChar c : name) {
    // Separators would lead out of the folder. "a.b" passes, "a:b" and "a/b" do not.
    if (c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
        c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') || c == QLatin1Char('<') ||
        c == QLatin1Char('>') || c == QLatin1Char('|')) {
      return false;
    }
  }
  return true;
}

QCoro::Task<KvOpenResult> KvEngine::open(const QString& name, const QString& folder) {
  QString resolved, key;
  if (auto refused = resolve(name, folder, &resolved, &key)) co_return *refused;
  EngineState& s = state();
  if (auto it = s.open.find(key); it != s.open.end()) co_return KvOpenResult{it->second};
  // A finished entry is stale: its continuation may even have run before it was recorded (Qt runs
  // it at once when the load is already done and the context lives on this thread).
  EngineState::Pending pending = s.pending.value(key);
  if (!s.pending.contains(key) || pending.future.isFinished()) {
    pending.id = ++s.lastPendingId;
    // The lambdas copy their strings because the caller's may be gone when they run. For the same
    // reason nothing after the co_await touches `name` or `folder`.
    pending.future =
        QtConcurrent::run([resolved, name] {
          return kvLoad(resolved, name);
        }).then(context(), [key](std::shared_ptr<KvLoadResult> loaded) { return finishOpen(key, loaded); });
    s.pending.insert(key, pending);
  }
  const KvOpenResult result = co_await pending.future;
  auto& after = state().pending;
  // If this call waited for id 3 and a later open has stored id 4 under the key, the ids differ
  // and the entry stays. When several calls share id 3, the first to resume erases it and the
  // others find nothing.
  if (auto it = after.find(key); it != after.end() && it->id == pending.id) after.erase(it);
  co_return result;
}

KvOpenResult KvEngine::openSync(const QString& name, const QString& folder) {
  QString resolved, key;
  if (auto refused = resolve(name, folder, &resolved, &key)) return *refused;
  EngineState& s = state();
  if (auto it = s.open.find(key); it != s.open.end()) return KvOpenResult{it->second};
  return finishOpen(key, kvLoad(resolved, name));
}

// Looks in the table only and starts no load; an invalid name or a missing folder also gives null.
std::shared_ptr<KvStore> KvEngine::openedStore(const QString& name, const QString& folder) {
  QString resolved, key;
  if (resolve(name, folder, &resolved, &key)) return nullptr;
  auto it = state().open.find(key);
  return it == state().open.end() ? nullptr : it->second;
}

void KvEngine::close(const QString& name, const QString& folder) {
  // The local handle keeps the store alive while close() takes it out of the table.
  if (auto store = openedStore(name, folder)) store->close();
}

void KvEngine::closeAll() {
  // close() removes the store from the map: work on a copy.
  const auto open = state().open;
  for (const auto& [key, store] : open) store->close();
}

// Searches by address rather than by path. Erasing may drop the last handle and destroy the store,
// so a caller that goes on using it needs a handle of its own.
void KvEngine::forget(const KvStore* store) {
  auto& open = state().open;
  for (auto it = open.begin(); it != open.end(); ++it) {
    if (it->second.get() == store) {
      open.erase(it);
      return;
    }
  }
}
