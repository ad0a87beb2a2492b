/*
 * Implements positioned file access twice, once on Win32 handles and once on POSIX descriptors,
 * with the same results for the caller. Reads and writes carry their own offset and loop until the
 * request is met, so the system's file position does not matter. A failing operation stores its
 * text through setError(), which reads the system's last error and therefore has to run before
 * another system call. Replacing a file durably takes two steps: kvReplaceFile(), then
 * kvSyncFolder() on its folder.
 */
#include "platform/kvstore/KvFile.h"

#include <QFile>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Closing the handle also gives up a lock taken with tryLock(), so the lock lasts as long as the
// object keeps its file open.
KvFile::~KvFile() {
  close();
}

void KvFile::setError(const QString& what) {
#ifdef Q_OS_WIN
  m_error = QStringLiteral("%1 %2: error %3").arg(what, m_path).arg(GetLastError());
#else
  // All three parts are filled in by one arg() call, so a "%1" inside the path stays as it is.
  m_error = QStringLiteral("%1 %2: %3").arg(what, m_path, QString::fromLocal8Bit(strerror(errno)));
#endif
}

#ifdef Q_OS_WIN

bool KvFile::open(const QString& path, bool create, bool truncate) {
  close();
  m_path = path;
  // Without `create` a missing file is an error in both cases; with it, `truncate` decides whether
  // existing content is dropped or kept.
  const DWORD disposition =
      truncate ? (create ? CREATE_ALWAYS : TRUNCATE_EXISTING) : (create ? OPEN_ALWAYS : OPEN_EXISTING);
  // Sharing is wide open, deletion included, so that the file can be renamed or replaced while it
  // is open. Exclusive use comes from tryLock(), not from the share mode.
  HANDLE h = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    setError(QStringLiteral("cannot open"));
    return false;
  }
  // Assigned only after the check, because INVALID_HANDLE_VALUE is not null and isOpen() takes
  // null to mean closed.
  m_handle = h;
  return true;
}

bool KvFile::isOpen() const {
  return m_handle != nullptr;
}

void KvFile::close() {
  if (m_handle) CloseHandle(static_cast<HANDLE>(m_handle));
  m_handle = nullptr;
}

qint64 KvFile::size() const {
  LARGE_INTEGER size;
  if (!m_handle || !GetFileSizeEx(static_cast<HANDLE>(m_handle), &size)) return -1;
  return size.QuadPart;
}

qint64 KvFile::readAt(qint64 offset, char* dst, qint64 n) {
  qint64 done = 0;
  while (done < n) {
    OVERLAPPED ov = {};
    const qint64 at = offset + done;
    // The 64-bit position is split into two halves: 5 GiB is 0x140000000, so OffsetHigh is 1 and
    // Offset is 0x40000000.
    ov.Offset = static_cast<DWORD>(at & 0xFFFFFFFF);
    ov.OffsetHigh = static_cast<DWORD>(at >> 32);
    // ReadFile counts in 32 bits, so a request is cut into pieces of at most 1 GiB; 2.5 GiB takes
    // at least three calls.
    const DWORD chunk = static_cast<DWORD>(qMin<qint64>(n - done, 1 << 30));
    DWORD got = 0;
    if (!ReadFile(static_cast<HANDLE>(m_handle), dst + done, chunk, &got, &ov)) {
      // A positioned read that starts at or past the end reports this code. It is the normal end
      // of the data, so the bytes read so far are returned.
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      setError(QStringLiteral("cannot read"));
      return -1;
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

bool KvFile::writeAt(qint64 offset, const char* src, qint64 n) {
  qint64 done = 0;
  while (done < n) {
    OVERLAPPED ov = {};
    const qint64 at = offset + done;
    ov.Offset = static_cast<DWORD>(at & 0xFFFFFFFF);
    ov.OffsetHigh = static_cast<DWORD>(at >> 32);
    const DWORD chunk = static_cast<DWORD>(qMin<qint64>(n - done, 1 << 30));
    DWORD put = 0;
    // A write of zero bytes counts as a failure, or the loop would never end. Pieces written
    // before a failure stay in the file.
    if (!WriteFile(static_cast<HANDLE>(m_handle), src + done, chunk, &put, &ov) || put == 0) {
      setError(QStringLiteral("cannot write"));
      return false;
    }
    done += put;
  }
  return true;
}

bool KvFile::truncate(qint64 size) {
  LARGE_INTEGER at;
  at.QuadPart = size;
  // SetEndOfFile() cuts at the file pointer, so the pointer is moved first. Reads and writes are
  // not disturbed, as they pass their own offsets.
  if (!SetFilePointerEx(static_cast<HANDLE>(m_handle), at, nullptr, FILE_BEGIN) ||
      !SetEndOfFile(static_cast<HANDLE>(m_handle))) {
    setError(QStringLiteral("cannot truncate"));
    return false;
  }
  return true;
}

bool KvFile::sync() {
  if (!FlushFileBuffers(static_cast<HANDLE>(m_handle))) {
    setError(QStringLiteral("cannot flush"));
    return false;
  }
  return true;
}

bool KvFile::tryLock(bool* busy) {
  if (busy) *busy = false;
  OVERLAPPED ov = {};
  // The range covers the largest possible file, so any two holders overlap even when the lock file
  // is empty.
  if (LockFileEx(static_cast<HANDLE>(m_handle), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                 MAXDWORD, &ov)) {
    return true;
  }
  const DWORD code = GetLastError();
  // False with `*busy` unset means that locking itself failed, not that somebody else holds the
  // file.
  if (busy) *busy = code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING;
  setError(QStringLiteral("cannot lock"));
  return false;
}

bool kvReplaceFile(const QString& from, const QString& to, QString* error) {
  // Without the replace flag the move would fail whenever `to` exists.
  if (MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()), reinterpret_cast<const wchar_t*>(to.utf16()),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  if (error) *error = QStringLiteral("cannot move %1 over %2: error %3").arg(from, to).arg(GetLastError());
  return false;
}

bool kvSyncFolder(const QString&) {
  return true;
}  // MOVEFILE_WRITE_THROUGH already flushed the move

#else  // POSIX

bool KvFile::open(const QString& path, bool create, bool truncate) {
  close();
  m_path = path;
  // O_CLOEXEC keeps a program started by this process from inheriting the descriptor and, with it,
  // a lock that would outlive close() here.
  int flags = O_RDWR | O_CLOEXEC;
  if (create) flags |= O_CREAT;
  if (truncate) flags |= O_TRUNC;
  const QByteArray native = QFile::encodeName(path);
  do {
    m_fd = ::open(native.constData(), flags, 0644);
  } while (m_fd < 0 && errno == EINTR);
  if (m_fd < 0) {
    setError(QStringLiteral("cannot open"));
    return false;
  }
  return true;
}

bool KvFile::isOpen() const {
  return m_fd >= 0;
}

void KvFile::close() {
  if (m_fd >= 0) ::close(m_fd);
  // Resetting the number makes a second close() harmless; the system may by then have given the
  // same number to another file.
  m_fd = -1;
}

qint64 KvFile::size() const {
  struct stat st;
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return -1;
  return st.st_size;
}

qint64 KvFile::readAt(qint64 offset, char* dst, qint64 n) {
  qint64 done = 0;
  while (done < n) {
    const ssize_t got = ::pread(m_fd, dst + done, static_cast<size_t>(qMin<qint64>(n - done, 1 << 30)),
                                static_cast<off_t>(offset + done));
    if (got < 0) {
      // A signal arrived before any byte was transferred, so the same piece is tried again.
      if (errno == EINTR) continue;
      setError(QStringLiteral("cannot read"));
      return -1;
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

bool KvFile::writeAt(qint64 offset, const char* src, qint64 n) {
  qint64 done = 0;
  while (done < n) {
    const ssize_t put = ::pwrite(m_fd, src + done, static_cast<size_t>(qMin<qint64>(n - done, 1 << 30)),
                                 static_cast<off_t>(offset + done));
    if (put < 0) {
      if (errno == EINTR) continue;
      setError(QStringLiteral("cannot write"));
      return false;
    }
    if (put == 0) {
      // A result of zero sets no errno, so one is supplied for setError() to describe.
      errno = EIO;
      setError(QStringLiteral("cannot write"));
      return false;
    }
    done += put;
  }
  return true;
}

bool KvFile::truncate(qint64 size) {
  int rc;
  do {
    rc = ::ftruncate(m_fd, static_cast<off_t>(size));
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    setError(QStringLiteral("cannot truncate"));
    return false;
  }
  return true;
}

bool KvFile::sync() {
  if (::fsync(m_fd) != 0) {
    setError(QStringLiteral("cannot flush"));
    return false;
  }
  return true;
}

bool KvFile::tryLock(bool* busy) {
  if (busy) *busy = false;
  // flock belongs to the open file description: a second open of the same lock file conflicts
  // even inside this process, unlike fcntl record locks, which a process never sees against itself.
  int rc;
  do {
    rc = ::flock(m_fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return true;
  // Read before setError(), while errno still holds the result of flock().
  if (busy) *busy = errno == EWOULDBLOCK;
  setError(QStringLiteral("cannot lock"));
  return false;
}

bool kvReplaceFile(const QString& from, const QString& to, QString* error) {
  // rename() swaps the name in one step, so another process sees either the old file or the new
  // one. Both paths must be on the same file system.
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
  if (error) {
    *error = QStringLiteral("cannot move %1 over %2: %3").arg(from, to, QString::fromLocal8Bit(strerror(errno)));
  }
  return false;
}

bool kvSyncFolder(const QString& folder) {
  // The new name is stored in the folder, so syncing the file alone does not make a rename survive
  // a power loss.
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Kept before the descriptor is closed, so that the answer is that of fsync().
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

#endif
