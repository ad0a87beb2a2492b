#pragma once

// Helpers for the server suites: the demo panel and the reference backend run in-process on free
// loopback ports, and are driven with real HTTP.

#include <httplib.h>

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/http/HttpClient.h"
#include "server/backend/BackendServer.h"
#include "server/panel/PanelServer.h"

namespace servertest {

// A loopback port that nothing listens on right now.
int freePort();

// Folder of the demo clips, made once (with ffmpeg) and shared by every test process; a lock file
// keeps concurrent test processes from making them twice.
QString mediaFolder();

struct RunningPanel {
  std::unique_ptr<PanelServer> server;
  int port = 0;
  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
  QString playerApi(const QString& user = QStringLiteral("demo"),
                    const QString& pass = QStringLiteral("s3cret")) const {
    return base() + QStringLiteral("/player_api.php?username=%1&password=%2").arg(user, pass);
  }
};

// A panel with the account demo/s3cret and the M3U-only line m3u/0a1b2c, serving the clips of
// mediaFolder(). `adjust` may change the settings before the panel starts.
RunningPanel startPanel(std::function<void(PanelSettings&)> adjust = {});

struct RunningBackend {
  std::unique_ptr<BackendServer> server;
  int port = 0;
  QString apiUrl() const { return QStringLiteral("http://127.0.0.1:%1/api/").arg(port); }
  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
};

RunningBackend startBackend(const BackendSettings& settings);

// A fresh folder under the test temporary root.
QString freshFolder(const QString& name);

// POSTs `payload` to the backend the way the player does: {"data": customEncode(payload)}.
HttpResponse postScrambled(const QString& url, const QJsonObject& payload);
// The decoded "data" of a scrambled answer.
std::optional<QJsonObject> unscramble(const HttpResponse& response);

// Plain GET on the event loop.
HttpResponse get(const QString& url);

// ffprobe's listing of the streams of `url`: one "codec_type:codec_name:language" line per stream,
// or nothing when ffprobe cannot open it.
std::optional<QStringList> probe(const QString& url);

// The authentication payload of a device.
QJsonObject authPayload(const QString& deviceId);

}  // namespace servertest
