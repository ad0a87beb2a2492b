#include "shared/extensions/MyHttpOverrides.h"

#include <QNetworkDiskCache>
#include <QNetworkRequest>
#include <QStandardPaths>

namespace {

class UserAgentNetworkAccessManager : public QNetworkAccessManager {
 public:
  explicit UserAgentNetworkAccessManager(QObject* parent, bool preferCache = false)
      : QNetworkAccessManager(parent), m_preferCache(preferCache) {}

 protected:
  QNetworkReply* createRequest(Operation op, const QNetworkRequest& original, QIODevice* outgoingData) override {
    QNetworkRequest request(original);
    // A poster or logo at a given address does not change, and many panels send no cache headers:
    // a picture on disk is shown without asking the network again (a grid of thousands of posters
    // would otherwise revalidate every one on each visit).
    if (m_preferCache && op == GetOperation && !request.attribute(QNetworkRequest::CacheLoadControlAttribute).isValid())
      request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    // Only a request marked for it keeps its own agent: a playlist's guide is fetched as its streams are.
    if (!request.attribute(MyHttpOverrides::keepOwnUserAgent).toBool() || !request.hasRawHeader("User-Agent")) {
      request.setHeader(QNetworkRequest::UserAgentHeader, MyHttpOverrides::userAgent);
    }
    return QNetworkAccessManager::createRequest(op, request, outgoingData);
  }

 private:
  bool m_preferCache;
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
  auto* manager = new UserAgentNetworkAccessManager(parent, true);
  auto* cache = new QNetworkDiskCache(manager);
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
