// Stores on a disk that fills up: a small tmpfs mounted for the test (it needs the right to mount;
// without it the cases are skipped). Appends and compactions then fail the way they do on a full
// disk, for every file of the store at once.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QDir>
#include <QSignalSpy>

#include "StoreTestSupport.h"
#include "platform/kvstore/KvStore.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"

namespace {

// A tmpfs of `bytes` at a fresh folder, and a ballast file that fills it up to a chosen free space.
class SmallDisk {
 public:
  explicit SmallDisk(qint64 bytes) : m_dir(testutil::tempRoot() + QStringLiteral("/disk-XXXXXX")) {
    const QByteArray options = "size=" + QByteArray::number(bytes);
    m_mounted = m_dir.isValid() &&
                ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) == 0;
  }
  ~SmallDisk() {
    KvEngine::closeAll();  // nothing may hold a file of the disk when it goes
    if (m_mounted) ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return m_mounted; }
  QString path() const { return m_dir.path(); }
  QString file(const QString& name) const { return m_dir.filePath(name); }

  qint64 freeBytes() const {
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(m_dir.path()).constData(), &st) != 0) return -1;
    return static_cast<qint64>(st.f_bavail) * static_cast<qint64>(st.f_frsize);
  }
  // Leaves about `bytes` free (a page more or less: tmpfs counts whole pages).
  bool fillLeaving(qint64 bytes) {
    QFile ballast(file(QStringLiteral("ballast")));
    if (!ballast.open(QIODevice::Append)) return false;
    const QByteArray chunk(4096, 'b');
    while (freeBytes() > bytes) {
      if (ballast.write(chunk) != chunk.size() || !ballast.flush()) break;
    }
    return freeBytes() <= bytes + 4096;
  }
  void emptyBallast() { QFile::remove(file(QStringLiteral("ballast"))); }

 private:
  QTemporaryDir m_dir;
  bool m_mounted = false;
};

#define REQUIRE_SMALL_DISK(disk)                                                            \
  if (!(disk).mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs CAP_SYS_ADMIN)"; \
  static_assert(true)

QString key(int i) {
  return QStringLiteral("key-%1").arg(i);
}

}  // namespace

// Compaction needs room for a copy of the live data. When the disk has room for small appends
// only, the failed attempt leaves no partial copy behind, later appends do not try again each time,
// nothing written is lost, and compaction happens once there is room again.
TEST(KvFullDisk, FailedCompactionIsCleanedUpAndNotRetriedOnEveryAppend) {
  SmallDisk disk(1 << 20);
  REQUIRE_SMALL_DISK(disk);
  auto store = KvEngine::openSync(QStringLiteral("full"), disk.path()).store;
  ASSERT_TRUE(store);
  const QByteArray big(16 * 1024, 'v');
  for (int i = 0; i < 20; ++i) store->put(key(i), KvValue::textUtf8(big + QByteArray::number(i)));
  ASSERT_TRUE(store->waitForWrites());
  ASSERT_TRUE(disk.fillLeaving(64 * 1024));
  const qint64 freeBefore = disk.freeBytes();

  // 200 small overwrites: the frame-count rule asks for a compaction from the 61st on.
  constexpr int kWrites = 200;
  // Each write on its own (queued writes would reach the file, and the rule, as one group).
  bool appended = true;
  for (int n = 0; n < kWrites; ++n) {
    store->put("small", KvValue::integer(n));
    appended = store->waitForWrites() && appended;
  }
  EXPECT_TRUE(appended) << "appends fit; only the compaction does not";
  KvWriter::Stats stats = store->writerStats();
  EXPECT_EQ(stats.compactions, 0);
  EXPECT_GE(stats.failedCompactions, 1);
  EXPECT_LE(stats.failedCompactions, kWrites / 20) << "retried on (nearly) every append";
  EXPECT_FALSE(QFile::exists(disk.file(QStringLiteral("full.nvboxc")))) << "a partial compaction file is left";
  EXPECT_GE(disk.freeBytes(), freeBefore - 16384) << "the failed attempts hold disk space";
  EXPECT_FALSE(store->failing()) << "a failed compaction loses no write";

  // Room again: a later append compacts.
  disk.emptyBallast();
  for (int n = 0; n < 10000 && store->writerStats().compactions == 0; ++n) store->put("small", KvValue::integer(n));
  stats = store->writerStats();
  EXPECT_EQ(stats.compactions, 1);
  EXPECT_EQ(stats.fileEnd, stats.liveBytes);

  const auto inMemory = store->entries();
  ASSERT_EQ(inMemory.size(), 21);
  storetest::closeStore(store);
  store = KvEngine::openSync(QStringLiteral("full"), disk.path()).store;
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->repairReason().isEmpty());
  EXPECT_TRUE(store->entries() == inMemory);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(store->value(key(i)).rawBytes(), big + QByteArray::number(i)) << i;
}

// The storage service on a disk that fills up: writes that do not fit are undone and the user is
// told once per spell of failures; everything written before stays, in memory and on disk.
TEST(KvFullDisk, StorageServiceTellsOnceAndKeepsEarlierValues) {
  SmallDisk disk(512 * 1024);
  REQUIRE_SMALL_DISK(disk);
  const AppGlobals saved = globals();
  globals().dataFolder = disk.path();
  {
    StorageRepository storage;
    int told = 0;
    storage.setWriteFailureHandler([&] { ++told; });
    ASSERT_TRUE(testutil::await(storage.initCoreStorage()));
    ASSERT_TRUE(testutil::await(storage.initDataStroage(QStringLiteral("7"))));
    ASSERT_TRUE(storage.saveCoreData(QStringLiteral("language-code"), QStringLiteral("de")));
    ASSERT_TRUE(storage.saveListData(QStringLiteral("favorite-movies"), {QStringLiteral("1"), QStringLiteral("2")}));
    ASSERT_TRUE(storage.saveStringData(QStringLiteral("watched-movies"), QStringLiteral("1")));
    ASSERT_TRUE(storage.coreStore()->waitForWrites() && storage.dataStore()->waitForWrites());

    ASSERT_TRUE(disk.fillLeaving(0));
    const QString bigText(64 * 1024, QLatin1Char('m'));
    // Both stores, several writes: the store takes each one, the disk does not.
    EXPECT_TRUE(storage.saveStringData(QStringLiteral("saved-movies"), bigText));
    // Every write is larger than a page: a small one could still fit in the file's last page.
    QStringList manyFavourites;
    for (int i = 1; i <= 20000; ++i) manyFavourites.append(QString::number(i));
    EXPECT_TRUE(storage.saveListData(QStringLiteral("favorite-movies"), manyFavourites));
    storage.saveCoreData(QStringLiteral("language-code"), bigText);
    storage.saveStringData(QStringLiteral("watched-movies"), bigText);
    // Every outcome taken (some may have been already, so the stores are asked how they stand).
    storage.dataStore()->waitForWrites();
    storage.coreStore()->waitForWrites();
    QCoreApplication::processEvents();
    EXPECT_TRUE(storage.dataStore()->failing());
    EXPECT_TRUE(storage.coreStore()->failing());
    EXPECT_EQ(told, 1);
    // Undone: the values written before the disk filled are what the service reads.
    EXPECT_EQ(storage.getStringData(QStringLiteral("saved-movies")), QString());
    EXPECT_EQ(storage.getFavoriteContents(ContentsType::movie), (QStringList{"1", "2"}));
    EXPECT_EQ(storage.getWatchedContents(ContentsType::movie), QStringList{"1"});
    EXPECT_EQ(storage.getCoreData(QStringLiteral("language-code")), QStringLiteral("de"));

    // Room again: writes go through, and a later spell of failures is told again.
    disk.emptyBallast();
    EXPECT_TRUE(storage.saveStringData(QStringLiteral("watched-movies"), QStringLiteral("1,4")));
    EXPECT_TRUE(storage.saveCoreData(QStringLiteral("time-format"), QStringLiteral("24-hour")));
    EXPECT_TRUE(storage.dataStore()->waitForWrites());
    EXPECT_TRUE(storage.coreStore()->waitForWrites());
    EXPECT_FALSE(storage.dataStore()->failing());
    EXPECT_FALSE(storage.coreStore()->failing());
    ASSERT_TRUE(disk.fillLeaving(0));
    storage.saveStringData(QStringLiteral("saved-series"), bigText);
    EXPECT_FALSE(testutil::await(storage.dataStore()->flush()));
    EXPECT_TRUE(testutil::waitUntil([&] { return told > 1; }));
    EXPECT_EQ(told, 2);
    disk.emptyBallast();

    storetest::closeStore(storage.coreStore());
    storetest::closeStore(storage.dataStore());
  }
  StorageRepository reopened;
  ASSERT_TRUE(testutil::await(reopened.initCoreStorage()));
  ASSERT_TRUE(testutil::await(reopened.initDataStroage(QStringLiteral("7"))));
  EXPECT_EQ(reopened.getCoreData(QStringLiteral("language-code")), QStringLiteral("de"));
  EXPECT_EQ(reopened.getCoreData(QStringLiteral("time-format")), QStringLiteral("24-hour"));
  EXPECT_EQ(reopened.getFavoriteContents(ContentsType::movie), (QStringList{"1", "2"}));
  EXPECT_EQ(reopened.getWatchedContents(ContentsType::movie), (QStringList{"1", "4"}));
  EXPECT_EQ(reopened.getStringData(QStringLiteral("saved-movies")), QString());
  EXPECT_EQ(reopened.getStringData(QStringLiteral("saved-series")), QString());
  KvEngine::closeAll();
  globals() = saved;
}
