/*
 * Checks which User-Agent really goes over the wire for clients made by MyHttpOverrides. Each test
 * sends a request to a RecordingServer on loopback and compares what the server saw, not what the
 * request object claims. Requests are made directly through createClient and indirectly through a
 * QML engine that uses the class as its client factory.
 */
#include <gtest/gtest.h>

#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "LoopbackHttp.h"
#include "TestUtil.h"
#include "shared/extensions/MyHttpOverrides.h"

namespace {

// A tiny HTTP server on loopback that records the User-Agent of each request and answers 404.
class RecordingServer {
 public:
  QString url(const QString& path) const { return m_http.url(path); }
  // Declared before m_http, whose handler appends to it, so it is built first and destroyed last.
  QStringList userAgents;

 private:
  LoopbackHttp m_http{[this](const QByteArray& head) -> QByteArray {
    for (const QByteArray& line : head.split('\n')) {
      // "user-agent:" is 11 characters long, so mid(11) leaves the value; trimmed() then drops the
      // space before it and the '\r' left by splitting at '\n'.
      if (line.toLower().startsWith("user-agent:")) userAgents << QString::fromUtf8(line.mid(11).trimmed());
    }
    return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  }};
};

}  // namespace

TEST(UserAgent, EveryClientFromTheFactoryStampsIt) {
  RecordingServer server;
  QNetworkAccessManager* client = MyHttpOverrides::createClient();
  QNetworkRequest request{QUrl(server.url("/api"))};
  request.setHeader(QNetworkRequest::UserAgentHeader, "something else");  // overridden
  QNetworkReply* reply = client->get(request);
  // The server answers 404, so the test waits for the reply to finish, not to succeed.
  ASSERT_TRUE(testutil::waitUntil([&] { return reply->isFinished(); }));
  ASSERT_EQ(server.userAgents.size(), 1);
  EXPECT_EQ(server.userAgents.first(), "Norvane Player");
  delete client;
}

// Only a request marked for it keeps an agent of its own (the M3U guide is fetched with the
// playlist's agent); the mark without an agent of its own still gets ours.
TEST(UserAgent, OnlyAMarkedRequestKeepsItsOwn) {
  struct Case {
    const char* name;
    bool marked;
    const char* own;
    const char* expected;
  };
  const Case cases[] = {
      {"unmarked agent is overridden", false, "Playlist Agent/2.1", "Norvane Player"},
      {"marked agent is kept", true, "Playlist Agent/2.1", "Playlist Agent/2.1"},
      {"marked without an agent gets ours", true, nullptr, "Norvane Player"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new server for each case keeps the count below at one request.
    RecordingServer server;
    std::unique_ptr<QNetworkAccessManager> client(MyHttpOverrides::createClient());
    QNetworkRequest request{QUrl(server.url("/guide"))};
    // A null agent leaves the header unset, which is how the third case sends the mark alone.
    if (c.own) request.setRawHeader("User-Agent", c.own);
    if (c.marked) request.setAttribute(MyHttpOverrides::keepOwnUserAgent, true);
    QNetworkReply* reply = client->get(request);
    ASSERT_TRUE(testutil::waitUntil([&] { return reply->isFinished(); }));
    ASSERT_EQ(server.userAgents.size(), 1);
    EXPECT_EQ(server.userAgents.first(), c.expected);
  }
}

TEST(UserAgent, ImagesLoadedByTheQmlEngineCarryIt) {
  RecordingServer server;
  QTemporaryDir cache(testutil::tempRoot() + "/imgcache-XXXXXX");
  MyHttpOverrides::setImageCacheFolder(cache.path());
  QQmlEngine engine;
  // Set before the component loads anything, so that the picture is requested through a client
  // from this factory.
  engine.setNetworkAccessManagerFactory(new MyHttpOverrides());
  QQmlComponent component(&engine);
  component.setData(QStringLiteral("import QtQuick\nImage { source: \"%1\" }").arg(server.url("/poster.png")).toUtf8(),
                    QUrl());
  std::unique_ptr<QObject> image(component.create());
  ASSERT_TRUE(image) << qPrintable(component.errorString());
  // Waits for the request to arrive, not for the image to become ready, which a 404 would prevent.
  ASSERT_TRUE(testutil::waitUntil([&] { return !server.userAgents.isEmpty(); }));
  EXPECT_EQ(server.userAgents.first(), "Norvane Player");
  // The engine's client keeps a disk cache for images.
  EXPECT_NE(engine.networkAccessManager()->cache(), nullptr);
}
