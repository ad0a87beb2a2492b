// The store handle and the engine: handles shared per store, reads that see writes at once,
// clearing, closing, and what happens when the file refuses an append.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "StoreTestSupport.h"
#include "support/FileSizeLimit.h"

using storetest::Folder;

// Covers the life of a store handle and its write path. The first tests open stores by name and
// folder and check sharing, refused names and the default folder; the next ones check reading,
// clearing and closing. The last two make appends fail by limiting the file size to a little above
// the current end, then check that memory returns to the last good value and that failures are
// reported. Writes are settled by a flush or wait while the limit still holds, since they might
// succeed once it is lifted.
TEST(KvEngineTest, OneHandlePerStoreAndConcurrentOpensShareTheLoad) {
  Folder folder;
  const QString sub = folder.path() + QStringLiteral("/nested/deeper");
  // Both opens start before either finishes.
  auto first = KvEngine::open(QStringLiteral("Shared"), sub);
  auto second = KvEngine::open(QStringLiteral("shared"), sub);
  const KvOpenResult a = testutil::await(std::move(first));
  const KvOpenResult b = testutil::await(std::move(second));
  ASSERT_TRUE(a) << a.message.toStdString();
  EXPECT_EQ(a.store, b.store);
  EXPECT_EQ(testutil::await(KvEngine::open(QStringLiteral("SHARED"), sub)).store, a.store);
  EXPECT_EQ(KvEngine::openSync(QStringLiteral("shared"), sub).store, a.store);
  // This lookup opens nothing: it returns the shared handle while the store is open and, as
  // checked below, none after close().
  EXPECT_EQ(KvEngine::openedStore(QStringLiteral("shared"), sub), a.store);
  EXPECT_TRUE(QFile::exists(sub + QStringLiteral("/shared.nvbox")));
  EXPECT_TRUE(QFile::exists(sub + QStringLiteral("/shared.lock")));

  a.store->close();
  EXPECT_FALSE(KvEngine::openedStore(QStringLiteral("shared"), sub));
  const KvOpenResult reopened = KvEngine::openSync(QStringLiteral("shared"), sub);
  ASSERT_TRUE(reopened);
  // `a` and `b` still own the closed handle, so its address cannot have been reused and a
  // different pointer really means a new handle.
  EXPECT_NE(reopened.store, a.store);
}

TEST(KvEngineTest, NamesThatAreNotPlainFileNamesAreRefused) {
  Folder folder;
  // Covers the empty name, the two special folder names, both path separators, a colon and a
  // control character.
  for (const char* name : {"", ".", "..", "../escape", "a/b", "a\\b", "c:d", "x\ny"}) {
    const KvOpenResult r = KvEngine::openSync(QString::fromUtf8(name), folder.path());
    EXPECT_FALSE(r) << name;
    EXPECT_EQ(r.error, KvOpenError::invalidName) << name;
  }
  // Dots, hyphens, underscores and digits are fine inside a name; only a name made of dots alone
  // is refused above.
  EXPECT_TRUE(KvEngine::openSync(QStringLiteral("talv-1_a.b"), folder.path()));
}

TEST(KvEngineTest, HomeIsTheDefaultFolder) {
  Folder folder;
  // The default folder is shared by the whole process, so it is put back at the end. The checks
  // between are all EXPECT, so that a failed one does not return early and leave this folder set
  // for later tests.
  const QString saved = KvEngine::home();
  KvEngine::init(QString());
  EXPECT_EQ(KvEngine::openSync(QStringLiteral("x")).error, KvOpenError::noFolder);
  KvEngine::init(folder.path());
  EXPECT_TRUE(KvEngine::openSync(QStringLiteral("x")));
  EXPECT_TRUE(QFile::exists(folder.data(QStringLiteral("x"))));
  KvEngine::init(saved);
}

TEST(KvStoreTest, ReadsSeeWritesBeforeTheyReachTheFile) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("s"));
  // Eight MiB take a while to append, which gives the reads below a chance to run before the file
  // has caught up. Their results must be the same either way.
  const QByteArray big(8 << 20, 'q');
  store->put("big", KvValue::textUtf8(big));
  store->putAll({{"a", KvValue::integer(1)}, {"b", KvValue::boolean(true)}});
  store->remove("a");
  EXPECT_EQ(store->value("big").rawBytes().size(), big.size());
  EXPECT_FALSE(store->contains("a"));
  EXPECT_TRUE(store->value("b").toBool());
  EXPECT_TRUE(testutil::await(store->flush()));
  storetest::closeStore(store);
  store = storetest::openStore(folder, QStringLiteral("s"));
  // "b" comes first although "big" was put earlier: the keys come back in key order, not in write
  // order. "a" is absent because its removal was written too.
  EXPECT_EQ(store->keys(), (QList<KvKey>{"b", "big"}));
}

TEST(KvStoreTest, ClearEmptiesStoreAndFile) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("c"));
  // The third entry has an integer key and a default-constructed value; it still counts, so
  // clear() returns 3.
  store->putAll({{"a", KvValue::integer(1)}, {"b", KvValue::integer(2)}, {KvKey::integer(9), KvValue()}});
  EXPECT_EQ(store->clear(), 3);
  EXPECT_EQ(store->size(), 0);
  // The writer's end must return to 0 along with the file. With a stale position the next append
  // would start behind a gap, and "after" would not load below.
  EXPECT_EQ(store->writerStats().fileEnd, 0);
  EXPECT_EQ(storetest::readFile(folder.data(QStringLiteral("c"))).size(), 0);
  store->put("after", KvValue::text(QStringLiteral("x")));
  storetest::closeStore(store);
  store = storetest::openStore(folder, QStringLiteral("c"));
  EXPECT_EQ(store->keys(), QList<KvKey>{"after"});
}

TEST(KvStoreTest, ClosedHandleRefusesWritesAndReleasesTheLock) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("closed"));
  store->put("a", KvValue::integer(1));
  store->close();
  EXPECT_FALSE(store->isOpen());
  // A closed handle stays usable as an object, but it reports no entries and put() returns an
  // error.
  EXPECT_EQ(store->size(), 0);
  EXPECT_FALSE(store->put("b", KvValue::integer(2)).ok());
  KvFile lock;
  ASSERT_TRUE(lock.open(folder.file(QStringLiteral("closed.lock")), false));
  EXPECT_TRUE(lock.tryLock(nullptr)) << "closing releases the lock";
}

using testutil::FileSizeLimit;

TEST(KvStoreTest, FailedAppendIsUndoneAndReported) {
  // 4096 bytes cannot fit into the 200 that each case leaves free, while the short texts can, so
  // the size of a value decides which appends fail.
  const QByteArray large(4096, 'L');
  struct Case {
    const char* name;
    std::function<void(KvStore&)> writes;                 // run while appends above 200 more bytes fail
    QList<std::pair<const char*, const char*>> expected;  // key, text (null: missing)
    int failures;
  };
  const QList<Case> cases = {
      {"overwrite restores the old value",
       [&](KvStore& s) { s.put("a", KvValue::textUtf8(large)); },
       {{"a", "old"}},
       1},
      {"new key disappears", [&](KvStore& s) { s.put("n", KvValue::textUtf8(large)); }, {{"n", nullptr}}, 1},
      {"a later successful write of the key stays",
       [&](KvStore& s) {
         // The first put fails and the second succeeds. Undoing the first must see that "a" has
         // been written again since, or "old" would replace "later".
         s.put("a", KvValue::textUtf8(large));
         s.put("a", KvValue::text(QStringLiteral("later")));
       },
       {{"a", "later"}},
       1},
      {"two failed writes of the key restore the value before both",
       [&](KvStore& s) {
         // When the second put is made, memory may hold the first one's value, which never reaches
         // the file. Undoing must go back past it to "old".
         s.put("a", KvValue::textUtf8(large));
         s.put("a", KvValue::textUtf8(large + "2"));
       },
       {{"a", "old"}},
       2},
      {"a failed batch is undone as a whole; the entries around it stay",
       [&](KvStore& s) {
         // "x" and "y" need 17 bytes each and fit into the free 200. The batch is one append, so
         // the large "b" takes the small "a" down with it, and this counts as one failure, not
         // two.
         s.put("x", KvValue::text(QStringLiteral("1")));
         s.putAll({{"a", KvValue::text(QStringLiteral("new"))}, {"b", KvValue::textUtf8(large)}});
         s.put("y", KvValue::text(QStringLiteral("2")));
       },
       {{"a", "old"}, {"b", "kept"}, {"x", "1"}, {"y", "2"}},
       1},
      {"a failed write of the same key twice in one batch",
       [&](KvStore& s) {
         // The batch passes through "mid" before the large value, but neither was stored on its
         // own, so undoing must end at "old".
         s.putAll({{"a", KvValue::text(QStringLiteral("mid"))}, {"a", KvValue::textUtf8(large)}});
       },
       {{"a", "old"}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    auto store = storetest::openStore(folder, QStringLiteral("fail"));
    store->putAll({{"a", KvValue::text(QStringLiteral("old"))}, {"b", KvValue::text(QStringLiteral("kept"))}});
    const qint64 sizeBefore = store->writerStats().fileEnd;
    // Attached before the limit is set, so that the first failure is counted as well.
    QSignalSpy failed(store.get(), &KvStore::writeFailed);
    bool flushed = true;
    {
      // The limit lasts only for this block. The flush is awaited inside it, so the queued appends
      // have all been tried before the file may grow again.
      FileSizeLimit limit(static_cast<rlim_t>(sizeBefore + 200));
      c.writes(*store);
      flushed = testutil::await(store->flush());
    }
    EXPECT_FALSE(flushed);
    // One signal per failed append, however many keys it carried.
    EXPECT_EQ(failed.count(), c.failures);
    for (const auto& [key, text] : c.expected) {
      if (text) {
        EXPECT_EQ(store->value(key).toText(), QString::fromUtf8(text)) << key;
      } else {
        EXPECT_FALSE(store->contains(key)) << key;
      }
    }
    // The file holds exactly what memory holds, and writing goes on normally.
    const auto inMemory = store->entries();
    EXPECT_TRUE(store->put("z", KvValue::integer(1)).ok());
    EXPECT_TRUE(store->waitForWrites());
    storetest::closeStore(store);
    store = storetest::openStore(folder, QStringLiteral("fail"));
    EXPECT_TRUE(store->repairReason().isEmpty()) << "a failed append leaves no partial frame behind";
    auto expected = inMemory;
    expected.insert("z", KvValue::integer(1));
    EXPECT_TRUE(store->entries() == expected);
  }
}

// A long session of failing writes keeps no record of each one: failures are remembered only for
// the flushes that wait over them, and those still get the right answer.
TEST(KvStoreTest, FailedWritesAreRememberedOnlyWhileAFlushWaitsOverThem) {
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("session"));
  store->put("a", KvValue::text(QStringLiteral("old")));
  // Puts "old" into the file before its end is read for the limit, so the value to fall back on is
  // a stored one.
  ASSERT_TRUE(store->waitForWrites());
  const QByteArray large(4096, 'L');
  QSignalSpy failed(store.get(), &KvStore::writeFailed);
  {
    FileSizeLimit limit(static_cast<rlim_t>(store->writerStats().fileEnd + 200));
    for (int i = 0; i < 300; ++i) store->put("a", KvValue::textUtf8(large));
    // Waits until all 300 have failed. No flush is pending at that point, so the count of
    // remembered failures must be 0.
    EXPECT_FALSE(store->waitForWrites());
    EXPECT_EQ(store->rememberedFailures(), 0) << "nobody waits: nothing to remember";

    // A flush that waits over failures still hears of them, however many settle meanwhile.
    for (int i = 0; i < 100; ++i) store->put("a", KvValue::textUtf8(large));
    // Started but not awaited, so it stays open over the 100 puts before it while the rounds below
    // settle 200 more failures.
    auto waiting = store->flush();
    for (int round = 0; round < 20; ++round) {
      for (int i = 0; i < 10; ++i) store->put("a", KvValue::textUtf8(large));
      EXPECT_FALSE(store->waitForWrites());
    }
    // The answer is still false after all those rounds, and once it has been given the record is
    // empty again.
    EXPECT_FALSE(testutil::await(std::move(waiting)));
    EXPECT_EQ(store->rememberedFailures(), 0);
  }
  // 300 in the first loop, 100 before the flush and 20 rounds of 10: each failed put is signalled,
  // although none is remembered.
  EXPECT_EQ(failed.count(), 600);
  // Lifting the limit does not reset this state; it takes the successful write of "b" to do so.
  EXPECT_TRUE(store->failing());
  store->put("b", KvValue::integer(1));
  EXPECT_TRUE(testutil::await(store->flush())) << "earlier failures do not taint a later flush";
  EXPECT_FALSE(store->failing());
  // After 600 failed overwrites the value is still the one stored before the first of them.
  EXPECT_EQ(store->value("a").toText(), QStringLiteral("old"));
}
