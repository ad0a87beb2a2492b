#pragma once

#include <QAbstractNetworkCache>
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QNetworkCacheMetaData>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

// The picture disk cache of the whole process. Every QML engine makes one network manager per thread
// that loads pictures (its picture reader has its own, the engine's thread another), and each needs a
// cache; one store per folder is shared by all of them, so that one set of rules holds for the files
// whichever thread writes or reads them:
// - an entry is the whole answer to one address, written to a temporary file and renamed over the old
//   one in one step, so a reader sees the old entry or the new one, never a mixture;
// - the entry carries its address, and a read for another address (two addresses sharing a file
//   name) finds nothing;
// - only a complete answer is stored: its body is as long as its Content-Length said;
// - the size bound counts every entry, whoever wrote it.
// The files keep the layout and format of Qt's QNetworkDiskCache (version 8), so Qt's tools read them.
class ImageDiskStore {
 public:
  struct Entry {
    QNetworkCacheMetaData metaData;
    QByteArray body;
  };

  // The store of `folder`, shared while anyone holds it.
  static std::shared_ptr<ImageDiskStore> forFolder(const QString& folder, qint64 maximumSize);

  explicit ImageDiskStore(const QString& folder, qint64 maximumSize);
  ImageDiskStore(const ImageDiskStore&) = delete;
  ImageDiskStore& operator=(const ImageDiskStore&) = delete;

  QString folder() const { return m_folder; }
  qint64 maximumSize() const { return m_maximumSize; }

  // The entry stored for exactly `url`; nothing for an absent, damaged or incomplete entry, or one
  // stored for another address.
  std::optional<Entry> read(const QUrl& url, bool withBody) const;
  // Stores a complete answer (false, and nothing stored, when its body falls short of or exceeds its
  // Content-Length, or when it cannot be written).
  bool put(const QNetworkCacheMetaData& metaData, const QByteArray& body);
  // New headers for the stored answer of the same address; the body stays.
  void updateMetaData(const QNetworkCacheMetaData& metaData);
  // Removes the entry of exactly `url`.
  bool remove(const QUrl& url);
  qint64 size();
  void clear();

  // Whether `body` is all of the answer `metaData` describes.
  static bool isComplete(const QNetworkCacheMetaData& metaData, qint64 bodySize);

 private:
  QString pathOf(const QUrl& url) const;
  void scanLocked();
  void evictLocked();

  const QString m_folder;
  const QString m_dataFolder;
  const qint64 m_maximumSize;
  QMutex m_mutex;  // writes, removals and the size count; reads need none (entries are renamed in whole)
  qint64 m_size = -1;
};

// The cache of one network manager: a thin front on the process's store. An answer being received is
// kept in memory and reaches the store only when the manager hands it over whole (insert); one given
// up halfway (a picture row recycled, a page left) never does.
class ImageCacheFront : public QAbstractNetworkCache {
 public:
  ImageCacheFront(std::shared_ptr<ImageDiskStore> store, QObject* parent);
  ~ImageCacheFront() override;

  QNetworkCacheMetaData metaData(const QUrl& url) override;
  void updateMetaData(const QNetworkCacheMetaData& metaData) override;
  QIODevice* data(const QUrl& url) override;
  bool remove(const QUrl& url) override;
  qint64 cacheSize() const override;
  QIODevice* prepare(const QNetworkCacheMetaData& metaData) override;
  void insert(QIODevice* device) override;
  void clear() override;

  const std::shared_ptr<ImageDiskStore>& store() const { return m_store; }

 private:
  class Pending;
  void drop(Pending* pending);

  std::shared_ptr<ImageDiskStore> m_store;
  QHash<QIODevice*, Pending*> m_pending;
  quint64 m_sequence = 0;
};
