// Compaction: its trigger, the frames it leaves and the data after reopening.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "platform/kvstore/KvCodec.h"

using storetest::Folder;

namespace {

QString key(int i) {
  return QStringLiteral("key-%1").arg(i);
}

}  // namespace

TEST(KvCompaction, TriggersAboveSixtySupersededFramesAndFifteenPercent) {
  struct Case {
    const char* name;
    int liveKeys;
    bool deleting;    // supersede by deleting keys instead of overwriting them
    int quietWrites;  // writes that must not compact
  };
  const Case cases[] = {
      {"406 live keys: the 61st overwrite crosses 15 %", 406, false, 60},
      {"407 live keys: 61/407 is below 15 %, the 62nd crosses", 407, false, 61},
      {"few live keys: only the count of 60 holds it back", 10, false, 60},
      {"deletions count as superseded frames", 100, true, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    auto store = storetest::openStore(folder, QStringLiteral("compact"));
    for (int i = 0; i < c.liveKeys; ++i) store->put(key(i), KvValue::integer(i));
    const auto write = [&](int n) {
      if (c.deleting) {
        store->remove(key(n));
      } else {
        store->put(key(n % c.liveKeys), KvValue::integer(-n));
      }
    };
    for (int n = 0; n < c.quietWrites; ++n) write(n);
    EXPECT_EQ(store->writerStats().compactions, 0);
    write(c.quietWrites);
    const KvWriter::Stats stats = store->writerStats();
    EXPECT_EQ(stats.compactions, 1);
    EXPECT_EQ(stats.superseded, 0u);
    EXPECT_EQ(stats.liveFrames, store->size());
    EXPECT_EQ(stats.fileEnd, storetest::readFile(folder.data(QStringLiteral("compact"))).size());
  }
}

TEST(KvCompaction, LeavesOneFramePerLiveKeyInTheirFileOrder) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("order"));
  // 100 keys written in order; then keys are overwritten and deleted out of order. The offset
  // order before compaction is the order of each live key's last write.
  QList<QString> lastWriteOrder;
  const auto put = [&](int i, const QString& text) {
    store->put(key(i), KvValue::text(text));
    lastWriteOrder.removeAll(key(i));
    lastWriteOrder.append(key(i));
  };
  for (int i = 0; i < 100; ++i) put(i, QStringLiteral("v%1").arg(i));
  for (int i = 0; i < 10; ++i) {
    store->remove(key(i * 7));
    lastWriteOrder.removeAll(key(i * 7));
  }
  // Overwrite until the rule fires; compaction runs right after the write that crossed it.
  for (int n = 0; n < 200 && store->writerStats().compactions == 0; ++n)
    put((n * 37) % 100, QStringLiteral("w%1").arg(n));
  ASSERT_EQ(store->writerStats().compactions, 1);

  const QByteArray file = storetest::readFile(folder.data(QStringLiteral("order")));
  const auto spans = storetest::frameSpans(file);
  ASSERT_EQ(spans.size(), lastWriteOrder.size());
  EXPECT_EQ(spans.last().offset + spans.last().length, file.size()) << "nothing but frames";
  QList<QString> order;
  for (const auto& span : spans) {
    kvcodec::Frame frame;
    ASSERT_EQ(kvcodec::parseFrame(span.bytes.constData(), span.length, frame), kvcodec::ParseStatus::ok);
    ASSERT_TRUE(frame.value.has_value());
    EXPECT_TRUE(*frame.value == store->value(frame.key));
    order.append(frame.key.toString());
  }
  EXPECT_EQ(order, lastWriteOrder);

  // Writes after a compaction land after the compacted frames; everything survives a reopen.
  put(3, QStringLiteral("after"));
  const auto before = store->entries();
  storetest::closeStore(store);
  store = storetest::openStore(folder, QStringLiteral("order"));
  EXPECT_TRUE(store->repairReason().isEmpty());
  EXPECT_EQ(store->entries(), before);
  EXPECT_FALSE(QFile::exists(folder.compaction(QStringLiteral("order"))));
}

TEST(KvCompaction, OnRequestKeepsTheDataAndShrinksTheFile) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("manual"));
  for (int n = 0; n < 50; ++n) store->put("same", KvValue::text(QString(100, QLatin1Char('a' + n % 26))));
  store->put(KvKey::integer(5), KvValue::realList({1.0, 2.0}));
  const qint64 before = store->writerStats().fileEnd;
  store->compact();
  const KvWriter::Stats stats = store->writerStats();
  EXPECT_EQ(stats.compactions, 1);
  EXPECT_LT(stats.fileEnd, before / 10);
  storetest::closeStore(store);
  store = storetest::openStore(folder, QStringLiteral("manual"));
  EXPECT_EQ(store->value("same").toText(), QString(100, QLatin1Char('a' + 49 % 26)));
  EXPECT_TRUE(store->value(KvKey::integer(5)) == KvValue::realList({1.0, 2.0}));
}

// A few large values rewritten often (catalogue caches) supersede few frames but many bytes: the
// file is compacted once its dead bytes pass both the floor and the live bytes, and never grows
// far past that. Small stores stay below the floor and are left to the frame-count rule.
TEST(KvCompaction, DeadBytesAboveTheFloorAndTheLiveBytesTrigger) {
  struct Case {
    const char* name;
    int keys;
    qsizetype valueBytes;
    int rewrites;  // of every key
    bool compacts;
  };
  const Case cases[] = {
      {"three 300 KB caches rewritten ten times", 3, 300 * 1000, 10, true},
      {"one 3 MB cache rewritten three times", 1, 3 * 1000 * 1000, 3, true},
      {"dead bytes below the floor", 10, 1000, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LE(c.keys * c.rewrites, 60) << "the frame-count rule alone must not compact here";
    Folder folder;
    auto store = storetest::openStore(folder, QStringLiteral("caches"));
    qint64 largestFile = 0;
    qint64 bound = 0;
    for (int round = 0; round <= c.rewrites; ++round) {
      for (int k = 0; k < c.keys; ++k) {
        store->put(key(k), KvValue::textUtf8(QByteArray(c.valueBytes, char('a' + round % 26))));
        const KvWriter::Stats stats = store->writerStats();
        largestFile = qMax(largestFile, stats.fileEnd);
        // Compacted as soon as the dead bytes pass the rule: at most one value's frame beyond it.
        bound = qMax(bound, stats.liveBytes + qMax(KvWriter::kDeadBytesFloor, stats.liveBytes) + c.valueBytes + 64);
      }
    }
    const KvWriter::Stats stats = store->writerStats();
    EXPECT_EQ(stats.compactions > 0, c.compacts);
    if (c.compacts) {
      EXPECT_LE(largestFile, bound);
    }
    storetest::closeStore(store);
    store = storetest::openStore(folder, QStringLiteral("caches"));
    EXPECT_EQ(store->size(), c.keys);
    EXPECT_EQ(store->value(key(0)).rawBytes(), QByteArray(c.valueBytes, char('a' + c.rewrites % 26)));
  }
}
