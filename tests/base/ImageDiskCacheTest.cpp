#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QNetworkDiskCache>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

#include "LoopbackHttp.h"
#include "TestUtil.h"
#include "shared/extensions/MyHttpOverrides.h"

namespace {

// A picture host on loopback that sends no cache headers at all (as panels often do), counting the
// requests per path; "/missing.png" answers 404.
class PictureServer {
 public:
  PictureServer() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer(&m_png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
  }
  QString url(const QString& path) const { return m_http.url(path); }
  QHash<QString, int> requests;

 private:
  QByteArray m_png;
  LoopbackHttp m_http{[this](const QByteArray& head) -> QByteArray {
    const QByteArray path = head.split(' ').value(1);
    ++requests[QString::fromLatin1(path)];
    if (path == "/missing.png") return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(m_png.size()) +
           "\r\nConnection: close\r\n\r\n" + m_png;
  }};
};

// One visit of a page showing `url`, as after a fresh start: a new engine with the program's client
// factory and the same disk cache folder. The picture is kept out of the in-memory picture cache
// (which a new process would not have either). The image's final status: 1 ready, 3 error.
int visit(const QString& url) {
  QQmlEngine engine;
  engine.setNetworkAccessManagerFactory(new MyHttpOverrides());
  QQmlComponent component(&engine);
  component.setData(QStringLiteral("import QtQuick\nImage { cache: false; source: \"%1\" }").arg(url).toUtf8(), QUrl());
  std::unique_ptr<QObject> image(component.create());
  if (!image) return -1;
  testutil::waitUntil([&] {
    const int status = image->property("status").toInt();
    return status == 1 || status == 3;
  });
  return image->property("status").toInt();
}

// The name QNetworkDiskCache files an address under: eight characters of its hash. The test below
// checks that Qt's cache really meets the pair this finds, so a change of Qt's naming fails loudly.
QByteArray storedName(const QUrl& url) {
  const QByteArray hash = QCryptographicHash::hash(
      url.adjusted(QUrl::RemovePassword | QUrl::RemoveFragment).toEncoded(), QCryptographicHash::Sha1);
  qlonglong head = 0;
  std::memcpy(&head, hash.constData(), sizeof head);
  return QByteArray::number(head, 36).left(8);
}

// Two paths of `server` whose addresses the disk cache files under one name (a few hundred thousand
// tries find one); empty when none is found within the bound.
QPair<QString, QString> collidingPaths(const PictureServer& server) {
  QHash<QByteArray, QString> seen;
  for (int i = 0; i < 4'000'000; ++i) {
    const QString path = QStringLiteral("/t/p/w220_and_h330_face/cast_%1.png").arg(i);
    const QByteArray name = storedName(QUrl(server.url(path)));
    if (const auto it = seen.constFind(name); it != seen.cend()) return {*it, path};
    seen.insert(name, path);
  }
  return {};
}

}  // namespace

// Two picture addresses that the disk cache files under one name each get their own picture: the
// second is fetched, not taken from what the first stored.
TEST(ImageDiskCache, AddressesSharingAStoredNameDoNotShareThePicture) {
  PictureServer server;
  QTemporaryDir cache(testutil::tempRoot() + "/imgcache-XXXXXX");
  MyHttpOverrides::setImageCacheFolder(cache.path());
  const auto [first, second] = collidingPaths(server);
  ASSERT_FALSE(first.isEmpty());

  EXPECT_EQ(visit(server.url(first)), 1);
  ASSERT_EQ(server.requests.value(first), 1);
  {
    // Qt's own cache answers the second address with the first one's entry.
    QNetworkDiskCache plain;
    plain.setCacheDirectory(cache.path());
    const QNetworkCacheMetaData found = plain.metaData(QUrl(server.url(second)));
    ASSERT_TRUE(found.isValid()) << "the two addresses share a stored name";
    ASSERT_EQ(found.url(), QUrl(server.url(first)));
  }
  EXPECT_EQ(visit(server.url(second)), 1);
  EXPECT_EQ(server.requests.value(second), 1) << "fetched, not the first address's picture";
  // Now stored for the second address: taken from the cache on its next visit.
  EXPECT_EQ(visit(server.url(second)), 1);
  EXPECT_EQ(server.requests.value(second), 1);
  MyHttpOverrides::setImageCacheFolder(QString());
}

// Posters and profile pictures of a second visit come from the disk cache without asking the
// picture host again, even when it sent no cache headers; a failed picture is asked for again.
TEST(ImageDiskCache, ASecondVisitTakesStoredPicturesWithoutRequests) {
  PictureServer server;
  QTemporaryDir cache(testutil::tempRoot() + "/imgcache-XXXXXX");
  MyHttpOverrides::setImageCacheFolder(cache.path());

  struct Case {
    const char* path;
    int status;          // of both visits
    int secondRequests;  // requests the second visit sent
  };
  const Case cases[] = {
      {"/poster.png", 1, 0},
      {"/missing.png", 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const QString path = QString::fromLatin1(c.path);
    EXPECT_EQ(visit(server.url(path)), c.status);
    ASSERT_EQ(server.requests.value(path), 1) << "the first visit asks once";
    EXPECT_EQ(visit(server.url(path)), c.status);
    EXPECT_EQ(server.requests.value(path), 1 + c.secondRequests);
  }
  MyHttpOverrides::setImageCacheFolder(QString());
}
