#pragma once

#include <httplib.h>

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "server/common/HttpUtil.h"
#include "server/panel/PanelApiWriter.h"
#include "server/panel/PanelCatalog.h"
#include "server/panel/PanelEpgListingsWriter.h"
#include "server/panel/PanelM3uWriter.h"
#include "server/panel/PanelMedia.h"
#include "server/panel/PanelTmdbWriter.h"
#include "server/panel/PanelXmltvWriter.h"

struct PanelSettings {
  PanelCatalogSettings catalog;
  QString mediaFolder;  // clips are made here once and reused
  // The account that may use everything.
  std::string username = "demo";
  std::string password;
  // A line that may only fetch the M3U export and play its streams: its API login is refused, so a
  // player that tries the panel login with it falls back to reading the M3U playlist. Empty: none.
  std::string m3uUsername;
  std::string m3uPassword;
  // Key the TMDB-style endpoints require as "api_key"; empty accepts any key.
  std::string tmdbKey;
};

// The demo Xtream-style panel: the JSON API, the M3U export, live/movie/series/catch-up streams,
// generated pictures and a TMDB-style pair of credit endpoints, all from one generated catalogue.
class PanelServer {
 public:
  explicit PanelServer(PanelSettings settings);
  ~PanelServer();

  // Makes the media (the first time for a folder). False, with a message, when that fails.
  bool prepare(QString* error);

  // Serves on a thread of its own; returns the bound port or -1. Port 0 picks a free port.
  int start(const std::string& host, int port);
  // Serves on the calling thread until stop() (the program's main loop). Returns false when it cannot bind.
  bool run(const std::string& host, int port);
  void stop();

  const PanelCatalog& catalog() const { return m_catalog; }
  httplib::Server& http() { return m_http; }

  // The clock the answers use (tests move it); epoch seconds.
  void setClock(std::function<std::int64_t()> clock) { m_clock = std::move(clock); }

  static constexpr std::size_t kMaxBodyBytes = 16 * 1024;
  // Seconds the stalling channel sends before it drops the connection.
  static constexpr double kStallAfterSeconds = 6.0;

 private:
  enum class Access { none, m3uOnly, full };
  Access access(const std::string& username, const std::string& password) const;

  void routes();
  void playerApi(const httplib::Request& req, httplib::Response& res);
  void m3uExport(const httplib::Request& req, httplib::Response& res);
  void xmltvGuide(const httplib::Request& req, httplib::Response& res);
  void stream(const httplib::Request& req, httplib::Response& res);
  void timeshift(const httplib::Request& req, httplib::Response& res);
  void picture(const httplib::Request& req, httplib::Response& res);
  void tmdb(const httplib::Request& req, httplib::Response& res);
  void serveFile(std::shared_ptr<const std::string> bytes, const char* type, httplib::Response& res);
  // Sends `bytes` again and again at their own rate; with `dropAfterSeconds` above 0 the connection
  // is dropped after that long.
  void serveLoop(std::shared_ptr<const std::string> bytes, double seconds, httplib::Response& res,
                 double dropAfterSeconds = 0);
  // Accepts a stream request and never sends a byte (a dead channel).
  void serveNothing(httplib::Response& res);

  PanelSettings m_settings;
  PanelCatalog m_catalog;
  // The writers of the answers, each of one format, all reading m_catalog.
  PanelApiWriter m_api{m_catalog};
  PanelEpgListingsWriter m_epgListings{m_catalog};
  PanelM3uWriter m_m3u{m_catalog};
  PanelXmltvWriter m_xmltv{m_catalog};
  PanelTmdbWriter m_tmdb{m_catalog};
  PanelMedia m_media;
  httplib::Server m_http;
  serverutil::ServerThread m_thread{m_http};
  std::function<std::int64_t()> m_clock;
  std::mutex m_m3uMutex;
  std::map<std::string, std::shared_ptr<const std::string>> m_m3uCache;
  std::mutex m_xmltvMutex;
  std::int64_t m_xmltvDay = -1;
  std::shared_ptr<const std::string> m_xmltvPlain, m_xmltvGzip;
};
