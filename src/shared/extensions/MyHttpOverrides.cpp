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
  auto* manager = new UserAgentNetworkAccessManager(parent);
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
