// A store file can be anything when opened: left by a crash, damaged on disk, written by another
// program. Opening arbitrary bytes must never crash; what the repair keeps must read back the same
// from the repaired file, and the store must take writes afterwards.
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/kvstore/KvEngine.h"
#include "platform/kvstore/KvJson.h"

namespace {

const QString kName = QStringLiteral("fuzz");

QTemporaryDir& folder() {
  static QTemporaryDir dir;
  return dir;
}

bool writeFile(const QString& path, const char* data, qsizetype size) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data, size) == size;
}

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  // Repairs are the normal case here; their console lines would only slow the run down.
  QLoggingCategory::setFilterRules(QStringLiteral("norvane.kvstore.warning=false"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QDir dir(folder().path());
  const QString dataFile = dir.filePath(kName + QStringLiteral(".nvbox"));
  const QString compactionFile = dir.filePath(kName + QStringLiteral(".nvboxc"));
  QFile::remove(dataFile);
  QFile::remove(compactionFile);
  // A leading 0xC0 byte leaves the rest as a compaction file without a data file.
  const bool asCompaction = size > 0 && data[0] == 0xC0;
  const char* bytes = reinterpret_cast<const char*>(data) + (asCompaction ? 1 : 0);
  const auto length = static_cast<qsizetype>(size) - (asCompaction ? 1 : 0);
  check(writeFile(asCompaction ? compactionFile : dataFile, bytes, length));

  KvOpenResult opened = KvEngine::openSync(kName, dir.path());
  check(static_cast<bool>(opened));
  QHash<KvKey, KvValue> entries = opened.store->entries();
  for (const KvKey& key : opened.store->keys()) {
    const KvValue value = opened.store->value(key);
    (void)kvjson::toJson(value);
    (void)value.toText();
    (void)value.toTextList();
    (void)value.mapEntries();
  }
  opened.store->close();

  // The repaired file holds exactly what was read, and takes a write.
  opened = KvEngine::openSync(kName, dir.path());
  check(static_cast<bool>(opened));
  check(opened.store->repairReason().isEmpty());
  check(opened.store->entries() == entries);
  check(opened.store->put("after", KvValue::text(QStringLiteral("fuzz"))).ok());
  check(opened.store->waitForWrites());
  opened.store->close();
  entries.insert("after", KvValue::text(QStringLiteral("fuzz")));
  opened = KvEngine::openSync(kName, dir.path());
  check(static_cast<bool>(opened) && opened.store->entries() == entries);
  opened.store->close();
  return 0;
}
