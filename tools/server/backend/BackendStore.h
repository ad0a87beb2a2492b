#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;

struct DeviceRecord {
  qint64 row = 0;
  QString deviceId;
  QString macAddress;
  QString deviceKey;
  bool parentSynced = false;
  bool hasDemo = false;  // the device was created while the server offered a demo playlist
};

struct PlaylistRecord {
  qint64 id = 0;
  QString name;
  QString url;
  bool isProtected = false;
};

// Devices, their playlists and PINs in one SQLite file. Every statement is prepared with bound
// values. The HTTP server calls it from several worker threads, so every operation holds one lock.
class BackendStore {
 public:
  static std::unique_ptr<BackendStore> open(const QString& path, QString* error = nullptr);
  ~BackendStore();
  BackendStore(const BackendStore&) = delete;
  BackendStore& operator=(const BackendStore&) = delete;

  // The device with this identifier; created at its first authentication with a random six-digit
  // key, a MAC-style address derived from its identifier, the demo flag and the given playlists.
  std::optional<DeviceRecord> findOrCreateDevice(const QString& deviceId, bool withDemo,
                                                 const std::vector<std::pair<QString, QString>>& starterPlaylists);
  std::optional<DeviceRecord> deviceById(const QString& deviceId);
  std::optional<DeviceRecord> deviceByMac(const QString& macAddress);
  // The device only when the key matches too (compared in constant time).
  std::optional<DeviceRecord> deviceByMacAndKey(const QString& macAddress, const QString& deviceKey);

  std::vector<PlaylistRecord> playlists(qint64 deviceRow);
  std::optional<PlaylistRecord> playlist(qint64 deviceRow, qint64 playlistId);
  std::optional<PlaylistRecord> addPlaylist(qint64 deviceRow, const QString& name, const QString& url,
                                            bool isProtected);
  bool updatePlaylist(qint64 deviceRow, qint64 playlistId, const QString& name, const QString& url, bool isProtected);
  bool deletePlaylist(qint64 deviceRow, qint64 playlistId);

  // Keeps a salted hash of the PIN (nothing reads it back) and marks the device synchronised.
  bool setPin(qint64 deviceRow, const QString& pin);
  // Whether `pin` is the stored PIN.
  bool pinMatches(qint64 deviceRow, const QString& pin);

  // MAC-style address of a device identifier under this store's secret: stable, unguessable
  // without the secret, locally administered.
  QString macFor(const QString& deviceId) const;

  // Why a playlist name and address cannot be stored, or nothing when they can.
  static std::optional<QString> validatePlaylist(const QString& name, const QString& url);
  static constexpr int kMaxNameLength = 200;
  static constexpr int kMaxUrlLength = 2048;

 private:
  explicit BackendStore(sqlite3* db);
  bool migrate(QString* error);
  std::optional<DeviceRecord> deviceWhere(const char* sql, const QString& value);
  std::optional<DeviceRecord> createDevice(const QString& deviceId, bool withDemo,
                                           const std::vector<std::pair<QString, QString>>& starterPlaylists);
  std::optional<PlaylistRecord> insertPlaylist(qint64 deviceRow, const QString& name, const QString& url,
                                               bool isProtected);

  sqlite3* m_db;
  QByteArray m_secret;
  std::recursive_mutex m_mutex;
};
