/*
 * Helpers shared by httplib servers: tidying paths and HTML text, making and comparing tokens,
 * filling in JSON answers, setting limits, and running a server in the background.
 * ServerThread::start() binds on the caller's thread through bind() and hands only the accept loop
 * to m_thread. stop() ends that loop and joins the thread.
 */
#include "server/common/HttpUtil.h"

#include <QRandomGenerator>

namespace serverutil {

std::string collapseSlashes(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (const char c : path) {
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(c);
  }
  return out;
}

QString htmlEscape(const QString& text) {
  // toHtmlEscaped() leaves the single quote alone. It is replaced afterwards, so the "&" of the
  // new entity is not escaped again.
  return text.toHtmlEscaped().replace(QLatin1Char('\''), "&#39;");
}

std::string randomHex(int bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(static_cast<std::size_t>(bytes) * 2);
  for (int i = 0; i < bytes; ++i) {
    const auto b = static_cast<unsigned>(QRandomGenerator::system()->bounded(256));
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0xF]);
  }
  return out;
}

bool constantTimeEquals(std::string_view a, std::string_view b) {
  // A difference in length is noted here instead of returned at once, and the loop has no early
  // exit, so the position of the first mismatch does not show in the running time.
  unsigned char diff = a.size() == b.size() ? 0 : 1;
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

void setJson(httplib::Response& res, int status, std::string body) {
  res.status = status;
  res.set_content(std::move(body), "application/json; charset=utf-8");
}

void applyLimits(httplib::Server& server, std::size_t maxBodyBytes, int workerThreads) {
  server.set_payload_max_length(maxBodyBytes);
  server.set_read_timeout(30, 0);
  server.set_write_timeout(30, 0);
  // Short: an idle connection holds a worker, and stopping the server waits for it.
  server.set_keep_alive_timeout(3);
  server.new_task_queue = [workerThreads] { return new httplib::ThreadPool(static_cast<size_t>(workerThreads)); };
}

int bind(httplib::Server& server, const std::string& host, int port) {
  if (port == 0) return server.bind_to_any_port(host);
  return server.bind_to_port(host, port) ? port : -1;
}

int ServerThread::start(const std::string& host, int port) {
  const int bound = bind(m_server, host, port);
  if (bound < 0) return -1;
  m_thread = std::thread([this] { m_server.listen_after_bind(); });
  return bound;
}

void ServerThread::stop() {
  // Covers a server that was never started or is already stopped, so the destructor may follow an
  // explicit stop().
  if (!m_thread.joinable()) return;
  // httplib ignores stop() until its accept loop runs; wait for that (it starts at once).
  for (int i = 0; i < 5000 && !m_server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  m_server.stop();
  m_thread.join();
}

}  // namespace serverutil
