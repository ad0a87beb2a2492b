#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "shared/utils/ContentsType.h"

class KvStore;
class QObject;

// Everything the program remembers between runs goes through this service: the core store, shared
// by all playlists and opened at start-up, and the store of the selected playlist. Every value is
// text; lists are their items joined with ",".
class StorageRepository {
 public:
  StorageRepository();
  ~StorageRepository();

  // Name of the core store in the data folder.
  static QString coreStoreName();
  // "talv-" and the playlist id, keeping only letters, digits, "-" and "_" so that the name stays a
  // plain file name in the data folder.
  static QString setBoxName(const QString& playlistId);

  // Opens the core store in the data folder; false when it cannot be opened.
  QCoro::Task<bool> initCoreStorage();
  // Opens the selected playlist's store and makes it the per-playlist store; the previous one stays
  // open. On failure the previous selection is kept and false is returned. When calls overlap (a
  // quick switch from one playlist to another), the one requested last wins whatever order the
  // opens finish in: an earlier call that finishes after a later one was requested changes nothing
  // and returns false.
  QCoro::Task<bool> initDataStroage(const QString& playlistId);

  // Core store text, `defaultVal` when the key is missing (or its value is not text).
  QString getCoreData(const QString& key, const QString& defaultVal = QString()) const;
  // The writers answer whether the store took the value (false: the store is not open, or it
  // refused the value). A taken value that later fails to reach the disk is undone in the store
  // and reported through the write-failure handler.
  bool saveCoreData(const QString& key, const QString& value);

  // Per-playlist store text, the empty text when missing.
  QString getStringData(const QString& key) const;
  bool saveStringData(const QString& key, const QString& value);
  // The per-playlist value as text split at ","; a missing key gives one empty item.
  QStringList getListData(const QString& key) const;
  bool saveListData(const QString& key, const QStringList& list);

  // Keys of the per-type lists of the playlist store ("watched-movies", "favorite-episods",
  // "locked-channels", ...); empty for a type without such a list (locked lists have no episodes).
  static QString watchedKey(ContentsType type);
  static QString favoriteKey(ContentsType type);
  static QString lockedKey(ContentsType type);

  // Per-type lists of the playlist; the empty text and a missing key give the empty list, and a
  // type without such a list gives the empty list.
  QStringList getLockedCategories(ContentsType type) const;
  QStringList getWatchedContents(ContentsType type) const;
  QStringList getFavoriteContents(ContentsType type) const;

  // The catalogue cache: a per-playlist text value as UTF-8 bytes, without conversion or copy
  // (empty when missing), and its writer.
  QByteArray getRawData(const QString& key) const;
  void saveRawData(const QString& key, const QByteArray& utf8);

  // The per-playlist reads and the cache writer above, on a given playlist store instead of the
  // selected one: for work that belongs to the playlist it started for while another one may be
  // selected meanwhile (a catalogue load).
  QString getStringData(const std::shared_ptr<KvStore>& store, const QString& key) const;
  bool saveStringData(const std::shared_ptr<KvStore>& store, const QString& key, const QString& value);
  QStringList getWatchedContents(const std::shared_ptr<KvStore>& store, ContentsType type) const;
  QStringList getFavoriteContents(const std::shared_ptr<KvStore>& store, ContentsType type) const;
  QStringList getLockedCategories(const std::shared_ptr<KvStore>& store, ContentsType type) const;
  QByteArray getRawData(const std::shared_ptr<KvStore>& store, const QString& key) const;
  void saveRawData(const std::shared_ptr<KvStore>& store, const QString& key, const QByteArray& utf8);

  std::shared_ptr<KvStore> coreStore() const { return m_coreStore; }
  std::shared_ptr<KvStore> dataStore() const { return m_dataStore; }

  // Called when a value the stores had taken could not be written to disk (a full disk): once,
  // and again only after the stores have written successfully in between.
  void setWriteFailureHandler(std::function<void()> handler) { m_onWriteFailure = std::move(handler); }

 private:
  QStringList splitList(const std::shared_ptr<KvStore>& store, const QString& key) const;
  // Listens to the write failures of a store this service opened.
  void watch(const std::shared_ptr<KvStore>& store);

  std::shared_ptr<KvStore> m_coreStore;
  std::shared_ptr<KvStore> m_dataStore;
  // Counts initDataStroage requests; only the latest one may set m_dataStore.
  quint64 m_dataStoreRequest = 0;
  std::unique_ptr<QObject> m_listener;  // context of the store connections, gone with this service
  std::function<void()> m_onWriteFailure;
  bool m_failureReported = false;
};
