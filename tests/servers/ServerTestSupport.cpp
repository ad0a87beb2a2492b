/*
 * Starts the panel and the backend inside the test process and talks to them over loopback HTTP.
 * The start functions return the server together with its bound port, from which callers build the
 * URLs they pass to the request helpers. Requests to the backend are encoded and wrapped by one
 * helper, and answers are unwrapped by its counterpart. The clip folder is shared between test
 * processes under a lock, while other folders are unique to each call.
 */
#include "servers/ServerTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QProcess>
#include <QTcpServer>
#include <QUuid>

#include "repositories/DataEncodeRepository.h"
#include "shared/utils/AnswerLimits.h"
#include "support/TestUtil.h"

namespace servertest {

int freePort() {
  // Not httplib: a Server that never listened keeps its socket open after destruction.
  QTcpServer probe;
  // Port 0 lets the system choose. The port is released again before returning, so another process
  // can take it before the caller binds; startPanel() retries for that reason.
  if (!probe.listen(QHostAddress::LocalHost, 0)) return -1;
  const int port = probe.serverPort();
  probe.close();
  return port;
}

QString mediaFolder() {
  // The static initializer runs once per process, so a failed prepare() is reported only in the
  // test that called first; later callers still get the path.
  static const QString folder = [] {
    const QString dir = testutil::tempRoot() + QStringLiteral("/panel-media");
    QDir().mkpath(dir);
    QLockFile lock(dir + QStringLiteral(".lock"));
    // Zero turns off expiry by age, so a waiting process does not take over the lock while a slow
    // clip run is still going on. The lock is released when the lambda returns.
    lock.setStaleLockTime(0);
    lock.lock();
    QString error;
    PanelMedia media(dir);
    if (!media.prepare(&error)) ADD_FAILURE() << error.toStdString();
    return dir;
  }();
  return folder;
}

RunningPanel startPanel(std::function<void(PanelSettings&)> adjust) {
  RunningPanel panel;
  PanelSettings settings;
  settings.mediaFolder = mediaFolder();
  settings.username = "demo";
  settings.password = "s3cret";
  settings.m3uUsername = "m3u";
  settings.m3uPassword = "0a1b2c";
  // The public URL must hold the port before the server is built, so binding to port 0 is not
  // possible here. Each attempt picks a new port and runs `adjust` again on the same settings, so
  // `adjust` should give the same result when repeated.
  for (int attempt = 0; attempt < 5 && panel.port <= 0; ++attempt) {
    const int port = freePort();
    settings.catalog.publicUrl = "http://127.0.0.1:" + std::to_string(port);
    if (adjust) adjust(settings);
    panel.server = std::make_unique<PanelServer>(settings);
    panel.port = panel.server->start("127.0.0.1", port);
  }
  EXPECT_GT(panel.port, 0) << "the panel could not bind";
  return panel;
}

RunningBackend startBackend(const BackendSettings& settings) {
  RunningBackend backend;
  QString error;
  backend.server = BackendServer::create(settings, &error);
  EXPECT_TRUE(backend.server) << error.toStdString();
  // Port 0 leaves the choice to the bind itself, so no retry is needed. If create() failed, the
  // port stays 0 and the caller receives a null server.
  if (backend.server) backend.port = backend.server->start("127.0.0.1", 0);
  EXPECT_GT(backend.port, 0) << "the backend could not bind";
  return backend;
}

QString freshFolder(const QString& name) {
  const QString dir = testutil::tempRoot() + QLatin1Char('/') + name + QLatin1Char('-') +
                      QUuid::createUuid().toString(QUuid::WithoutBraces);
  QDir().mkpath(dir);
  return dir;
}

HttpResponse postScrambled(const QString& url, const QJsonObject& payload) {
  HttpClient client(HttpTimeouts::uniform(std::chrono::seconds(20)));
  const QString data =
      DataEncodeRepository().customEncode(QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
  return testutil::await(
      client.postJson(QUrl(url), QJsonObject{{QStringLiteral("data"), data}}, AnswerLimits::kBackendCall));
}

// Gives nothing when the body is no JSON object, "data" is no string, decoding fails or the result
// is no object. The HTTP status is not looked at.
std::optional<QJsonObject> unscramble(const HttpResponse& response) {
  const auto envelope = response.jsonObject();
  if (!envelope || !envelope->value(QStringLiteral("data")).isString()) return std::nullopt;
  const auto decoded = DataEncodeRepository().customDecode(envelope->value(QStringLiteral("data")).toString());
  if (!decoded || !decoded->isObject()) return std::nullopt;
  return decoded->toObject();
}

HttpResponse get(const QString& url) {
  HttpClient client(HttpTimeouts::uniform(std::chrono::seconds(20)));
  return testutil::await(client.get(QUrl(url), AnswerLimits::kCatalogueList));
}

std::optional<QStringList> probe(const QString& url) {
  QProcess ffprobe;
  // rw_timeout is in microseconds, so 10000000 ends a stalled read after 10 seconds, well within
  // the 60 allowed for the process.
  ffprobe.start(
      QStringLiteral("ffprobe"),
      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-rw_timeout"), QStringLiteral("10000000"),
       QStringLiteral("-show_entries"), QStringLiteral("stream=codec_type,codec_name:stream_tags=language"),
       QStringLiteral("-of"), QStringLiteral("json"), url});
  if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0) return std::nullopt;
  const QJsonObject root = QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
  QStringList streams;
  for (const QJsonValue& stream : root.value(QStringLiteral("streams")).toArray()) {
    const QJsonObject s = stream.toObject();
    // A stream without a language tag keeps its last colon, as in "video:h264:".
    streams << QStringLiteral("%1:%2:%3")
                   .arg(s.value(QStringLiteral("codec_type")).toString(),
                        s.value(QStringLiteral("codec_name")).toString(),
                        s.value(QStringLiteral("tags")).toObject().value(QStringLiteral("language")).toString());
  }
  return streams;
}

// The id is Base64 of its UTF-8 bytes, so "demo" is sent as "ZGVtbw==". Equal ids give equal
// payloads, which lets a test return as the same device.
QJsonObject authPayload(const QString& deviceId) {
  return QJsonObject{{QStringLiteral("app_device_id"), QString::fromLatin1(deviceId.toUtf8().toBase64())},
                     {QStringLiteral("app_type"), QStringLiteral("Windows")},
                     {QStringLiteral("version"), QStringLiteral("1.0.0")}};
}

}  // namespace servertest
