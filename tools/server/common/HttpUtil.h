#pragma once

#include <httplib.h>

#include <QString>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace serverutil {

// "/api//playlists" -> "/api/playlists": clients that join a base ending in "/" with a path
// starting with "/" must still reach the route.
std::string collapseSlashes(std::string_view path);

// Text for HTML element content and attribute values.
QString htmlEscape(const QString& text);

// A random token of `bytes` bytes from the system's secure source, as lower-case hex.
std::string randomHex(int bytes);

// Compares two secrets in time independent of where they differ.
bool constantTimeEquals(std::string_view a, std::string_view b);

void setJson(httplib::Response& res, int status, std::string body);

// Limits shared by both servers: request body size, read/write time-outs, a worker pool large enough
// for a few endless live streams besides ordinary requests.
void applyLimits(httplib::Server& server, std::size_t maxBodyBytes, int workerThreads);

// Runs an httplib server on a thread of its own: bind synchronously (so the caller knows the port and
// whether binding worked), then serve until stop().
class ServerThread {
 public:
  explicit ServerThread(httplib::Server& server) : m_server(server) {}
  ~ServerThread() { stop(); }
  ServerThread(const ServerThread&) = delete;
  ServerThread& operator=(const ServerThread&) = delete;

  // Binds `host:port` (port 0 picks a free one) and starts serving. Returns the bound port, or -1.
  int start(const std::string& host, int port);
  void stop();

 private:
  httplib::Server& m_server;
  std::thread m_thread;
};

// Binds `host:port` (port 0 picks a free one); returns the port or -1.
int bind(httplib::Server& server, const std::string& host, int port);

}  // namespace serverutil
