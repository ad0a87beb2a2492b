#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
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

}  // namespace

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
