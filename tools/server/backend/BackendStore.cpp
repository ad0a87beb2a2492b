/*
 * Keeps devices, playlists and hashed PINs in one SQLite connection that the store owns from open
 * to destruction. Opening creates the tables on first use and loads a random secret, from which
 * device addresses are later derived. Public operations take the recursive mutex, run a
 * short-lived prepared statement and copy the result into plain records, so nothing returned
 * points into SQLite. Creating a device is the one multi-statement write and runs in a
 * transaction, so a device and its starter playlists appear together or not at all.
 */
#include "server/backend/BackendStore.h"

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QUrl>

#include "server/common/HttpUtil.h"

namespace {

// One prepared statement, finalised on scope exit. Values are only ever bound, never spliced in.
class Statement {
 public:
  // A failed prepare leaves m_ok false, which turns the later bind calls into no-ops and makes
  // step() report SQLITE_ERROR. Callers can therefore chain binds and check only the final result.
  Statement(sqlite3* db, const char* sql) { m_ok = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) == SQLITE_OK; }
  ~Statement() { sqlite3_finalize(m_stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because utf8 is destroyed
    // when this function returns, before the statement is stepped.
    if (m_ok)
      m_ok = sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) ==
             SQLITE_OK;
    return *this;
  }
  Statement& bind(int index, const QByteArray& blob) {
    if (m_ok)
      m_ok = sqlite3_bind_blob(m_stmt, index, blob.constData(), static_cast<int>(blob.size()), SQLITE_TRANSIENT) ==
             SQLITE_OK;
    return *this;
  }
  Statement& bind(int index, qint64 number) {
    if (m_ok) m_ok = sqlite3_bind_int64(m_stmt, index, number) == SQLITE_OK;
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step() { return m_ok ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
  // Meant for statements that yield no rows: a SELECT that finds something stops at SQLITE_ROW and
  // would count as a failure here.
  bool run() { return step() == SQLITE_DONE; }
  QString text(int column) const {
    // SQLite's column pointer lasts only until the statement is stepped again or finalised, so the
    // text is copied into a QString at once.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column)),
                             sqlite3_column_bytes(m_stmt, column));
  }
  QByteArray blob(int column) const {
    return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, column)),
                      sqlite3_column_bytes(m_stmt, column));
  }
  qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }

 private:
  sqlite3_stmt* m_stmt = nullptr;
  bool m_ok = false;
};

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The column order is a contract with readDevice, which reads by position. The trailing space lets
// deviceWhere append its WHERE clause directly.
constexpr const char* kDeviceColumns =
    "SELECT id, device_id, mac_address, device_key, parent_synced, has_demo FROM devices ";

DeviceRecord readDevice(const Statement& s) {
  return DeviceRecord{s.integer(0), s.text(1), s.text(2), s.text(3), s.integer(4) != 0, s.integer(5) != 0};
}

QByteArray randomBytes(int count) {
  QByteArray bytes(count, Qt::Uninitialized);
  // bounded(256) excludes its upper end, so the values run from 0 to 255 and cover a whole byte.
  for (int i = 0; i < count; ++i) bytes[i] = static_cast<char>(QRandomGenerator::system()->bounded(256));
  return bytes;
}

// setPin and pinMatches both go through this function. A change to the order, encoding or
// algorithm would make the hashes already stored stop matching their PINs.
QByteArray pinHash(const QByteArray& salt, const QString& pin) {
  return QCryptographicHash::hash(salt + pin.toUtf8(), QCryptographicHash::Sha256);
}

}  // namespace

BackendStore::BackendStore(sqlite3* db) : m_db(db) {}

BackendStore::~BackendStore() {
  sqlite3_close(m_db);
}

std::unique_ptr<BackendStore> BackendStore::open(const QString& path, QString* error) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  sqlite3* db = nullptr;
  const QByteArray file = QFile::encodeName(path);
  if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK) {
    // The message is read before the close, because it belongs to the handle. SQLite normally
    // hands out a handle even when opening fails, and that handle still has to be closed.
    if (error) *error = QStringLiteral("cannot open %1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_close(db);
    return nullptr;
  }
  // From here the store owns the handle, so the early return after a failed migrate closes it
  // through the destructor.
  std::unique_ptr<BackendStore> store(new BackendStore(db));
  // Waits up to 5000 ms for a lock held by another connection before a statement fails as busy.
  sqlite3_busy_timeout(db, 5000);
  if (!store->migrate(error)) return nullptr;
  return store;
}

bool BackendStore::migrate(QString* error) {
  // SQLite applies foreign_keys per connection, so it is set at each opening rather than once per
  // file; without it ON DELETE CASCADE has no effect. AUTOINCREMENT keeps the id of a deleted
  // playlist from being given to a later one.
  const bool ok = exec(m_db, "PRAGMA journal_mode=WAL;") && exec(m_db, "PRAGMA foreign_keys=ON;") &&
                  exec(m_db,
                       "CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY, value BLOB NOT NULL);"
                       "CREATE TABLE IF NOT EXISTS devices (id INTEGER PRIMARY KEY,"
                       "  device_id TEXT NOT NULL UNIQUE, mac_address TEXT NOT NULL UNIQUE,"
                       "  device_key TEXT NOT NULL, pin_salt BLOB, pin_hash BLOB,"
                       "  parent_synced INTEGER NOT NULL DEFAULT 0, has_demo INTEGER NOT NULL DEFAULT 0,"
                       "  created_at INTEGER NOT NULL);"
                       "CREATE TABLE IF NOT EXISTS playlists ("
                       "  id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       "  device INTEGER NOT NULL REFERENCES devices(id) ON DELETE CASCADE,"
                       "  name TEXT NOT NULL, url TEXT NOT NULL, is_protected INTEGER NOT NULL DEFAULT 0);"
                       "CREATE INDEX IF NOT EXISTS playlists_device ON playlists(device);");
  if (!ok) {
    if (error) *error = QStringLiteral("cannot set up the database: %1").arg(QString::fromUtf8(sqlite3_errmsg(m_db)));
    return false;
  }
  Statement read(m_db, "SELECT value FROM meta WHERE name = 'mac-secret'");
  if (read.step() == SQLITE_ROW) {
    m_secret = read.blob(0);
  } else {
    // The secret is made once per database and then reused, so macFor keeps giving the same
    // address after a restart. Were a stored secret merely unreadable, the primary key on name
    // would make this insert fail instead of replacing it.
    m_secret = randomBytes(32);
    if (!Statement(m_db, "INSERT INTO meta (name, value) VALUES ('mac-secret', ?1)").bind(1, m_secret).run()) {
      if (error) *error = QStringLiteral("cannot initialise the database");
      return false;
    }
  }
  return true;
}

// Takes the first six bytes of an HMAC-SHA256 over the identifier and writes them as upper-case
// hex pairs joined by colons, 17 characters in all. Upper case matters, because deviceByMac
// converts its input to upper case before comparing.
QString BackendStore::macFor(const QString& deviceId) const {
  QByteArray digest = QMessageAuthenticationCode::hash(deviceId.toUtf8(), m_secret, QCryptographicHash::Sha256).left(6);
  // Clears the two lowest bits and then sets the second: 0xFF becomes 0xFE, and 0x01 becomes 0x02.
  digest[0] = static_cast<char>((static_cast<unsigned char>(digest[0]) & 0xFC) | 0x02);  // local, unicast
  return QString::fromLatin1(digest.toHex(':')).toUpper();
}

// The sql argument is a fixed clause with a single ?1 placeholder, and the caller's value reaches
// it only through bind. No match and a database error both come back as nullopt.
std::optional<DeviceRecord> BackendStore::deviceWhere(const char* sql, const QString& value) {
  std::lock_guard lock(m_mutex);
  Statement s(m_db, (std::string(kDeviceColumns) + sql).c_str());
  s.bind(1, value);
  if (s.step() != SQLITE_ROW) return std::nullopt;
  return readDevice(s);
}

std::optional<DeviceRecord> BackendStore::deviceById(const QString& deviceId) {
  return deviceWhere("WHERE device_id = ?1", deviceId);
}

std::optional<DeviceRecord> BackendStore::deviceByMac(const QString& macAddress) {
  // Accepts an address typed with surrounding blanks or in lower case, since stored addresses are
  // upper case.
  return deviceWhere("WHERE mac_address = ?1", macAddress.trimmed().toUpper());
}

std::optional<DeviceRecord> BackendStore::deviceByMacAndKey(const QString& macAddress, const QString& deviceKey) {
  auto device = deviceByMac(macAddress);
  if (!device) return std::nullopt;
  if (!serverutil::constantTimeEquals(device->deviceKey.toStdString(), deviceKey.trimmed().toStdString())) {
    return std::nullopt;
  }
  return device;
}

std::optional<DeviceRecord> BackendStore::findOrCreateDevice(
    const QString& deviceId, bool withDemo, const std::vector<std::pair<QString, QString>>& starterPlaylists) {
  // Held over both the lookup and the insert, so two first authentications of one device in
  // parallel cannot both find it absent. deviceById locks again on the same thread, which is why
  // the mutex is recursive.
  std::lock_guard lock(m_mutex);
  if (auto existing = deviceById(deviceId)) return existing;
  return createDevice(deviceId, withDemo, starterPlaylists);
}

std::optional<DeviceRecord> BackendStore::createDevice(
    const QString& deviceId, bool withDemo, const std::vector<std::pair<QString, QString>>& starterPlaylists) {
  // Draws from 0 to 999999 and pads with zeros to six digits, so 42 becomes "000042". The key is
  // text throughout, otherwise the leading zeros would be lost.
  const QString key = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
  // IMMEDIATE takes the write lock at the start, so contention with another connection shows up
  // here, before anything has been written.
  if (!exec(m_db, "BEGIN IMMEDIATE")) return std::nullopt;
  Statement insert(m_db,
                   "INSERT INTO devices (device_id, mac_address, device_key, has_demo, created_at) "
                   "VALUES (?1, ?2, ?3, ?4, ?5)");
  insert.bind(1, deviceId).bind(2, macFor(deviceId)).bind(3, key).bind(4, qint64(withDemo ? 1 : 0));
  insert.bind(5, QDateTime::currentSecsSinceEpoch());
  bool ok = insert.run();
  // Must be read before the loop, because inserting a playlist changes the connection's last row
  // id.
  const qint64 row = sqlite3_last_insert_rowid(m_db);
  for (const auto& [name, url] : starterPlaylists) {
    // After the first failure the remaining playlists are skipped and the whole transaction,
    // device included, is rolled back below.
    if (ok) ok = insertPlaylist(row, name, url, false).has_value();
  }
  if (!ok || !exec(m_db, "COMMIT")) {
    exec(m_db, "ROLLBACK");
    return std::nullopt;
  }
  return deviceById(deviceId);
}

std::vector<PlaylistRecord> BackendStore::playlists(qint64 deviceRow) {
  std::lock_guard lock(m_mutex);
  // Ids grow with each insert, so ordering by id lists the playlists in the order they were added.
  Statement s(m_db, "SELECT id, name, url, is_protected FROM playlists WHERE device = ?1 ORDER BY id");
  s.bind(1, deviceRow);
  std::vector<PlaylistRecord> list;
  while (s.step() == SQLITE_ROW) list.push_back({s.integer(0), s.text(1), s.text(2), s.integer(3) != 0});
  return list;
}

std::optional<PlaylistRecord> BackendStore::playlist(qint64 deviceRow, qint64 playlistId) {
  std::lock_guard lock(m_mutex);
  // The device is part of the condition, so an id that belongs to another device is reported as
  // not found.
  Statement s(m_db, "SELECT id, name, url, is_protected FROM playlists WHERE device = ?1 AND id = ?2");
  s.bind(1, deviceRow).bind(2, playlistId);
  if (s.step() != SQLITE_ROW) return std::nullopt;
  return PlaylistRecord{s.integer(0), s.text(1), s.text(2), s.integer(3) != 0};
}

std::optional<PlaylistRecord> BackendStore::insertPlaylist(qint64 deviceRow, const QString& name, const QString& url,
                                                           bool isProtected) {
  // Takes no lock itself: addPlaylist and createDevice already hold it. The row id read afterwards
  // is right only because no other thread can insert on this connection in between.
  Statement s(m_db, "INSERT INTO playlists (device, name, url, is_protected) VALUES (?1, ?2, ?3, ?4)");
  s.bind(1, deviceRow).bind(2, name).bind(3, url).bind(4, qint64(isProtected ? 1 : 0));
  if (!s.run()) return std::nullopt;
  return PlaylistRecord{sqlite3_last_insert_rowid(m_db), name, url, isProtected};
}

std::optional<PlaylistRecord> BackendStore::addPlaylist(qint64 deviceRow, const QString& name, const QString& url,
                                                        bool isProtected) {
  std::lock_guard lock(m_mutex);
  return insertPlaylist(deviceRow, name, url, isProtected);
}

bool BackendStore::updatePlaylist(qint64 deviceRow, qint64 playlistId, const QString& name, const QString& url,
                                  bool isProtected) {
  std::lock_guard lock(m_mutex);
  Statement s(m_db, "UPDATE playlists SET name = ?1, url = ?2, is_protected = ?3 WHERE device = ?4 AND id = ?5");
  s.bind(1, name).bind(2, url).bind(3, qint64(isProtected ? 1 : 0)).bind(4, deviceRow).bind(5, playlistId);
  // An UPDATE that matches no row still succeeds in SQLite, so the change count tells a missing
  // playlist from a saved one. A matched row counts even when its values stay the same.
  return s.run() && sqlite3_changes(m_db) == 1;
}

bool BackendStore::deletePlaylist(qint64 deviceRow, qint64 playlistId) {
  std::lock_guard lock(m_mutex);
  Statement s(m_db, "DELETE FROM playlists WHERE device = ?1 AND id = ?2");
  s.bind(1, deviceRow).bind(2, playlistId);
  return s.run() && sqlite3_changes(m_db) == 1;
}

bool BackendStore::setPin(qint64 deviceRow, const QString& pin) {
  std::lock_guard lock(m_mutex);
  // A fresh salt for each change means the same PIN stored twice gives different hashes. Salt,
  // hash and parent_synced change in one statement, so they cannot get out of step.
  const QByteArray salt = randomBytes(16);
  Statement s(m_db, "UPDATE devices SET pin_salt = ?1, pin_hash = ?2, parent_synced = 1 WHERE id = ?3");
  s.bind(1, salt).bind(2, pinHash(salt, pin)).bind(3, deviceRow);
  return s.run() && sqlite3_changes(m_db) == 1;
}

bool BackendStore::pinMatches(qint64 deviceRow, const QString& pin) {
  std::lock_guard lock(m_mutex);
  // A device without a PIN yields no row, so it matches no PIN, not even an empty one.
  Statement s(m_db, "SELECT pin_salt, pin_hash FROM devices WHERE id = ?1 AND pin_hash IS NOT NULL");
  s.bind(1, deviceRow);
  if (s.step() != SQLITE_ROW) return false;
  return serverutil::constantTimeEquals(pinHash(s.blob(0), pin).toStdString(), s.blob(1).toStdString());
}

std::optional<QString> BackendStore::validatePlaylist(const QString& name, const QString& url) {
  if (name.trimmed().isEmpty()) return QStringLiteral("The playlist needs a name.");
  if (name.size() > kMaxNameLength) return QStringLiteral("The name is longer than %1 characters.").arg(kMaxNameLength);
  if (url.trimmed().isEmpty()) return QStringLiteral("The playlist needs an address.");
  if (url.size() > kMaxUrlLength) return QStringLiteral("The address is longer than %1 characters.").arg(kMaxUrlLength);
  const QUrl parsed(url.trimmed());
  const QString scheme = parsed.scheme().toLower();
  if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
      parsed.host().isEmpty()) {
    return QStringLiteral("The address must be an http:// or https:// address with a host.");
  }
  return std::nullopt;
}
