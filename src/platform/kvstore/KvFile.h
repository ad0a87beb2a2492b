#pragma once

#include <QString>
#include <QtGlobal>

// A native file handle for the store: positioned reads and writes, truncation, flushing to disk and
// a non-blocking exclusive lock. Used from one thread at a time (the loader, then the store's writer).
class KvFile {
 public:
  KvFile() = default;
  ~KvFile();
  KvFile(const KvFile&) = delete;
  KvFile& operator=(const KvFile&) = delete;

  // Opens for reading and writing; `create` makes a missing file, `truncate` empties an existing one.
  bool open(const QString& path, bool create, bool truncate = false);
  bool isOpen() const;
  void close();

  qint64 size() const;  // -1 on error
  // Reads up to `n` bytes at `offset`; fewer only at the end of the file; -1 on error.
  qint64 readAt(qint64 offset, char* dst, qint64 n);
  // Writes all `n` bytes at `offset` or fails.
  bool writeAt(qint64 offset, const char* src, qint64 n);
  bool truncate(qint64 size);
  bool sync();
  // Takes an exclusive lock without waiting. False with `*busy` set when another holder has it.
  bool tryLock(bool* busy);

  const QString& path() const { return m_path; }
  const QString& errorString() const { return m_error; }

 private:
  void setError(const QString& what);

  QString m_path;
  QString m_error;
#ifdef Q_OS_WIN
  void* m_handle = nullptr;
#else
  int m_fd = -1;
#endif
};

// Moves `from` over `to`, replacing it (atomically where the system allows). False with `error` set.
bool kvReplaceFile(const QString& from, const QString& to, QString* error);
// Flushes a folder's entries (a rename) to disk where the system needs it; true where it does not.
bool kvSyncFolder(const QString& folder);
