#pragma once

#include <QString>
#include <QtGlobal>

// Process-wide values: set once or rarely, read by many parts of the program. None of them is
// persisted by itself; where a copy is stored, the storage key says so.
struct AppGlobals {
  QString platformName;  // sent as "app_type" to the backend
  QString dataFolder;    // folder of every store
  QString apiUrl;        // backend base URL; request paths are appended as they stand
  QString tmdbKey;
  // Bases ("scheme://host[:port]") of the outside web services, from the settings (AppConfig::serviceBase).
  QString tmdbApiBase = QStringLiteral("https://api.themoviedb.org");  // TMDB web API (TMDB_API_HOST)
  QString tmdbImageBase = QStringLiteral("https://image.tmdb.org");    // TMDB pictures (TMDB_IMAGE_HOST)
  QString youtubeBase = QStringLiteral("https://www.youtube.com");     // trailer watch pages (YOUTUBE_HOST)
  QString appVersion;
  bool storeBuild = false;
  QString storeBuildSetting = QStringLiteral("0");  // IS_BUILD_FOR_STORE as read; storeBuild follows it when home opens
  QString defaultLockCode = QStringLiteral("4826");  // parental PIN while none is stored (DEFAULT_LOCK_CODE)
  QString storeProductUrl;  // the program's page in the platform's store, opened by store builds (STORE_PRODUCT_URL)
  QString updatePublisher;  // publisher a downloaded installer must be signed by (UPDATE_PUBLISHER)

  QString deviceId;
  QString deviceKey;
  QString macAddress;
  QString latestVersion;
  QString updateLink;
  bool updateAvailable = false;

  QString panelUrl;
  QString panelUsername;
  QString panelPassword;
  QString playerApiUrl;
  qint64 panelTimeOffset = 0;  // seconds: panel clock minus panel wall-clock time
  bool isM3u = false;
  bool showArchiveIcon = true;
};

AppGlobals& globals();
