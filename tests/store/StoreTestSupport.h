/*
 * Gives the store tests a folder of their own, access to the raw bytes of store files and a set of
 * sample values. A test usually opens a store in a Folder, writes to it and calls closeStore,
 * after which the file is complete and can be read with readFile and cut up by frameSpans. Damaged
 * files can be made with writeFile and opened again.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <memory>

#include "platform/kvstore/KvEngine.h"
#include "support/TestUtil.h"

namespace storetest {

// A fresh folder for one test's stores; every store still open in it is closed at the end.
class Folder {
 public:
  Folder() : m_dir(testutil::tempRoot() + QStringLiteral("/store-XXXXXX")) {}
  // The body runs before m_dir is destroyed, so the stores are closed before their directory is
  // removed.
  ~Folder() { KvEngine::closeAll(); }
  QString path() const { return m_dir.path(); }
  QString file(const QString& name) const { return m_dir.filePath(name); }
  // Store files have lower-case names: a store "Talv-A" is found at "talv-a.nvbox". file() leaves
  // the case alone, so other names must be given exactly.
  QString data(const QString& store) const { return file(store.toLower() + QStringLiteral(".nvbox")); }
  QString compaction(const QString& store) const { return file(store.toLower() + QStringLiteral(".nvboxc")); }

 private:
  QTemporaryDir m_dir;
};

// A file that can't be opened gives empty bytes, the same as an empty file; check for existence
// where the difference matters.
inline QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the whole content, and gives false if the file can't be opened or fewer bytes are
// taken.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Passes on just the store from the open result.
inline std::shared_ptr<KvStore> openStore(const Folder& folder, const QString& name) {
  return KvEngine::openSync(name, folder.path()).store;
}

// Writes what is queued and closes the store so that its file can be inspected or reopened.
inline void closeStore(const std::shared_ptr<KvStore>& store) {
  // Lets callers pass a repository's store without checking whether one was selected.
  if (!store) return;
  store->waitForWrites();
  store->close();
}

// Frame boundaries of a file, read only through the length fields (an independent view of the layout).
struct FrameSpan {
  // Where the frame's length field starts, counted from the start of the file. `length` and
  // `bytes` include that field.
  qint64 offset;
  quint32 length;
  QByteArray bytes;
};
inline QList<FrameSpan> frameSpans(const QByteArray& file) {
  QList<FrameSpan> spans;
  qint64 at = 0;
  while (at + 4 <= file.size()) {
    const auto* p = reinterpret_cast<const uchar*>(file.constData() + at);
    // Little-endian: the bytes 2C 01 00 00 give 300. The top byte is widened first, since shifting
    // it as an int could reach the sign bit.
    const quint32 length = p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24);
    // Stops at the first length that can't be right, leaving a cut-off tail out of the result.
    // Refusing small lengths also keeps the loop moving, as a length of 0 would never advance
    // `at`.
    if (length < 8 || at + length > file.size()) break;
    spans.append({at, length, file.mid(at, length)});
    at += length;
  }
  return spans;
}

struct TypedCase {
  const char* name;
  KvValue value;
  KvType type;
};

// One value of every type the format holds, with the type it must be stored as.
inline QList<TypedCase> everyTypeSample() {
  // The size is given because the data starts with a zero byte, which would otherwise end it at
  // once.
  const QByteArray binary("\x00\x01\xfe\xff", 4);
  // Several values sit at an edge: 1LL << 40 needs more than 32 bits, and -0.0 equals 0.0 under
  // ==, so a check of it has to look at the sign.
  return {
      {"null", KvValue(), KvType::null},
      {"integer", KvValue::integer(-1234567890123), KvType::integer},
      {"double", KvValue::real(3.25), KvType::real},
      {"negativeZero", KvValue::real(-0.0), KvType::real},
      {"infinity", KvValue::real(std::numeric_limits<double>::infinity()), KvType::real},
      {"true", KvValue::boolean(true), KvType::boolean},
      {"false", KvValue::boolean(false), KvType::boolean},
      {"text", KvValue::text(QStringLiteral("grüße, 世界 🎬")), KvType::text},
      {"emptyText", KvValue::text(QString()), KvType::text},
      {"bytes", KvValue::bytes(binary), KvType::bytes},
      {"intList", KvValue::intList({1, -2, 1LL << 40}), KvType::intList},
      {"doubleList", KvValue::realList({0.5, -1e300}), KvType::realList},
      {"boolList", KvValue::boolList({true, false, true}), KvType::boolList},
      {"textList", KvValue::textList({QStringLiteral("a"), QString(), QStringLiteral("ç")}), KvType::textList},
      {"emptyTextList", KvValue::textList({}), KvType::textList},
      {"generalList",
       KvValue::list({KvValue(), KvValue::integer(7), KvValue::text(QStringLiteral("x")),
                      KvValue::list({KvValue::boolean(true)})}),
       KvType::list},
      {"map",
       KvValue::map(
           {{KvValue::text(QStringLiteral("k")), KvValue::realList({1.5})}, {KvValue::integer(3), KvValue::map({})}}),
       KvType::map},
      {"dateTimeUtc", KvValue::dateTime(QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC)), KvType::dateTimeZoned},
      {"dateTimeLocal", KvValue::dateTime(QDateTime::fromMSecsSinceEpoch(-86400000, Qt::LocalTime)),
       KvType::dateTimeZoned},
      {"dateTimeNoZone", KvValue::dateTimeNoZone(946684800000), KvType::dateTime},
      {"bigInt", KvValue::bigInt("-123456789012345678901234567890"), KvType::bigInt},
  };
}

}  // namespace storetest
