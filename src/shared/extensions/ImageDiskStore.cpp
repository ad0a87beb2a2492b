#include "shared/extensions/ImageDiskStore.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// QNetworkDiskCache's file format, version 8: magic, version, stream version, metadata, a
// "compressed" flag, then the body.
constexpr qint32 kMagic = 0xe8;
constexpr qint32 kVersion = 8;

// Entries written before the store was shared could hold another address's picture (two managers
// wrote the same files, each with its own idea of what was there): a folder without this mark is
// emptied once.
const QString kMarkName = QStringLiteral("store.version");
const QByteArray kMark = "shared-1\n";

// An answer being received lives in memory until it is whole; larger ones are not kept.
constexpr qint64 kMaxPendingBytes = 32LL * 1024 * 1024;
// Qt neither hands back nor cancels the entry of an answer given up halfway; beyond this many
// unfinished entries per manager, the oldest are let go.
constexpr qsizetype kMaxPending = 32;

// The parts of an address that do not make another resource (and that Qt leaves out of the name).
QUrl cleanAddress(const QUrl& url) {
  return url.adjusted(QUrl::RemovePassword | QUrl::RemoveFragment);
}
bool sameAddress(const QUrl& a, const QUrl& b) {
  return cleanAddress(a) == cleanAddress(b);
}

std::optional<qint64> rawHeaderNumber(const QNetworkCacheMetaData& metaData, const QByteArray& name) {
  for (const auto& [key, value] : metaData.rawHeaders()) {
    if (key.compare(name, Qt::CaseInsensitive) != 0) continue;
    bool ok = false;
    const qint64 number = value.trimmed().toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
  }
  return std::nullopt;
}

bool isEncoded(const QNetworkCacheMetaData& metaData) {
  for (const auto& [key, value] : metaData.rawHeaders())
    if (key.compare("content-encoding", Qt::CaseInsensitive) == 0 &&
        value.trimmed().compare("identity", Qt::CaseInsensitive) != 0)
      return true;
  return false;
}

// Reads an entry's head; `in` is left at the body.
bool readHead(QDataStream& in, QNetworkCacheMetaData* metaData, bool* compressed) {
  qint32 magic = 0;
  qint32 version = 0;
  qint32 streamVersion = 0;
  in >> magic >> version;
  if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion) return false;
  in >> streamVersion;
  if (streamVersion <= 0 || streamVersion > in.version()) return false;
  in.setVersion(streamVersion);
  in >> *metaData >> *compressed;
  return in.status() == QDataStream::Ok && metaData->isValid();
}

void forEachEntry(const QString& folder, const std::function<void(const QFileInfo&)>& visit) {
  QDirIterator it(folder, {QStringLiteral("*.d")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) visit(it.nextFileInfo());
}

}  // namespace

std::shared_ptr<ImageDiskStore> ImageDiskStore::forFolder(const QString& folder, qint64 maximumSize) {
  static QMutex mutex;
  static QHash<QString, std::weak_ptr<ImageDiskStore>> stores;
  const QString key = QDir(folder).absolutePath();
  QMutexLocker lock(&mutex);
  if (auto store = stores.value(key).lock()) return store;
  auto store = std::make_shared<ImageDiskStore>(key, maximumSize);
  stores.insert(key, store);
  return store;
}

ImageDiskStore::ImageDiskStore(const QString& folder, qint64 maximumSize)
    : m_folder(QDir(folder).absolutePath() + QLatin1Char('/')),
      m_dataFolder(m_folder + QStringLiteral("data%1/").arg(kVersion)),
      m_maximumSize(maximumSize) {
  QDir().mkpath(m_folder);
  QFile mark(m_folder + kMarkName);
  if (!mark.open(QIODevice::ReadOnly) || mark.readAll() != kMark) {
    mark.close();
    QDir(m_dataFolder).removeRecursively();
    QDir(m_folder + QStringLiteral("prepared")).removeRecursively();
    QSaveFile newMark(m_folder + kMarkName);
    if (newMark.open(QIODevice::WriteOnly) && newMark.write(kMark) == kMark.size()) newMark.commit();
  }
}

QString ImageDiskStore::pathOf(const QUrl& url) const {
  // QNetworkDiskCache's name: eight base-36 characters of the address's SHA-1, in one of 16 folders.
  const QByteArray hash = QCryptographicHash::hash(cleanAddress(url).toEncoded(), QCryptographicHash::Sha1);
  qlonglong head = 0;
  std::memcpy(&head, hash.constData(), sizeof head);
  const QByteArray id = QByteArray::number(head, 36).left(8);
  const uint folder = static_cast<uint>(id.at(id.size() - 1)) % 16;
  return m_dataFolder + QString::number(folder, 16) + QLatin1Char('/') + QLatin1String(id) + QStringLiteral(".d");
}

bool ImageDiskStore::isComplete(const QNetworkCacheMetaData& metaData, qint64 bodySize) {
  // An encoded answer's Content-Length counts the encoded bytes, not the decoded ones received.
  if (isEncoded(metaData)) return true;
  const auto length = rawHeaderNumber(metaData, "content-length");
  return !length || *length == bodySize;
}

std::optional<ImageDiskStore::Entry> ImageDiskStore::read(const QUrl& url, bool withBody) const {
  if (!url.isValid()) return std::nullopt;
  // An entry is replaced by renaming a whole new file over it: what this one file holds is one
  // entry, head and body together, whatever is written meanwhile.
  QFile file(pathOf(url));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QDataStream in(&file);
  Entry entry;
  bool compressed = false;
  if (!readHead(in, &entry.metaData, &compressed) || !sameAddress(entry.metaData.url(), url)) return std::nullopt;
  if (compressed) {
    // Qt's cache compresses small text answers; such an entry may come from it.
    QByteArray packed;
    in >> packed;
    if (in.status() != QDataStream::Ok) return std::nullopt;
    entry.body = qUncompress(packed);
    if (!isComplete(entry.metaData, entry.body.size())) return std::nullopt;
    if (!withBody) entry.body.clear();
    return entry;
  }
  const qint64 bodySize = file.size() - file.pos();
  if (!isComplete(entry.metaData, bodySize)) return std::nullopt;
  if (withBody) {
    entry.body = file.readAll();
    if (entry.body.size() != bodySize) return std::nullopt;
  }
  return entry;
}

bool ImageDiskStore::put(const QNetworkCacheMetaData& metaData, const QByteArray& body) {
  if (!metaData.isValid() || !metaData.url().isValid() || !metaData.saveToDisk()) return false;
  if (!isComplete(metaData, body.size())) return false;
  const QString path = pathOf(metaData.url());
  QMutexLocker lock(&m_mutex);
  scanLocked();
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QFileInfo before(path);
  const qint64 replaced = before.exists() ? before.size() : 0;
  // Written aside and renamed over the old entry in one step.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  {
    QDataStream out(&file);
    out << kMagic << kVersion << static_cast<qint32>(out.version()) << metaData << false;
    if (out.status() != QDataStream::Ok) return false;
  }
  if (file.write(body) != body.size() || !file.commit()) return false;
  m_size += QFileInfo(path).size() - replaced;
  if (m_size > m_maximumSize) evictLocked();
  return true;
}

void ImageDiskStore::updateMetaData(const QNetworkCacheMetaData& metaData) {
  const auto stored = read(metaData.url(), true);
  if (stored) put(metaData, stored->body);
}

bool ImageDiskStore::remove(const QUrl& url) {
  if (!url.isValid()) return false;
  const QString path = pathOf(url);
  QMutexLocker lock(&m_mutex);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QDataStream in(&file);
  QNetworkCacheMetaData metaData;
  bool compressed = false;
  // The entry of another address that shares the name stays; an unreadable one goes.
  if (readHead(in, &metaData, &compressed) && !sameAddress(metaData.url(), url)) return false;
  file.close();
  const qint64 size = QFileInfo(path).size();
  if (!QFile::remove(path)) return false;
  if (m_size >= 0) m_size -= size;
  return true;
}

qint64 ImageDiskStore::size() {
  QMutexLocker lock(&m_mutex);
  scanLocked();
  return m_size;
}

void ImageDiskStore::clear() {
  QMutexLocker lock(&m_mutex);
  forEachEntry(m_dataFolder, [](const QFileInfo& info) { QFile::remove(info.filePath()); });
  m_size = 0;
}

void ImageDiskStore::scanLocked() {
  if (m_size >= 0) return;
  m_size = 0;
  forEachEntry(m_dataFolder, [this](const QFileInfo& info) { m_size += info.size(); });
}

void ImageDiskStore::evictLocked() {
  // The oldest entries go until the store is down to nine tenths of its bound.
  struct File {
    QDateTime written;
    QString path;
    qint64 size;
  };
  std::vector<File> files;
  qint64 total = 0;
  forEachEntry(m_dataFolder, [&](const QFileInfo& info) {
    files.push_back({info.lastModified(), info.filePath(), info.size()});
    total += info.size();
  });
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.written < b.written; });
  const qint64 goal = m_maximumSize / 10 * 9;
  for (const File& file : files) {
    if (total < goal) break;
    if (QFile::remove(file.path)) total -= file.size;
  }
  m_size = total;
}

// One answer being received for the store. A manager that stops writing to it is told to by
// closing it (a reply forgets a cache device as it closes).
class ImageCacheFront::Pending : public QIODevice {
 public:
  Pending(const QNetworkCacheMetaData& metaData, quint64 sequence, QObject* parent)
      : QIODevice(parent), m_metaData(metaData), m_sequence(sequence) {}
  const QNetworkCacheMetaData& metaData() const { return m_metaData; }
  const QByteArray& body() const { return m_body; }
  quint64 sequence() const { return m_sequence; }
  bool overflowed() const { return m_overflowed; }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (m_overflowed || m_body.size() + size > kMaxPendingBytes) {
      m_overflowed = true;
      m_body.clear();
      return -1;
    }
    m_body.append(data, size);
    return size;
  }

 private:
  QNetworkCacheMetaData m_metaData;
  QByteArray m_body;
  quint64 m_sequence;
  bool m_overflowed = false;
};

ImageCacheFront::ImageCacheFront(std::shared_ptr<ImageDiskStore> store, QObject* parent)
    : QAbstractNetworkCache(parent), m_store(std::move(store)) {}

ImageCacheFront::~ImageCacheFront() {
  // A reply still holding one forgets it as it closes.
  const auto pending = m_pending.values();
  for (Pending* p : pending) drop(p);
}

QNetworkCacheMetaData ImageCacheFront::metaData(const QUrl& url) {
  const auto entry = m_store->read(url, false);
  return entry ? entry->metaData : QNetworkCacheMetaData();
}

void ImageCacheFront::updateMetaData(const QNetworkCacheMetaData& metaData) {
  m_store->updateMetaData(metaData);
}

QIODevice* ImageCacheFront::data(const QUrl& url) {
  auto entry = m_store->read(url, true);
  if (!entry) return nullptr;
  auto* buffer = new QBuffer;
  buffer->setData(std::move(entry->body));
  buffer->open(QIODevice::ReadOnly);
  return buffer;
}

bool ImageCacheFront::remove(const QUrl& url) {
  // Qt also calls this to cancel the entry of an answer that failed or was given up: that entry
  // goes, and what the store holds for the address stays.
  std::vector<Pending*> cancelled;
  for (Pending* p : std::as_const(m_pending))
    if (p->metaData().url() == url) cancelled.push_back(p);
  for (Pending* p : cancelled) drop(p);
  if (!cancelled.empty()) return true;
  return m_store->remove(url);
}

qint64 ImageCacheFront::cacheSize() const {
  return m_store->size();
}

QIODevice* ImageCacheFront::prepare(const QNetworkCacheMetaData& metaData) {
  if (!metaData.isValid() || !metaData.url().isValid() || !metaData.saveToDisk()) return nullptr;
  if (const auto length = rawHeaderNumber(metaData, "content-length");
      length && *length > std::min(kMaxPendingBytes, m_store->maximumSize() / 4 * 3))
    return nullptr;
  while (m_pending.size() >= kMaxPending) {
    const auto oldest = std::min_element(m_pending.cbegin(), m_pending.cend(), [](const Pending* a, const Pending* b) {
      return a->sequence() < b->sequence();
    });
    drop(*oldest);
  }
  auto* pending = new Pending(metaData, ++m_sequence, this);
  pending->open(QIODevice::WriteOnly);
  m_pending.insert(pending, pending);
  return pending;
}

void ImageCacheFront::insert(QIODevice* device) {
  Pending* pending = m_pending.value(device);
  if (!pending) return;
  // Handed over when the reply ended without an error; the store still checks the length.
  if (!pending->overflowed()) m_store->put(pending->metaData(), pending->body());
  drop(pending);
}

void ImageCacheFront::clear() {
  m_store->clear();
}

void ImageCacheFront::drop(Pending* pending) {
  m_pending.remove(pending);
  pending->close();
  delete pending;
}
