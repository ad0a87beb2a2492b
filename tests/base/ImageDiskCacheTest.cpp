#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QNetworkDiskCache>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "BusyCores.h"
#include "LoopbackHttp.h"
#include "TestServers.h"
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

// A picture host whose pictures differ by address: "/p/<n>.png" is a noisy picture of sizeOf(n), so
// the size an image reads tells whose picture it shows. It answers as the panel's HTTP library does:
// HTTP/1.1, requests on one connection answered in order, each a moment after it came (so that pages
// give up pictures while they are on their way), and the connection closed after five answers, with
// whatever further requests the client had already sent on it left unanswered. No cache headers.
class DistinctPictureServer {
 public:
  static constexpr int kCount = 256;
  static constexpr int kAnswersPerConnection = 5;
  static QSize sizeOf(int n) { return {64 + n % 64, 64 + n / 64}; }

  DistinctPictureServer() {
    for (int n = 0; n < kCount; ++n) {
      QImage image(sizeOf(n), QImage::Format_RGB32);
      QRandomGenerator noise(static_cast<quint32>(n) + 1);
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, noise.generate() | 0xff000000u);
      QBuffer buffer(&m_pictures.emplace_back());
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "PNG");
    }
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
      while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
          m_pending.remove(socket);
          m_busy.remove(socket);
          m_answered.remove(socket);
          socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          m_pending[socket] += socket->readAll();
          answerNext(socket);
        });
      }
    });
  }
  // Another `version` is another address for the same picture.
  QString url(int n, int version = 0) const {
    return QStringLiteral("http://127.0.0.1:%1/p/%2.png?v=%3").arg(m_server.serverPort()).arg(n).arg(version);
  }
  int requests = 0;

 private:
  void answerNext(QTcpSocket* socket) {
    if (m_busy.contains(socket)) return;
    QByteArray& pending = m_pending[socket];
    const qsizetype end = pending.indexOf("\r\n\r\n");
    if (end < 0) return;
    const QByteArray path = pending.left(end).split(' ').value(1).split('?').value(0);
    pending.remove(0, end + 4);
    ++requests;
    bool ok = path.startsWith("/p/") && path.endsWith(".png");
    const int n = ok ? path.mid(3, path.size() - 7).toInt(&ok) : -1;
    QByteArray answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
    if (ok && n >= 0 && n < kCount) {
      const QByteArray& body = m_pictures[static_cast<std::size_t>(n)];
      answer = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\n\r\n" + body;
    }
    m_busy.insert(socket);
    QTimer::singleShot(2, socket, [this, socket, answer = std::move(answer)] {
      socket->write(answer);
      m_busy.remove(socket);
      if (++m_answered[socket] == kAnswersPerConnection) return socket->disconnectFromHost();
      answerNext(socket);
    });
  }

  std::vector<QByteArray> m_pictures;
  QHash<QTcpSocket*, QByteArray> m_pending;
  QSet<QTcpSocket*> m_busy;
  QHash<QTcpSocket*, int> m_answered;
  QTcpServer m_server;  // last: its connections, closing as it goes, still find the tables above
};

// A page of picture items on its own engine (so its own picture-reading thread and its own client
// from the program's factory), kept out of the in-memory picture cache so that every picture comes
// from the network or the disk cache.
class PicturePage {
 public:
  explicit PicturePage(int items) {
    m_engine.setNetworkAccessManagerFactory(&m_factory);
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nImage { cache: false }", QUrl());
    for (int i = 0; i < items; ++i) m_items.emplace_back(component.create());
  }
  ~PicturePage() { m_items.clear(); }
  std::size_t size() const { return m_items.size(); }
  void show(std::size_t item, int n, const QString& url) {
    m_shown.resize(m_items.size(), -1);
    m_shown[item] = n;
    m_items[item]->setProperty("source", url);
  }
  int status(std::size_t item) const { return m_items[item]->property("status").toInt(); }
  bool settled() const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
      if (status(i) == 2) return false;
    return true;
  }
  // One line per item that settled on anything but its own picture.
  QStringList faults() const {
    QStringList faults;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
      if (i >= m_shown.size() || m_shown[i] < 0) continue;
      const int n = m_shown[i];
      const QSize shown(m_items[i]->property("implicitWidth").toInt(), m_items[i]->property("implicitHeight").toInt());
      if (status(i) != 1)
        faults << QStringLiteral("picture %1: status %2").arg(n).arg(status(i));
      else if (shown != DistinctPictureServer::sizeOf(n))
        faults << QStringLiteral("picture %1 shown as %2x%3").arg(n).arg(shown.width()).arg(shown.height());
    }
    return faults;
  }

 private:
  MyHttpOverrides m_factory;
  QQmlEngine m_engine;
  std::vector<std::unique_ptr<QObject>> m_items;
  std::vector<int> m_shown;
};

}  // namespace

// Several pages (each with its own picture thread and client, as every engine has) show pictures of
// many addresses at once from one cache folder, and change half of them while they load, as a list
// does when it recycles its rows. Every picture shown, then and on a later visit that takes them
// from the disk cache, is the one of its own address.
TEST(ImageDiskCache, EveryPictureShownIsTheOneOfItsAddress) {
  DistinctPictureServer server;
  QTemporaryDir cache(testutil::tempRoot() + "/imgcache-XXXXXX");
  MyHttpOverrides::setImageCacheFolder(cache.path());
  testutil::BusyCores busy;
  QRandomGenerator random(20261218);
  QStringList faults;
  QHash<QString, int> visited;  // address -> picture
  {
    std::vector<std::unique_ptr<PicturePage>> pages;
    for (int p = 0; p < 3; ++p) pages.push_back(std::make_unique<PicturePage>(16));
    for (int round = 0; round < 12 && faults.isEmpty(); ++round) {
      // Each round's addresses are new ones (the same pictures under another version), so that they
      // are asked of the host and not taken from the disk cache.
      for (auto& page : pages)
        for (std::size_t i = 0; i < page->size(); ++i) {
          const int n = random.bounded(DistinctPictureServer::kCount);
          page->show(i, n, server.url(n, round));
          visited.insert(server.url(n, round), n);
        }
      // Pictures are on their way (asked for, queued on the connections): change half of the items
      // to other addresses.
      const int before = server.requests;
      testutil::waitUntil([&] {
        return server.requests >= before + 8 ||
               std::all_of(pages.begin(), pages.end(), [](const auto& page) { return page->settled(); });
      });
      for (auto& page : pages)
        for (std::size_t i = 0; i < page->size(); i += 2) {
          const int n = random.bounded(DistinctPictureServer::kCount);
          page->show(i, n, server.url(n, round));
          visited.insert(server.url(n, round), n);
        }
      testutil::waitUntil(
          [&] { return std::all_of(pages.begin(), pages.end(), [](const auto& page) { return page->settled(); }); });
      for (auto& page : pages) faults += page->faults();
    }
  }
  EXPECT_TRUE(faults.isEmpty()) << "while browsing: " << faults.join(QStringLiteral("; ")).toStdString();

  // A later visit: what the disk cache holds for each address is that address's picture.
  PicturePage visit(static_cast<int>(visited.size()));
  std::size_t item = 0;
  for (auto it = visited.cbegin(); it != visited.cend(); ++it) visit.show(item++, it.value(), it.key());
  ASSERT_TRUE(testutil::waitUntil([&] { return visit.settled(); }, std::chrono::seconds(60)));
  const QStringList stored = visit.faults();
  EXPECT_TRUE(stored.isEmpty()) << "from the disk cache: " << stored.join(QStringLiteral("; ")).toStdString();
  MyHttpOverrides::setImageCacheFolder(QString());
}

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

// A picture answer far past the picture limit (an address that streams video, say) is cut off as it
// passes the limit, or as soon as its declared length is known: the picture fails, the server sees
// the connection closed long before its body is out, and nothing is stored (the next visit asks
// again).
TEST(ImageDiskCache, APictureAnswerPastTheLimitIsCutOffAndNotStored) {
  testutil::TestServer server;
  const qint64 huge = 64LL * 1024 * 1024;
  server.route(QStringLiteral("GET"), QStringLiteral("/declared.png"), [huge](const testutil::RecordedRequest&) {
    return testutil::Answer::generated(huge, false, "image/png");
  });
  server.route(QStringLiteral("GET"), QStringLiteral("/chunked.png"), [huge](const testutil::RecordedRequest&) {
    return testutil::Answer::generated(huge, true, "image/png");
  });
  QTemporaryDir cache(testutil::tempRoot() + "/imgcache-XXXXXX");
  MyHttpOverrides::setImageCacheFolder(cache.path());
  int cutOff = 0;
  for (const char* path : {"/declared.png", "/chunked.png"}) {
    SCOPED_TRACE(path);
    const QString url = server.baseUrl() + QLatin1String(path);
    for (int round = 1; round <= 2; ++round) {
      EXPECT_EQ(visit(url), 3);
      EXPECT_EQ(server.requestsTo(QLatin1String(path)).size(), round) << "a stored answer was used";
      EXPECT_TRUE(server.waitForCutOffAnswers(++cutOff)) << "the whole answer was read";
    }
  }
  MyHttpOverrides::setImageCacheFolder(QString());
}
