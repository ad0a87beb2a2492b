#include "shared/extensions/MyHttpOverrides.h"

#include <QNetworkRequest>
#include <QStandardPaths>

#include "shared/extensions/ImageDiskStore.h"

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
    QNetworkRequest request(original);
    // The picture reader asks for HTTP pipelining (requests queued on a connection before the one
    // ahead is answered). A server that closes a connection after its keep-alive count (the panel's
    // HTTP library does after five answers) leaves the queued requests unanswered; Qt sends them
    // again, and with pictures given up meanwhile (a list recycling its rows) an answer reaches the
    // reply of another request: a poster shown, and stored, under another item's address. With one
    // request at a time on a connection, every answer belongs to the request it follows.
    request.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, false);
    if (op == GetOperation && cache() && !original.attribute(QNetworkRequest::CacheLoadControlAttribute).isValid() &&
        cache()->metaData(request.url()).isValid())
      request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysCache);
    return UserAgentNetworkAccessManager::createRequest(op, request, outgoingData);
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
  QString folder = imageCacheFolder();
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
  }
  // The engine makes a client per thread (its picture reader has its own), and every engine its own:
  // all of them go through the one store of the folder.
  manager->setCache(new ImageCacheFront(ImageDiskStore::forFolder(folder, 256LL * 1024 * 1024), manager));
  return manager;
}

void MyHttpOverrides::setImageCacheFolder(const QString& folder) {
  imageCacheFolder() = folder;
}
