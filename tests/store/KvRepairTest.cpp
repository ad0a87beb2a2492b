// Opening a damaged store: parsing stops at the first unsound frame, the file is cut there and
// everything before it stays; an interrupted compaction is resolved by the files present.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QFile>
#include <QStringList>
#include <functional>

#include "StoreTestSupport.h"

using storetest::Folder;

namespace {

// Captures the engine's console messages while alive.
class MessageLog {
 public:
  // Clears lines kept from an earlier instance, so that each case sees only its own messages.
  MessageLog() {
    s_lines.clear();
    m_previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { s_lines.append(text); });
  }
  // Messages are swallowed, not passed on, while the log lives. Handing back the previous handler
  // means nested logs would have to end in reverse order.
  ~MessageLog() { qInstallMessageHandler(m_previous); }
  bool contains(const QString& text) const {
    return std::any_of(s_lines.begin(), s_lines.end(), [&](const QString& line) { return line.contains(text); });
  }

 private:
  // Static because the message handler is a plain function pointer: its lambda can capture nothing
  // and so cannot reach an instance.
  static inline QStringList s_lines;
  QtMessageHandler m_previous = nullptr;
};

// Recomputes the checksum over the frame without its last four bytes and stores it there, lowest
// byte first: 0x11223344 becomes 44 33 22 11. A case that damages a field calls this to get past
// the checksum, so that the check of the field itself is what stops the load.
void setCrc(QByteArray& file, const storetest::FrameSpan& span) {
  const quint32 crc =
      static_cast<quint32>(::crc32(0, reinterpret_cast<const Bytef*>(file.constData() + span.offset), span.length - 4));
  for (int i = 0; i < 4; ++i) file[span.offset + span.length - 4 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
}

// Three sound frames: "a", "b", "c" with text values.
QByteArray threeFrames(const Folder& folder) {
  // The store is closed before its file is read, so the returned bytes hold all three frames. The
  // file stays in the folder as "seed"; callers damage the copy and write it back under that name.
  auto store = storetest::openStore(folder, QStringLiteral("seed"));
  store->put("a", KvValue::text(QStringLiteral("first")));
  store->put("b", KvValue::text(QStringLiteral("second")));
  store->put("c", KvValue::text(QStringLiteral("third")));
  storetest::closeStore(store);
  return storetest::readFile(folder.data(QStringLiteral("seed")));
}

}  // namespace

TEST(KvRepair, DamagedFramesEndTheLoadAndAreCutOff) {
  struct Case {
    const char* name;
    // Damages the file; returns the offset where parsing must stop.
    std::function<qint64(QByteArray&, const QList<storetest::FrameSpan>&)> damage;
    // The keys expected after the repair, in the order in which keys() returns them.
    QStringList survivors;
    const char* reason;  // part of the recovery message, or null
  };
  const QList<Case> cases = {
      {"cut inside the last frame",
       [](QByteArray& f, const auto& s) {
         // Removes the four checksum bytes and the one before them, so the frame's length now runs
         // past the end of the file.
         f.chop(5);
         return s[2].offset;
       },
       {"a", "b"},
       nullptr},
      {"bad checksum followed by sound frames",
       [](QByteArray& f, const auto& s) {
         // The checksum is left as it was and no longer matches. "c" behind it is sound but is
         // lost too, since nothing after the first bad frame is loaded.
         f[s[1].offset + 12] = 'X';  // inside the value of "b"
         return s[1].offset;
       },
       {"a"},
       "Wrong checksum."},
      {"unknown key type with a matching checksum",
       [](QByteArray& f, const auto& s) {
         // Offset 4 is the key type, directly after the four length bytes.
         f[s[1].offset + 4] = 7;
         setCrc(f, s[1]);
         return s[1].offset;
       },
       {"a"},
       "Unsupported key type. Frame might be corrupted."},
      {"unknown value type with a matching checksum",
       [](QByteArray& f, const auto& s) {
         f[s[1].offset + 7] = 13;  // after length (4), key type, count and "b"
         // Without the new checksum this case would stop at "Wrong checksum." and never reach the
         // value type.
         setCrc(f, s[1]);
         return s[1].offset;
       },
       {"a"},
       "Value cannot be read"},
      {"length below the minimum",
       [](QByteArray& f, const auto& s) {
         // The length is stored lowest byte first, so 07 00 00 00 reads as 7. The checksum is
         // stale as well, but the expected reason shows that the length is judged first.
         f[s[1].offset] = 7;
         f[s[1].offset + 1] = f[s[1].offset + 2] = f[s[1].offset + 3] = 0;
         return s[1].offset;
       },
       {"a"},
       "does not fit"},
      {"length running past the end",
       [](QByteArray& f, const auto& s) {
         // Byte 3 is the highest of the length: 0x10 there adds 268435456, far more than this
         // small file holds.
         f[s[2].offset + 3] = 0x10;
         return s[2].offset;
       },
       {"a", "b"},
       "does not fit"},
      {"three stray bytes after the last frame",
       [](QByteArray& f, const auto&) {
         // Taken before the append, so the cut is expected at the old end. Three bytes are too few
         // for a four-byte length, and all three entries survive.
         const qint64 end = f.size();
         f.append("\x01\x02\x03", 3);
         return end;
       },
       {"a", "b", "c"},
       "Incomplete frame length."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    QByteArray file = threeFrames(folder);
    const auto spans = storetest::frameSpans(file);
    // Fatal, because the damage functions index spans 0 to 2 without checking.
    ASSERT_EQ(spans.size(), 3);
    // Changes the bytes in place, using spans measured while the file was still sound; a damaged
    // length would mislead the measurement.
    const qint64 stop = c.damage(file, spans);
    ASSERT_TRUE(storetest::writeFile(folder.data(QStringLiteral("seed")), file));

    MessageLog log;
    auto store = storetest::openStore(folder, QStringLiteral("seed"));
    ASSERT_TRUE(store);
    EXPECT_TRUE(log.contains(QStringLiteral("Recovering corrupted box.")));
    if (c.reason) {
      EXPECT_TRUE(store->repairReason().contains(QString::fromUtf8(c.reason))) << store->repairReason().toStdString();
    }
    QList<KvKey> expected;
    for (const QString& key : c.survivors) expected.append(key);
    EXPECT_EQ(store->keys(), expected);
    EXPECT_EQ(store->value("a").toText(), QStringLiteral("first"));
    // Everything before the stop offset is untouched by the damage, so the repaired file must
    // equal that prefix byte for byte.
    EXPECT_EQ(storetest::readFile(folder.data(QStringLiteral("seed"))), file.left(stop)) << "cut at the damaged frame";

    // Writing goes on from the cut; the next open finds a sound file.
    store->put("d", KvValue::text(QStringLiteral("after repair")));
    storetest::closeStore(store);
    store = storetest::openStore(folder, QStringLiteral("seed"));
    // An empty reason on the second open shows that the cut reached the disk and that "d" was
    // appended right at it, with no damaged bytes left between.
    EXPECT_TRUE(store->repairReason().isEmpty());
    EXPECT_EQ(store->value("d").toText(), QStringLiteral("after repair"));
    EXPECT_EQ(store->size(), c.survivors.size() + 1);
  }
}

TEST(KvRepair, DamagedLargeFrameIsDetected) {
  // Large values are read straight into their buffer with the checksum computed alongside; a
  // flipped byte in the middle must still end the load.
  Folder folder;
  auto store = storetest::openStore(folder, QStringLiteral("large"));
  store->put("small", KvValue::text(QStringLiteral("kept")));
  store->put("big", KvValue::textUtf8(QByteArray(24 << 20, 'z')));
  storetest::closeStore(store);
  QByteArray file = storetest::readFile(folder.data(QStringLiteral("large")));
  const auto spans = storetest::frameSpans(file);
  ASSERT_EQ(spans.size(), 2);

  store = storetest::openStore(folder, QStringLiteral("large"));
  // The undamaged file is read back first, so the later loss of "big" can only come from the
  // changed byte.
  EXPECT_EQ(store->value("big").rawBytes(), QByteArray(24 << 20, 'z'));
  storetest::closeStore(store);

  // The middle of a frame of about 24 MiB lies deep inside the run of 'z', far from the header and
  // the checksum; only the checksum can reveal the change.
  file[spans[1].offset + spans[1].length / 2 + 3] = 'y';
  ASSERT_TRUE(storetest::writeFile(folder.data(QStringLiteral("large")), file));
  store = storetest::openStore(folder, QStringLiteral("large"));
  EXPECT_EQ(store->keys(), QList<KvKey>{"small"});
  EXPECT_EQ(storetest::readFile(folder.data(QStringLiteral("large"))).size(), spans[1].offset);
}

TEST(KvRepair, CompactionFileBesideTheDataFileIsDropped) {
  Folder folder;
  const QByteArray data = threeFrames(folder);
  // The first frame is 21 bytes long: the value starts at 12, "first" takes 5 and the checksum 4.
  // Seventeen bytes therefore end inside it, like a compaction broken off early. Had this file
  // been preferred, the store would not have three entries.
  ASSERT_TRUE(storetest::writeFile(folder.compaction(QStringLiteral("seed")), data.left(17)));
  auto store = storetest::openStore(folder, QStringLiteral("seed"));
  EXPECT_EQ(store->size(), 3);
  EXPECT_FALSE(QFile::exists(folder.compaction(QStringLiteral("seed"))));
  EXPECT_EQ(storetest::readFile(folder.data(QStringLiteral("seed"))), data);
}

TEST(KvRepair, CompactionFileAloneBecomesTheDataFile) {
  Folder folder;
  const QByteArray data = threeFrames(folder);
  // Leaves the state of a compaction whose old data file is gone but whose new file has not yet
  // taken its name.
  ASSERT_TRUE(QFile::rename(folder.data(QStringLiteral("seed")), folder.compaction(QStringLiteral("seed"))));
  MessageLog log;
  auto store = storetest::openStore(folder, QStringLiteral("seed"));
  EXPECT_TRUE(log.contains(QStringLiteral("Restoring compacted file.")));
  EXPECT_EQ(store->value("c").toText(), QStringLiteral("third"));
  EXPECT_FALSE(QFile::exists(folder.compaction(QStringLiteral("seed"))));
  // The content must come through unchanged, under the data file's name.
  EXPECT_EQ(storetest::readFile(folder.data(QStringLiteral("seed"))), data);
}
