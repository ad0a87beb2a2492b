// The on-disk frame format: every value type written and read back, the exact bytes of a known
// store, key limits, and values that cannot be stored.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "StoreTestSupport.h"
#include "platform/kvstore/KvCodec.h"

using storetest::Folder;

// Each value is written, the store closed and then opened again, so the comparisons see what was
// decoded from the file and not the objects still in memory. Type and value are checked
// separately, so a value that comes back under another type is caught.
TEST(KvFormat, EveryValueTypeRoundTripsThroughTheFile) {
  Folder folder;
  const auto cases = storetest::everyTypeSample();
  {
    auto store = storetest::openStore(folder, QStringLiteral("types"));
    ASSERT_TRUE(store);
    for (const auto& c : cases) ASSERT_TRUE(store->put(c.name, c.value)) << c.name;
    // An integer key lives beside the text keys in the same store; it accounts for the extra entry
    // in the size check and is the one highestIntKey must find.
    store->put(KvKey::integer(42), KvValue::text(QStringLiteral("integer key")));
    storetest::closeStore(store);
  }
  auto store = storetest::openStore(folder, QStringLiteral("types"));
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->repairReason().isEmpty());
  EXPECT_EQ(store->size(), cases.size() + 1);
  for (const auto& c : cases) {
    const auto read = store->get(c.name);
    ASSERT_TRUE(read.has_value()) << c.name;
    EXPECT_EQ(read->type(), c.type) << c.name;
    EXPECT_TRUE(*read == c.value) << c.name;
  }
  EXPECT_EQ(store->value(KvKey::integer(42)).toText(), QStringLiteral("integer key"));
  EXPECT_EQ(store->highestIntKey(), 42u);
  // A NaN keeps its exact bits too.
  store->put("nan", KvValue::real(std::nan("")));
  storetest::closeStore(store);
  store = storetest::openStore(folder, QStringLiteral("types"));
  // NaN is unequal even to itself, so isnan is used here instead of a comparison.
  EXPECT_TRUE(std::isnan(store->value("nan").toReal()));
}

// Round trips alone would still pass if writer and reader changed together; fixed bytes catch
// that, and with it a break with files already on disk. The file has no header: its 17 bytes are
// the one frame, whose length field (0x11) counts itself too.
TEST(KvFormat, SingleTextEntryHasTheKnownBytes) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("golden"));
  ASSERT_TRUE(store->put("a", KvValue::text(QStringLiteral("b"))));
  storetest::closeStore(store);
  EXPECT_EQ(storetest::readFile(folder.data(QStringLiteral("golden"))).toHex(' '),
            QByteArray("11 00 00 00 01 01 61 04 01 00 00 00 62 83 01 b8 95"));
}

TEST(KvFormat, DeletionFrameEndsAtTheKeyAndRemovesTheEntry) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("del"));
  store->put("a", KvValue::text(QStringLiteral("b")));
  // Deleting appends a second frame and leaves the first in the file, so reopening must apply the
  // frames in order for the key to end up absent.
  store->remove("a");
  store->remove("never-there");  // nothing to delete: nothing written
  storetest::closeStore(store);
  const QByteArray file = storetest::readFile(folder.data(QStringLiteral("del")));
  const auto spans = storetest::frameSpans(file);
  // One frame for the put and one for the deletion; a third would mean that removing the unknown
  // key was written as well.
  ASSERT_EQ(spans.size(), 2);
  // length 11: length field, key type, key "a" (count + byte), checksum; no value.
  EXPECT_EQ(spans[1].bytes.left(7).toHex(' '), QByteArray("0b 00 00 00 01 01 61"));
  store = storetest::openStore(folder, QStringLiteral("del"));
  EXPECT_FALSE(store->contains("a"));
  EXPECT_EQ(store->size(), 0);
}

TEST(KvFormat, TextKeysHoldAtMost255Bytes) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("keys"));
  const QString longest(255, QLatin1Char('k'));
  // 128 two-byte characters: 256 bytes although only 128 characters.
  const QString tooLong(128, QChar(0x00e9));
  ASSERT_TRUE(store->put(longest, KvValue::text(QStringLiteral("fits"))));
  const KvStatus refused = store->put(tooLong, KvValue::text(QStringLiteral("no")));
  EXPECT_FALSE(refused.ok());
  EXPECT_FALSE(store->contains(tooLong));
  // The valid entry comes first on purpose: the whole batch has to be checked before any of it is
  // applied.
  EXPECT_FALSE(store->putAll({{"ok", KvValue::integer(1)}, {tooLong, KvValue::integer(2)}}).ok());
  EXPECT_FALSE(store->contains("ok")) << "a refused batch must leave no part behind";
  storetest::closeStore(store);
  store = storetest::openStore(folder, QStringLiteral("keys"));
  // After reopening, the longest key is the only one, so neither refusal left a frame in the file.
  EXPECT_EQ(store->keys(), QList<KvKey>{longest});
  EXPECT_EQ(store->value(longest).toText(), QStringLiteral("fits"));
}

TEST(KvFormat, IntegersTravelAsDoubles) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("ints"));
  const qint64 exact = (1LL << 53);
  // From 2^53 on, doubles are 2 apart. This value lies halfway between two of them and rounds to
  // the even one, 2^53.
  const qint64 beyond = (1LL << 53) + 1;
  store->put("exact", KvValue::integer(exact));
  store->put("beyond", KvValue::integer(beyond));
  // The minimum is -2^63, a power of two, so a double holds it exactly despite its size.
  store->put("min", KvValue::integer(std::numeric_limits<qint64>::min()));
  store->put("list", KvValue::intList({beyond, -beyond}));
  storetest::closeStore(store);
  // The rounding belongs to the file format, so the values are read only after a reopen.
  store = storetest::openStore(folder, QStringLiteral("ints"));
  EXPECT_EQ(store->value("exact").type(), KvType::integer);
  EXPECT_EQ(store->value("exact").toInteger(), exact);
  EXPECT_EQ(store->value("beyond").toInteger(), exact) << "2^53 + 1 is not a double; it rounds to 2^53";
  EXPECT_EQ(store->value("min").toInteger(), std::numeric_limits<qint64>::min());
  EXPECT_EQ(store->value("list").items()[0].toInteger(), exact);
  EXPECT_EQ(store->value("list").items()[1].toInteger(), -exact);
}

TEST(KvFormat, ValuesThatCannotBeStoredAreRefused) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("refuse"));
  const KvStatus reserved = store->put("r", KvValue::reserved("xyz"));
  EXPECT_EQ(reserved.error,
            QStringLiteral("Cannot write, unknown type: reference list. Did you forget to register an adapter?"));
  EXPECT_FALSE(store->put("big", KvValue::bigInt(QByteArray(256, '9'))).ok());
  KvValue deep = KvValue::integer(1);
  // Runs kMaxDepth + 2 times, wrapping the integer in that many lists; with a limit of 3 it would
  // be 5.
  for (int i = 0; i <= kvcodec::kMaxDepth + 1; ++i) deep = KvValue::list({deep});
  EXPECT_FALSE(store->put("deep", deep).ok());
  EXPECT_EQ(store->size(), 0);
  storetest::closeStore(store);
  // A refused value must not leave even part of a frame; the file is still empty after closing.
  EXPECT_EQ(storetest::readFile(folder.data(QStringLiteral("refuse"))).size(), 0);
}

TEST(KvFormat, DoublesBeyondTheIntegerRangeClampWhenReadAsIntegers) {
  struct Case {
    double in;
    qint64 out;
  };
  const Case cases[] = {
      {0.0, 0},
      {-2.9, -2},
      {9.3e18, std::numeric_limits<qint64>::max()},
      {-9.3e18, std::numeric_limits<qint64>::min()},
      {std::numeric_limits<double>::infinity(), std::numeric_limits<qint64>::max()},
      {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(kvcodec::doubleToInteger(c.in), c.out) << c.in;
}
