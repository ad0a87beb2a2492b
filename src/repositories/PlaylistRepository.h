#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <chrono>
#include <optional>

#include "models/PlayListModel.h"
#include "platform/http/HttpClient.h"
#include "platform/json/JsonValue.h"

class DataEncodeRepository;
class PageContext;
class StorageRepository;
class UtilRepository;

// The device's playlists at the maker's backend and the login to a playlist's panel.
//
// Every backend call is a POST of {"data": customEncode(payload JSON)} to apiUrl followed by the
// call's path, exactly as written ("authenticate" is appended without a slash). All payload members
// are text; app_device_id is the Base64 of the device identifier's UTF-8 bytes. Each call turns every
// failure (no connection, a time-out, a status outside 200..299, an answer it cannot read) into its
// failure value.
class PlaylistRepository {
 public:
  // What the program uses of a decoded authentication answer.
  struct AuthenticateAnswer {
    QString deviceKey;                // "" when missing
    QString macAddress;               // "" when missing
    std::optional<QString> tmdbKey;   // only when present and not null
    QString latestVersion;            // windows.version, "" when missing
    QString updateLink;               // windows.link, "" when missing
    QString parentSynced;             // "0" when missing
    std::optional<json::Value> urls;  // the "urls" member, when present and not null
    json::Value answer;               // the whole decoded answer object
  };

  // The login answer of a panel, reduced to what the program keeps.
  struct PanelLogin {
    qint64 timeOffset = 0;           // server_info.timestamp_now minus time_now read as local time
    std::optional<QString> expDate;  // user_info.exp_date as text, when present and not null
  };

  PlaylistRepository(StorageRepository& storage, UtilRepository& util, DataEncodeRepository& encoder,
                     HttpTimeouts timeouts = HttpTimeouts::uniform(std::chrono::seconds(60)));

  // Consecutive authentication failures while no playlists are saved.
  int loginAttempts() const { return m_loginAttempts; }
  void setLoginAttempts(int attempts) { m_loginAttempts = attempts; }

  // POST "authenticate" with app_device_id, app_type and version. Nothing on any failure, including
  // an answer without "data" (or "data" null) and one that does not decode to a JSON object.
  QCoro::Task<std::optional<AuthenticateAnswer>> authenticate();

  // POST "/parent-control/update" with app_device_id, mac_address, parent_control (the PIN),
  // app_type and version: the device identifier with the MAC address, as for the playlist calls, so
  // that the MAC address shown on screen is not enough to change the PIN. True when the backend
  // answered with a success status (the body is not read).
  QCoro::Task<bool> updatePin(QString pin);

  // POST "/playlists": adds (empty `playlistId`) or changes a playlist. The address gets "http://"
  // in front when it names neither "http://" nor "https://". The playlist the backend answers
  // (plain JSON, not scrambled), or null on failure.
  QCoro::Task<PlayListPtr> requestEditPlaylist(QString playlistId, QString name, QString url);

  // POST "/playlists/delete"; true only when the answer's "status" is the boolean true.
  QCoro::Task<bool> requestDeletePlaylist(QString playlistId);

  // GET `playerApiUrl` (the panel login). Nothing unless the answer is a JSON object whose
  // "user_info" and "server_info" are both present and not null and whose clock can be read.
  QCoro::Task<std::optional<PanelLogin>> requestPanelLogin(QString playerApiUrl);

  // updateAvailable: false when `latestVersion` is empty or equals `appVersion`; otherwise whether
  // its digits (dots removed, read as a whole number, 0 when unreadable) exceed those of `appVersion`.
  static bool isUpdateAvailable(const QString& latestVersion, const QString& appVersion);

  // Seconds to add to a panel wall-clock time to get the true time: `timestampNow` (epoch seconds,
  // a number or digits) minus `timeNow` ("yyyy-MM-dd HH:mm:ss") read as the panel's wall clock
  // (PanelClock.h), the way the guide's times are read.
  static std::optional<qint64> panelTimeOffset(const QString& timeNow, const json::Value* timestampNow);

  // The payloads as sent (before scrambling), from the process-wide values.
  static QJsonObject authenticatePayload();
  static QJsonObject pinPayload(const QString& pin);
  static QJsonObject editPlaylistPayload(const QString& playlistId, const QString& name, const QString& url);
  static QJsonObject deletePlaylistPayload(const QString& playlistId);

  // --- Authentication, playlist selection and editing flows (PlaylistRepositoryFlows.cpp) ---------
  // They act for a page context (state holders, pages, dialogs) and never throw.

  // Authentication and everything after it: device values, update check, PIN synchronisation, then
  // the playlist intake (not awaited). Without an answer, the offline fall-back.
  QCoro::Task<> load(PageContext& context);
  // Playlist intake: from the answer object, or from the saved playlists when `isFromLocal`; stores
  // and publishes them, then selects one and leads to the home screen.
  QCoro::Task<> loadData(PageContext& context, bool isFromLocal, json::Value answer);
  // The saved playlists when there are any; otherwise another attempt, and after three the
  // no-connection view.
  QCoro::Task<> loadLocalContents(PageContext& context);
  // Selects a playlist (empty: the recent one, else the first), opens its store, decides panel or M3U
  // by the panel login and starts the catalogue; with `navigate`, publishes the selection and shows
  // the home screen 2 seconds later.
  QCoro::Task<> select(PageContext& context, QString playlistId, bool navigate);
  // Sets the panel values from `url` and logs in; true for a panel account.
  QCoro::Task<bool> checkIsXtreme(PageContext& context, QString url);
  // One panel login with the current panel values; sets the clock offset and the account's end.
  QCoro::Task<bool> login(PageContext& context);
  // The selected playlist, or null when there is none.
  static PlayListPtr getCurrentPlaylst(const PageContext& context);
  // Adds (empty `playlistId`) or changes a playlist at the backend and in the published list.
  QCoro::Task<bool> editPlaylist(PageContext& context, QString playlistId, QString name, QString url);
  // Deletes a playlist at the backend and from the published list, selecting a neighbour when it was
  // the selected one.
  QCoro::Task<bool> deletePlaylist(PageContext& context, QString playlistId);

  // Pause before the home screen replaces the splash screen (tests shorten it).
  void setHomeDelay(std::chrono::milliseconds delay) { m_homeDelay = delay; }

 private:
  QCoro::Task<HttpResponse> postToBackend(QString path, QJsonObject payload);

  StorageRepository& m_storage;
  UtilRepository& m_util;
  DataEncodeRepository& m_encoder;
  HttpClient m_client;
  int m_loginAttempts = 0;
  std::chrono::milliseconds m_homeDelay{2000};
  // Counts selections; only the latest one may finish (set the kind, start the catalogue).
  quint64 m_selection = 0;
};
