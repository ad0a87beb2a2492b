#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// The one factory of HTTP clients in the program. Every client it makes stamps the user agent
// "Norvane Player" on each request: the backend, panel, TMDB and image requests all go through it.
// The one exception is a request marked with `keepOwnUserAgent` (the M3U guide download, which is
// fetched as the playlist's streams are, with the playlist's agent); any other agent is overridden.
// The media player's own stream requests do not come here (they carry the playlist's user agent).
class MyHttpOverrides : public QQmlNetworkAccessManagerFactory {
 public:
  static const QString userAgent;
  // A request carrying this attribute (true) keeps the "User-Agent" it sets itself.
  static constexpr QNetworkRequest::Attribute keepOwnUserAgent =
      static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 1);

  // A new client owned by `parent`.
  static QNetworkAccessManager* createClient(QObject* parent = nullptr);

  // The QML engine's clients (network images): same user agent, plus a disk cache so that posters
  // and logos are not fetched again on every view, and a size limit on every picture answer
  // (AnswerLimits::kPicture): a longer one is aborted and shows as a broken picture.
  QNetworkAccessManager* create(QObject* parent) override;

  // Folder of the image disk cache; empty keeps the platform's cache location.
  static void setImageCacheFolder(const QString& folder);
};
