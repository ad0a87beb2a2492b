#include "shared/extensions/MyHttpOverrides.h"

#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QStandardPaths>

namespace {

class UserAgentNetworkAccessManager : public QNetworkAccessManager {
 public:
  using QNetworkAccessManager::QNetworkAccessManager;

 protected:
  QNetworkReply* createRequest(Operation op, const QNetworkRequest& original, QIODevice* outgoingData) override {
    QNetworkRequest request(original);
    // Only a request marked for it keeps its own agent: a playlist's guide is fetched as its streams are.
    if (!request.attribute(MyHttpOverrides::keepOwnUserAgent).toBool() || !request.hasRawHeader("User-Agent")) {
      request.setHeader(QNetworkRequest::UserAgentHeader, MyHttpOverrides::userAgent);
    }
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
  }
};

// The QML engine's client: pictures (posters, logos, profile pictures). A picture already in the
// disk cache is taken from it without asking the server again: panels and picture hosts often send
// no cache headers, which would make every stored picture stale at once and send every visit to the
// network. Pictures under an address do not change; the cache's size bound retires old ones.
class ImageNetworkAccessManager : public UserAgentNetworkAccessManager {
 public:
  using UserAgentNetworkAccessManager::UserAgentNetworkAccessManager;

 protected:
  QNetworkReply* createRequest(Operation op, const QNetworkRequest& original, QIODevice* outgoingData) override {
    if (op != GetOperation || !cache() || original.attribute(QNetworkRequest::CacheLoadControlAttribute).isValid())
      return UserAgentNetworkAccessManager::createRequest(op, original, outgoingData);
    QNetworkRequest request(original);
    if (cache()->metaData(request.url()).isValid())
      request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysCache);
    return UserAgentNetworkAccessManager::createRequest(op, request, outgoingData);
  }
};

// QNetworkDiskCache files an answer under eight characters of its address's hash and reads the file
// back without comparing the address stored in it: two picture addresses that share those characters
// (about one pair in a few hundred thousand addresses, so a large catalogue's posters and profile
// pictures meet some) share one stored picture, and one shows the other's. An entry is only taken for
// the address it was stored for; the other address goes to the network and its answer replaces the
// entry.
class AddressCheckedDiskCache : public QNetworkDiskCache {
 public:
  using QNetworkDiskCache::QNetworkDiskCache;

  QNetworkCacheMetaData metaData(const QUrl& url) override {
    QNetworkCacheMetaData stored = QNetworkDiskCache::metaData(url);
    if (stored.isValid() && !sameAddress(stored.url(), url)) return {};
    return stored;
  }
  QIODevice* data(const QUrl& url) override {
    if (!metaData(url).isValid()) return nullptr;
    return QNetworkDiskCache::data(url);
  }
  void updateMetaData(const QNetworkCacheMetaData& metaData) override {
    if (this->metaData(metaData.url()).isValid()) QNetworkDiskCache::updateMetaData(metaData);
  }
  bool remove(const QUrl& url) override {
    // The entry of the address sharing the file stays.
    const QNetworkCacheMetaData stored = QNetworkDiskCache::metaData(url);
    if (stored.isValid() && !sameAddress(stored.url(), url)) return false;
    return QNetworkDiskCache::remove(url);
  }

 private:
  // The parts the cache itself leaves out of the file name.
  static bool sameAddress(const QUrl& a, const QUrl& b) {
    constexpr auto kIgnored = QUrl::RemovePassword | QUrl::RemoveFragment;
    return a.adjusted(kIgnored) == b.adjusted(kIgnored);
  }
};

QString& imageCacheFolder() {
  static QString folder;
  return folder;
}

}  // namespace

const QString MyHttpOverrides::userAgent = QStringLiteral("Norvane Player");

QNetworkAccessManager* MyHttpOverrides::createClient(QObject* parent) {
  return new UserAgentNetworkAccessManager(parent);
}

QNetworkAccessManager* MyHttpOverrides::create(QObject* parent) {
  auto* manager = new ImageNetworkAccessManager(parent);
  auto* cache = new AddressCheckedDiskCache(manager);
  QString folder = imageCacheFolder();
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
  }
  cache->setCacheDirectory(folder);
  cache->setMaximumCacheSize(256LL * 1024 * 1024);
  manager->setCache(cache);
  return manager;
}

void MyHttpOverrides::setImageCacheFolder(const QString& folder) {
  imageCacheFolder() = folder;
}
