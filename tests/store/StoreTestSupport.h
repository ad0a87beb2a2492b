#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/kvstore/KvEngine.h"
#include "support/TestUtil.h"

namespace storetest {

// A fresh folder for one test's stores; every store still open in it is closed at the end.
class Folder {
 public:
  Folder() : m_dir(testutil::tempRoot() + QStringLiteral("/store-XXXXXX")) {}
  ~Folder() { KvEngine::closeAll(); }
  QString path() const { return m_dir.path(); }
  QString file(const QString& name) const { return m_dir.filePath(name); }
  QString data(const QString& store) const { return file(store.toLower() + QStringLiteral(".nvbox")); }
  QString compaction(const QString& store) const { return file(store.toLower() + QStringLiteral(".nvboxc")); }

 private:
  QTemporaryDir m_dir;
};

inline QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline std::shared_ptr<KvStore> openStore(const Folder& folder, const QString& name) {
  return KvEngine::openSync(name, folder.path()).store;
}

// Writes what is queued and closes the store so that its file can be inspected or reopened.
inline void closeStore(const std::shared_ptr<KvStore>& store) {
  if (!store) return;
  store->waitForWrites();
  store->close();
}

// Frame boundaries of a file, read only through the length fields (an independent view of the layout).
struct FrameSpan {
  qint64 offset;
  quint32 length;
  QByteArray bytes;
};
inline QList<FrameSpan> frameSpans(const QByteArray& file) {
  QList<FrameSpan> spans;
  qint64 at = 0;
  while (at + 4 <= file.size()) {
    const auto* p = reinterpret_cast<const uchar*>(file.constData() + at);
    const quint32 length = p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24);
    if (length < 8 || at + length > file.size()) break;
    spans.append({at, length, file.mid(at, length)});
    at += length;
  }
  return spans;
}

}  // namespace storetest
