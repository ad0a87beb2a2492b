#pragma once

#include <httplib.h>

#include <QJsonObject>
#include <QString>
#include <memory>
#include <optional>

#include "server/backend/BackendSettings.h"
#include "server/backend/BackendStore.h"
#include "server/backend/ClientRateLimit.h"
#include "server/backend/ManagePage.h"
#include "server/common/HttpUtil.h"

// The reference backend: device authentication, playlists per device, the parental PIN, and the
// playlist management page. Requests and answers of the device API are scrambled with the player's
// own scheme (DataEncodeRepository), so both sides always agree on it.
class BackendServer {
 public:
  static std::unique_ptr<BackendServer> create(BackendSettings settings, QString* error = nullptr);
  ~BackendServer();

  // Serves on a thread of its own; returns the bound port or -1 (port 0 picks a free one).
  int start(const std::string& host, int port);
  // Serves on the calling thread until stop(). False when it cannot bind.
  bool run(const std::string& host, int port);
  void stop();

  BackendStore& store() { return *m_store; }
  httplib::Server& http() { return m_http; }
  ManagePage& page() { return m_page; }

  static QString databasePath(const QString& dataFolder);

 private:
  BackendServer(BackendSettings settings, std::unique_ptr<BackendStore> store);
  void routes();
  // The decoded payload of a device API request; on failure the answer is already set (400).
  std::optional<QJsonObject> payload(const httplib::Request& req, httplib::Response& res) const;
  void authenticate(const httplib::Request& req, httplib::Response& res);
  void editPlaylist(const httplib::Request& req, httplib::Response& res);
  void deletePlaylist(const httplib::Request& req, httplib::Response& res);
  void updatePin(const httplib::Request& req, httplib::Response& res);
  // The device named by app_device_id whose MAC address is mac_address; answers 4xx otherwise.
  std::optional<DeviceRecord> requestDevice(const QJsonObject& body, httplib::Response& res);
  // Counts the request against its client address; false (and a 429 answer) once the address has
  // used up its window.
  static bool admitted(ClientRateLimit& limit, const httplib::Request& req, httplib::Response& res);
  QJsonObject playlistJson(const PlaylistRecord& playlist) const;

  BackendSettings m_settings;
  std::unique_ptr<BackendStore> m_store;
  httplib::Server m_http;
  ManagePage m_page;
  ClientRateLimit m_authenticationLimit;
  ClientRateLimit m_pinUpdateLimit;
  serverutil::ServerThread m_thread{m_http};
};
