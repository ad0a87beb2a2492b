#include "shared/extensions/MyHttpOverrides.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

#include "shared/extensions/ImageDiskStore.h"
#include "shared/utils/AnswerLimits.h"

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

// Aborts a picture answer longer than the picture limit: by its Content-Length as soon as the
// headers arrive, otherwise once the bytes received pass the limit. The picture reader sees a
// failed picture (as for any broken address), and the cache gets nothing of it. Lives as a child
// of the reply.
class PictureSizeGuard : public QObject {
 public:
  explicit PictureSizeGuard(QNetworkReply* reply) : QObject(reply) {
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply] {
      // A compressed answer's length says nothing of the picture's; its bytes are counted below.
      const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed();
      if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0) return;
      const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
      if (length.isValid() && length.toLongLong() > AnswerLimits::kPicture) reply->abort();
    });
    // The picture reader takes the answer only once it is complete, so what waits unread is all
    // that arrived. Qt spaces its progress reports out in time; they back this up for a reader that
    // does read as the answer arrives.
    connect(reply, &QNetworkReply::readyRead, this, [reply] {
      if (reply->bytesAvailable() > AnswerLimits::kPicture) reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
      if (received > AnswerLimits::kPicture) reply->abort();
    });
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
    QNetworkReply* reply = UserAgentNetworkAccessManager::createRequest(op, request, outgoingData);
    new PictureSizeGuard(reply);
    return reply;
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
