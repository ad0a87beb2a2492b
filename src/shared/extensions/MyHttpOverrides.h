#pragma once

#include <QNetworkAccessManager>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// The one factory of HTTP clients in the program. Every client it makes stamps the user agent
// "Norvane Player" on each request: the backend, panel, TMDB and image requests all go through it.
// A request that sets "User-Agent" itself keeps it (the M3U guide download sends the playlist's).
// The media player's own stream requests do not come here (they carry the playlist's user agent).
class MyHttpOverrides : public QQmlNetworkAccessManagerFactory {
 public:
  static const QString userAgent;

  // A new client owned by `parent`.
  static QNetworkAccessManager* createClient(QObject* parent = nullptr);

  // The QML engine's clients (network images): same user agent, plus a disk cache so that posters
  // and logos are not fetched again on every view.
  QNetworkAccessManager* create(QObject* parent) override;

  // Folder of the image disk cache; empty keeps the platform's cache location.
  static void setImageCacheFolder(const QString& folder);
};
