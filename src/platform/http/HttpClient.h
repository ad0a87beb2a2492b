#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;

// Why a request did not succeed.
enum class HttpFailure {
  none,        // a status in 200..299
  status,      // the server answered with another status (the body is kept)
  connection,  // no answer: refused, unreachable, reset, invalid address, ...
  timeout,     // one of the client's time-outs ran out; the request was aborted
  file,        // download only: the target file could not be written
  tooLarge,    // the answer was longer than the caller's limit (declared or as it arrived); aborted
};

// One answer. Failures are values: nothing here throws.
struct HttpResponse {
  int status = 0;  // HTTP status, 0 when no answer arrived
  QByteArray body;
  HttpFailure failure = HttpFailure::connection;
  QString errorText;  // a short description of the failure, empty on success

  bool succeeded() const { return failure == HttpFailure::none; }

  // The body as "decoded JSON": any JSON value (object, array, string, number, ...), whatever the
  // content type the server declared. Nothing when the body is not exactly one JSON value.
  std::optional<QJsonValue> json() const { return parseJsonValue(body); }

  // The same, for an object: nothing when the body is not a JSON object.
  std::optional<QJsonObject> jsonObject() const;

  static std::optional<QJsonValue> parseJsonValue(const QByteArray& text);
};

// Per-client time-outs, as the services name them.
//
// Qt's network stack only offers one transfer time-out, so the three phases are timed here:
//  - connect: from the moment the request is handed to Qt until the first sign that the connection
//    is up (bytes of the request went out, the request was sent, or any part of the answer arrived).
//    Qt gives no "connected" signal for HTTP, so this phase also covers name resolution and the
//    wait for a free connection slot when many requests go to one host.
//  - send: after that, until the whole request (headers and body) is written; restarted whenever
//    more bytes of the body go out.
//  - receive: an idle time-out from the moment the request is sent until the answer is complete;
//    restarted whenever bytes of the answer arrive, so a slow but steady download is not cut off,
//    while a server that holds its answer longer than this is.
// A zero or negative value disables that phase's time-out.
struct HttpTimeouts {
  std::chrono::milliseconds connect{60000};
  std::chrono::milliseconds send{60000};
  std::chrono::milliseconds receive{60000};

  static HttpTimeouts uniform(std::chrono::milliseconds each) { return HttpTimeouts{each, each, each}; }
};

// A small HTTP client for the repositories. Its network manager comes from MyHttpOverrides, so every
// request carries the program's user agent. Requests run on the calling thread's event loop; a
// request still running when the client is destroyed completes normally (the coroutine keeps the
// network manager alive until it is done).
class HttpClient {
 public:
  using Headers = QList<QPair<QByteArray, QByteArray>>;

  explicit HttpClient(HttpTimeouts timeouts = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  const HttpTimeouts& timeouts() const { return m_timeouts; }

  // Every request names the largest answer body it takes, `maxBytes` (the limits are in
  // shared/utils/AnswerLimits.h). An answer whose Content-Length is already larger is aborted as its
  // headers arrive; any other is aborted as soon as the bytes received pass the limit. Either way the
  // result is HttpFailure::tooLarge with an empty body (and no file for a download). The limit counts
  // the body as the caller gets it, after any transfer compression is undone. A negative limit
  // counts as 0: there is no unbounded request.

  QCoro::Task<HttpResponse> get(QUrl url, qint64 maxBytes, Headers headers = {});

  // POST with a JSON body (Content-Type application/json).
  QCoro::Task<HttpResponse> postJson(QUrl url, QJsonObject body, qint64 maxBytes, Headers headers = {});

  // GET written to `filePath` as it arrives (the answer body is not kept in memory). The file is
  // created or truncated; on any failure, including a status outside 200..299, it is removed.
  QCoro::Task<HttpResponse> download(QUrl url, QString filePath, qint64 maxBytes, Headers headers = {});

 private:
  QCoro::Task<HttpResponse> send(QByteArray verb, QUrl url, Headers headers, QByteArray body, QString filePath,
                                 qint64 maxBytes);

  std::shared_ptr<QNetworkAccessManager> m_manager;
  HttpTimeouts m_timeouts;
};
