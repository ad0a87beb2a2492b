#pragma once

// An HTTP server for media on 127.0.0.1 (a port the system picks), answering from its own threads:
//
//   testutil::MediaTestServer server;
//   server.addFile("/clip.ts", testmedia::path(testmedia::Clip::ts));    // whole file or byte ranges
//   server.addStall("/stall.ts", file, 0);       // headers, then nothing (the first N bytes with N > 0)
//   server.addLive("/live.ts", file, 100000);    // like a live channel: no length, no ranges; stops
//                                                // after 100000 bytes (-1: sends the whole file)
//   player.open(server.url("/clip.ts"));         // any other path answers 404
//   server.requestsTo("/clip.ts").first().header("User-Agent");
//
// Only registered paths are served; a path never reaches the file system. Given a certificate and
// its key, it serves over TLS (https:// addresses) instead.

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>

#include "TestServers.h"

namespace testutil {

class MediaTestServer {
 public:
  MediaTestServer();
  // Over TLS with this certificate and private key (PEM files).
  MediaTestServer(const QString& certificate, const QString& key);
  ~MediaTestServer();
  MediaTestServer(const MediaTestServer&) = delete;
  MediaTestServer& operator=(const MediaTestServer&) = delete;

  // Serves `file` at `path` with its length and byte ranges ("Range: bytes=a-b" answers 206).
  void addFile(const QString& path, const QString& file, const QByteArray& contentType = "video/mp2t");
  // Answers `path` with the headers of `file` (its full length) and its first `afterBytes` bytes, then
  // holds the connection open without sending more until the client leaves or the server stops.
  void addStall(const QString& path, const QString& file, qint64 afterBytes = 0,
                const QByteArray& contentType = "video/mp2t");

  // Serves `file` at `path` the way live channels come: without a length and without byte ranges
  // (chunked), paced at a few times the clips' rate. With `stallAfterBytes` >= 0 it stops after that many bytes and
  // holds the connection.
  void addLive(const QString& path, const QString& file, qint64 stallAfterBytes = -1,
               const QByteArray& contentType = "video/mp2t");

  int port() const;
  QString url(const QString& path) const;
  // An address on loopback where nothing listens.
  static QString closedUrl(const QString& path);

  QList<RecordedRequest> requests() const;
  QList<RecordedRequest> requestsTo(const QString& path) const;
  // Answers to `path` whose body is being sent right now (a stalled one counts until the server stops).
  int activeStreams(const QString& path) const;

  // Stops answering (idempotent): stalled answers end, the threads are joined.
  void stop();

 private:
  void start();
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace testutil
