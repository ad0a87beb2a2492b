/*
 * Reads a data file from start to end and replays its frames into the values, slots and counters
 * of a KvLoadResult. load() takes the lock, settles a leftover compaction file and then walks the
 * frames: small ones are parsed from the window buffer, large ones go through readLargeFrame(),
 * and apply() records both. The first frame that does not parse ends the walk and the file is cut
 * there. A failure goes through fail(), which closes the files and empties the result.
 */
#include "platform/kvstore/KvLoader.h"

#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/kvstore/KvCodec.h"

Q_LOGGING_CATEGORY(lcKvLoad, "norvane.kvstore")

namespace {

constexpr qint64 kReadChunk = 4 << 20;

// Reads `n` bytes at `offset` into `dst` and returns their CRC-32 continued from `seed`. For large
// reads a helper thread checksums the chunks already read while the next ones arrive; the reading
// thread joins in from the other end once its reads are done, and the chunk checksums are combined.
std::optional<quint32> readWithCrc(KvFile& file, qint64 offset, char* dst, qint64 n, quint32 seed) {
  // Below 16 MiB one read and one checksum are enough. A short read counts as a failure, since the
  // caller has checked that the bytes lie within the file.
  if (n < 4 * kReadChunk) {
    if (file.readAt(offset, dst, n) != n) return std::nullopt;
    return kvcodec::crc32(dst, n, seed);
  }
  // Rounded up: 18 MiB gives five chunks, the last one of 2 MiB.
  const qint64 chunks = (n + kReadChunk - 1) / kReadChunk;
  const auto chunkSize = [&](qint64 i) { return qMin(kReadChunk, n - i * kReadChunk); };
  std::vector<uLong> crcs(static_cast<size_t>(chunks));
  std::mutex mutex;
  std::condition_variable arrived;
  // Chunks before `front` are claimed by the helper and those from `back` on by the reading
  // thread; the first `ready` chunks are in memory. These counters and `failed` change only under
  // the mutex, and the work is shared out once front meets back.
  qint64 ready = 0, front = 0, back = chunks;
  bool failed = false;

  std::thread helper([&] {
    for (;;) {
      qint64 i;
      {
        std::unique_lock lock(mutex);
        // Wakes for a chunk that has been read but not claimed, or for a reason to quit.
        arrived.wait(lock, [&] { return failed || front >= back || ready > front; });
        if (failed || front >= back) return;
        i = front++;
      }
      // Runs outside the mutex so that reading goes on meanwhile. Having claimed index i, this
      // thread is the only one to write crcs[i].
      crcs[static_cast<size_t>(i)] = kvcodec::crc32(dst + i * kReadChunk, chunkSize(i));
    }
  });
  for (qint64 i = 0; i < chunks; ++i) {
    const bool ok = file.readAt(offset + i * kReadChunk, dst + i * kReadChunk, chunkSize(i)) == chunkSize(i);
    std::lock_guard lock(mutex);
    if (!ok)
      failed = true;
    else
      ++ready;
    arrived.notify_one();
    if (failed) break;
  }
  // Unless a read failed, every chunk is in memory by now, so taking them from the back needs no
  // look at `ready`.
  for (;;) {
    qint64 i;
    {
      std::lock_guard lock(mutex);
      if (failed || front >= back) break;
      i = --back;
    }
    crcs[static_cast<size_t>(i)] = kvcodec::crc32(dst + i * kReadChunk, chunkSize(i));
  }
  {
    std::lock_guard lock(mutex);
    arrived.notify_all();
  }
  // The helper works on locals of this function, so it must have ended before any return. After
  // the join its results can be read without the mutex.
  helper.join();
  if (failed) return std::nullopt;
  // Each chunk was checksummed from zero, so the results are joined in file order, each with its
  // chunk's length. Starting from `seed` gives the same value as one pass over all the bytes.
  uLong crc = seed;
  for (qint64 i = 0; i < chunks; ++i) crc = crc32_combine(crc, crcs[static_cast<size_t>(i)], chunkSize(i));
  return static_cast<quint32>(crc);
}

// Sequential reading of the data file through a window buffer.
class Window {
 public:
  Window(KvFile& file, qint64 fileSize) : m_file(file), m_size(fileSize) {}

  // Pointer to bytes [offset, offset + n) or null on a read error; n must not exceed the file.
  const char* at(qint64 offset, qint64 n) {
    // A hit needs the whole range in the buffer. Otherwise the window restarts at `offset` and
    // reads a full chunk or more, unless the file ends sooner. A refill overwrites the buffer and
    // may move it, so pointers returned earlier no longer hold.
    if (offset >= m_start && offset + n <= m_start + m_filled) return m_buffer.constData() + (offset - m_start);
    const qint64 want = qMin(qMax(n, kReadChunk), m_size - offset);
    if (m_buffer.size() < want) m_buffer.resize(want);
    const qint64 got = m_file.readAt(offset, m_buffer.data(), want);
    if (got < n) return nullptr;
    m_start = offset;
    m_filled = got;
    return m_buffer.constData();
  }

 private:
  KvFile& m_file;
  qint64 m_size;
  QByteArray m_buffer;
  qint64 m_start = 0;
  qint64 m_filled = 0;
};

// Later frames win. Two writes and then a deletion of one key leave no value and raise
// `superseded` by 2; the deletion frame itself is not counted. An integer key in a deletion frame
// also raises highestIntKey, which never goes down.
void apply(KvLoadResult& r, kvcodec::Frame&& frame, KvSlot slot) {
  if (frame.key.isInteger() && (!r.highestIntKey || frame.key.integerValue() > *r.highestIntKey)) {
    r.highestIntKey = frame.key.integerValue();
  }
  if (frame.value) {
    auto it = r.values.find(frame.key);
    if (it != r.values.end()) {
      *it = std::move(*frame.value);
      ++r.superseded;
    } else {
      r.values.insert(frame.key, std::move(*frame.value));
    }
    r.layout.insert(frame.key, slot);
  } else {
    if (r.values.remove(frame.key) > 0) ++r.superseded;
    r.layout.remove(frame.key);
  }
}

// `stop` marks a bad frame, and the file is cut in front of it; `ioError` fails the whole load
// without cutting anything.
enum class Step { applied, stop, ioError };

// A frame of at least kKvLargeFrame bytes. A text or byte-list value goes straight into its own
// buffer; anything else is read whole and parsed like a small frame.
Step readLargeFrame(KvLoadResult& r, Window& window, qint64 offset, quint32 length, QString* reason) {
  // Head: length, key (at most 1 + 1 + 255 bytes), value type and byte count.
  constexpr qint64 kHeadMax = 4 + 257 + 5;
  const char* head = window.at(offset, kHeadMax);
  if (!head) return Step::ioError;
  kvcodec::Frame frame;
  const qint64 keyBytes = kvcodec::parseKey(head + 4, kHeadMax - 4, frame.key);
  if (keyBytes > 0) {
    const qint64 valueAt = 4 + keyBytes;
    const quint8 type = static_cast<quint8>(head[valueAt]);
    const bool blob = type == static_cast<quint8>(KvType::text) || type == static_cast<quint8>(KvType::bytes);
    const qint64 count = kvcodec::readU32(head + valueAt + 1);
    const qint64 payloadAt = valueAt + 5;
    // The byte count must match the frame length exactly: 1000 bytes starting at 20 need a length
    // of 1024, checksum included. Anything else takes the general path below, where parseFrame()
    // gives the verdict.
    if (blob && payloadAt + count + 4 == length) {
      QByteArray payload;
      payload.resize(count);
      // Computed before the tail is fetched, as that may refill the window and leave `head`
      // dangling. It covers the length, key, type and count, so the payload's checksum continues
      // from it.
      const quint32 seed = kvcodec::crc32(head, payloadAt);
      const auto crc = readWithCrc(*r.data, offset + payloadAt, payload.data(), count, seed);
      const char* tail = window.at(offset + length - 4, 4);
      if (!crc || !tail) return Step::ioError;
      if (*crc != kvcodec::readU32(tail)) {
        *reason = kvcodec::describe(kvcodec::ParseStatus::badChecksum);
        return Step::stop;
      }
      frame.value = type == static_cast<quint8>(KvType::text) ? KvValue::textUtf8(payload) : KvValue::bytes(payload);
      apply(r, std::move(frame), KvSlot{offset, length});
      return Step::applied;
    }
  }
  QByteArray whole;
  whole.resize(length);
  if (r.data->readAt(offset, whole.data(), length) != length) return Step::ioError;
  kvcodec::Frame parsed;
  const auto status = kvcodec::parseFrame(whole.constData(), length, parsed);
  if (status != kvcodec::ParseStatus::ok) {
    *reason = kvcodec::describe(status);
    return Step::stop;
  }
  apply(r, std::move(parsed), KvSlot{offset, length});
  return Step::applied;
}

bool fail(KvLoadResult& r, KvOpenError error, const QString& message) {
  // The message is copied before the files are closed, because callers pass a reference to the
  // error text held inside r.data or r.lock. The data file is closed first, so it is never open
  // here without the lock.
  r.error = error;
  r.message = message;
  r.data.reset();
  r.lock.reset();
  r.values.clear();
  r.layout.clear();
  return false;
}

bool load(KvLoadResult& r) {
  const KvPaths& p = r.paths;
  if (!QDir().mkpath(p.folder)) return fail(r, KvOpenError::noFolder, QStringLiteral("cannot create %1").arg(p.folder));

  // The lock comes first, so that an open that is going to fail cannot touch the files of the
  // process that holds the store (its compaction file in particular).
  r.lock = std::make_unique<KvFile>();
  if (!r.lock->open(p.lock, true)) return fail(r, KvOpenError::io, r.lock->errorString());
  bool busy = false;
  if (!r.lock->tryLock(&busy)) {
    return fail(r, busy ? KvOpenError::locked : KvOpenError::io,
                busy ? QStringLiteral("The box \"%1\" is already open in another process.").arg(p.name)
                     : r.lock->errorString());
  }

  // A data file that is in place outranks a leftover compaction file, which is removed. Only when
  // the data file is missing does the compaction file take its place.
  if (QFile::exists(p.data)) {
    if (QFile::exists(p.compaction) && !QFile::remove(p.compaction)) {
      return fail(r, KvOpenError::io, QStringLiteral("cannot remove %1").arg(p.compaction));
    }
  } else if (QFile::exists(p.compaction)) {
    qCWarning(lcKvLoad).noquote() << p.name << "Restoring compacted file.";
    QString error;
    if (!kvReplaceFile(p.compaction, p.data, &error)) return fail(r, KvOpenError::io, error);
    r.restoredCompaction = true;
  }
  r.data = std::make_unique<KvFile>();
  // Creates a missing file. Its size is then 0, the loop below does not run and the store starts
  // empty.
  if (!r.data->open(p.data, true)) return fail(r, KvOpenError::io, r.data->errorString());
  const qint64 size = r.data->size();
  if (size < 0) return fail(r, KvOpenError::io, r.data->errorString());

  Window window(*r.data, size);
  qint64 offset = 0;
  while (offset < size) {
    if (size - offset < 4) {
      r.repairReason = QStringLiteral("Incomplete frame length.");
      break;
    }
    const char* lengthField = window.at(offset, 4);
    if (!lengthField) return fail(r, KvOpenError::io, r.data->errorString());
    const quint32 length = kvcodec::readU32(lengthField);
    // The lower bound also keeps the loop moving, since a length of 0 would leave `offset` where
    // it is. In a file of 100 bytes with good frames of 40 and 30, a length of 50 at offset 70
    // exceeds the 30 bytes left, so the file is cut to 70.
    if (length < kvcodec::kMinFrameLength || length > size - offset) {
      r.repairReason = QStringLiteral("Frame length %1 does not fit.").arg(length);
      break;
    }
    if (length >= kKvLargeFrame) {
      const Step step = readLargeFrame(r, window, offset, length, &r.repairReason);
      if (step == Step::ioError) return fail(r, KvOpenError::io, r.data->errorString());
      if (step == Step::stop) break;
    } else {
      const char* bytes = window.at(offset, length);
      if (!bytes) return fail(r, KvOpenError::io, r.data->errorString());
      kvcodec::Frame frame;
      const auto status = kvcodec::parseFrame(bytes, length, frame);
      if (status != kvcodec::ParseStatus::ok) {
        r.repairReason = kvcodec::describe(status);
        break;
      }
      apply(r, std::move(frame), KvSlot{offset, length});
    }
    offset += length;
  }
  // The end of the last good frame, which is also the file size once the tail has been cut.
  r.end = offset;
  if (offset < size) {
    qCWarning(lcKvLoad).noquote() << p.name << "Recovering corrupted box." << r.repairReason
                                  << QStringLiteral("Truncated at byte %1 of %2.").arg(offset).arg(size);
    if (!r.data->truncate(offset)) return fail(r, KvOpenError::io, r.data->errorString());
  } else {
    r.repairReason.clear();
  }
  return true;
}

}  // namespace

// An absolute, cleaned folder and a lower-cased name bring different spellings to one path:
// "Notes" in "/a/b/../c" gives "/a/c/notes.nvbox". The engine uses the data path as its key, so
// this decides which requests mean the same store.
KvPaths kvPaths(const QString& folder, const QString& name) {
  KvPaths p;
  p.folder = QDir::cleanPath(QDir(folder).absolutePath());
  p.name = name.toLower();
  const QDir dir(p.folder);
  p.data = dir.filePath(p.name + QStringLiteral(".nvbox"));
  p.compaction = dir.filePath(p.name + QStringLiteral(".nvboxc"));
  p.lock = dir.filePath(p.name + QStringLiteral(".lock"));
  return p;
}

std::shared_ptr<KvLoadResult> kvLoad(const QString& folder, const QString& name) {
  auto result = std::make_shared<KvLoadResult>();
  result->paths = kvPaths(folder, name);
  // The returned flag is not needed, as a failure is already recorded in the result's `error` and
  // `message`.
  load(*result);
  return result;
}
