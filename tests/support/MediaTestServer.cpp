#include "MediaTestServer.h"

#include <httplib.h>

#include <QFile>
#include <QMap>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace testutil {

namespace {

struct Route {
  std::string file;
  std::string contentType;
  // Sent in chunks without a total length and at a set pace, instead of as a sized body that
  // supports ranges.
  bool live = false;
  qint64 stallAfter = -1;  // bytes sent before holding the connection; -1 never holds
};

// Size of the read buffer in send(), and so the most that is handed to the sink at once.
constexpr size_t kChunk = 64 * 1024;
// Live answers come paced, a piece every tenth of a second (320 KB/s: a few times the clips' rate),
// so that a stream is still being sent while it plays.
constexpr size_t kLiveChunk = 32 * 1024;
constexpr auto kLivePace = std::chrono::milliseconds(100);

}  // namespace

// The handlers hold a raw pointer to this object, so it must outlive the server thread; the
// destructor calls stop(), which joins the thread, before the members go.
struct MediaTestServer::Impl {
  std::unique_ptr<httplib::Server> server;
  bool tls = false;
  std::thread thread;
  int port = 0;
  std::atomic<bool> stopping{false};
  mutable std::mutex mutex;
  QMap<QString, Route> routes;
  QMap<QString, int> active;
  QList<RecordedRequest> requests;

  void record(const httplib::Request& request) {
    RecordedRequest seen;
    seen.method = QString::fromStdString(request.method);
    seen.path = QString::fromStdString(request.path);
    seen.target = QString::fromStdString(request.target);
    // The query is taken from the target, since httplib's path comes without it: for "/a?x=1" the
    // path is "/a".
    seen.query = QUrlQuery(QUrl(seen.target).query());
    for (const auto& [name, value] : request.headers) {
      seen.headers.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value)});
    }
    // Locked only once the entry is complete, so that requests on other threads wait as briefly as
    // possible.
    std::lock_guard lock(mutex);
    requests.append(seen);
  }

  void handle(const httplib::Request& request, httplib::Response& response) {
    // Comes before the route lookup, so requests answered with 404 are recorded too.
    record(request);
    Route route;
    {
      std::lock_guard lock(mutex);
      auto it = routes.constFind(QString::fromStdString(request.path));
      if (it == routes.constEnd()) {
        response.status = 404;
        response.set_content("not found", "text/plain");
        return;
      }
      // A copy, so that the answer can go on without the lock and isn't changed if the path gets a
      // new route meanwhile.
      route = it.value();
    }
    // The providers run after this function has returned and keep the file open through their
    // copies of the pointer. The deleter checks for null because shared_ptr calls it even when
    // fopen failed.
    auto file = std::shared_ptr<std::FILE>(std::fopen(route.file.c_str(), "rb"), [](std::FILE* f) {
      if (f) std::fclose(f);
    });
    if (!file) {
      response.status = 404;
      return;
    }
    std::fseek(file.get(), 0, SEEK_END);
    const size_t size = static_cast<size_t>(std::ftell(file.get()));
    const QString path = QString::fromStdString(request.path);
    {
      std::lock_guard lock(mutex);
      // Counted from here until httplib releases the provider through `done`, whether the answer
      // was completed or broken off.
      ++active[path];
    }
    auto done = [this, path](bool) {
      std::lock_guard lock(mutex);
      --active[path];
    };
    if (route.live) {
      response.set_chunked_content_provider(
          route.contentType,
          [this, file, route, size](size_t offset, httplib::DataSink& sink) {
            // With a file of 100000 bytes and stallAfter 40000, `end` is 40000: 32768 bytes go out
            // at once, 7232 after a pause, and then the answer is held.
            const size_t end = route.stallAfter >= 0 ? std::min(size, static_cast<size_t>(route.stallAfter)) : size;
            if (offset < end) {
              // The first piece isn't delayed, so playback can start right away.
              if (offset > 0) std::this_thread::sleep_for(kLivePace);
              return !stopping && send(file.get(), offset, std::min(end - offset, kLiveChunk), sink);
            }
            // No stall was asked for: the chunked body is properly ended once the file is sent.
            if (route.stallAfter < 0) {
              sink.done();
              return true;
            }
            // Returns only when the server stops; the false then breaks the connection off, so the
            // client never sees a regular end.
            hold();
            return false;
          },
          done);
      return;
    }
    // httplib answers byte ranges itself: the provider is asked for the requested span only.
    response.set_content_provider(
        size, route.contentType,
        [this, file, route](size_t offset, size_t length, httplib::DataSink& sink) {
          if (route.stallAfter >= 0) {
            // The stall counts from the start of the file, not of the range. With stallAfter 1000,
            // a request for bytes from 5000 on gets its headers and no body, then hangs.
            const size_t limit = std::min(offset + length, static_cast<size_t>(route.stallAfter));
            if (offset < limit && !send(file.get(), offset, limit - offset, sink)) return false;
            hold();
            return false;
          }
          return send(file.get(), offset, length, sink);
        },
        done);
  }

  // Holds an answer without a byte more until the server stops.
  void hold() {
    while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  // Sends the given span piece by piece and gives true only if all of it went out. A read that
  // yields nothing, a client that has gone or a stopping server ends it early with false.
  bool send(std::FILE* file, size_t offset, size_t length, httplib::DataSink& sink) {
    std::vector<char> buffer(kChunk);
    // Seeks on each call, because one file handle serves all provider calls of a request.
    std::fseek(file, static_cast<long>(offset), SEEK_SET);
    while (length > 0 && !stopping) {
      const size_t read = std::fread(buffer.data(), 1, std::min(length, kChunk), file);
      if (read == 0) return false;
      if (!sink.write(buffer.data(), read)) return false;
      length -= read;
    }
    return length == 0;
  }
};

MediaTestServer::MediaTestServer() : m_impl(std::make_unique<Impl>()) {
  m_impl->server = std::make_unique<httplib::Server>();
  start();
}

MediaTestServer::MediaTestServer(const QString& certificate, const QString& key) : m_impl(std::make_unique<Impl>()) {
  auto server = std::make_unique<httplib::SSLServer>(QFile::encodeName(certificate).constData(),
                                                     QFile::encodeName(key).constData());
  // Only reports the problem; start() then leaves the server without a thread.
  if (!server->is_valid()) {
    std::fprintf(stderr, "MediaTestServer: cannot use the certificate %s\n", qPrintable(certificate));
  }
  m_impl->server = std::move(server);
  m_impl->tls = true;
  start();
}

void MediaTestServer::start() {
  Impl* impl = m_impl.get();
  impl->server->Get(
      ".*", [impl](const httplib::Request& request, httplib::Response& response) { impl->handle(request, response); });
  // Binding before the thread starts means port() and url() are settled when the constructor
  // returns.
  impl->port = impl->server->bind_to_any_port("127.0.0.1");
  // A server that cannot serve (no port, an unusable certificate) never runs: its address answers
  // nothing, and the test fails on that.
  if (impl->port <= 0 || !impl->server->is_valid()) return;
  // The wait below keeps the constructor from returning before the server is running, so a test
  // can connect at once.
  impl->thread = std::thread([impl] { impl->server->listen_after_bind(); });
  while (!impl->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

MediaTestServer::~MediaTestServer() {
  stop();
}

void MediaTestServer::stop() {
  // Must be set before the join: a held answer waits for this flag alone, and the server thread
  // can't finish while one is pending. Calling stop() again does no harm, which the destructor
  // relies on after an explicit stop.
  m_impl->stopping = true;
  m_impl->server->stop();
  if (m_impl->thread.joinable()) m_impl->thread.join();
}

// Adding a path again replaces its route, also while the server runs.
void MediaTestServer::addFile(const QString& path, const QString& file, const QByteArray& contentType) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->routes.insert(path, Route{QFile::encodeName(file).toStdString(), contentType.toStdString(), false, -1});
}

void MediaTestServer::addStall(const QString& path, const QString& file, qint64 afterBytes,
                               const QByteArray& contentType) {
  std::lock_guard lock(m_impl->mutex);
  // Negative values are raised to 0, because below zero a route never holds: -5 holds before the
  // first body byte. addLive passes its value on unchanged, so a negative one there means no
  // stall.
  m_impl->routes.insert(path, Route{QFile::encodeName(file).toStdString(), contentType.toStdString(), false,
                                    std::max<qint64>(0, afterBytes)});
}

void MediaTestServer::addLive(const QString& path, const QString& file, qint64 stallAfterBytes,
                              const QByteArray& contentType) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->routes.insert(path,
                        Route{QFile::encodeName(file).toStdString(), contentType.toStdString(), true, stallAfterBytes});
}

int MediaTestServer::port() const {
  return m_impl->port;
}

QString MediaTestServer::url(const QString& path) const {
  return QStringLiteral("%1://127.0.0.1:%2%3")
      .arg(m_impl->tls ? QStringLiteral("https") : QStringLiteral("http"))
      .arg(m_impl->port)
      .arg(path);
}

QString MediaTestServer::closedUrl(const QString& path) {
  return TestServer::closedUrl() + path;
}

QList<RecordedRequest> MediaTestServer::requests() const {
  // Gives a copy made under the lock, which later requests don't change.
  std::lock_guard lock(m_impl->mutex);
  return m_impl->requests;
}

QList<RecordedRequest> MediaTestServer::requestsTo(const QString& path) const {
  QList<RecordedRequest> matching;
  // requests() takes the lock itself; holding it here as well would deadlock, as std::mutex isn't
  // recursive.
  for (const auto& request : requests()) {
    if (request.path == path) matching.append(request);
  }
  return matching;
}

int MediaTestServer::activeStreams(const QString& path) const {
  std::lock_guard lock(m_impl->mutex);
  // A path that was never served counts as 0. Held answers count as active.
  return m_impl->active.value(path);
}

}  // namespace testutil
