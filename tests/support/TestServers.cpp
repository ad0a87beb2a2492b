/*
 * Runs loopback HTTP servers that record what a client sends and give it scripted answers. A
 * request reaches Impl::handle on an httplib thread, where it is recorded, matched against the
 * faults and routes, delayed if a fault says so, and answered through send. The test changes
 * routes and faults from its own thread under one mutex, and a condition variable wakes waiting
 * requests on release or stop. The backend, panel and TMDB servers add routes whose answers depend
 * on settings kept under locked(), and they stop serving before those settings are destroyed.
 */
#include "TestServers.h"

#include <httplib.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <stdexcept>
#include <thread>

#include "repositories/DataEncodeRepository.h"

namespace testutil {

// ---- RecordedRequest / Answer ----------------------------------------------------------------

QString RecordedRequest::queryValue(const QString& name) const {
  // Percent escapes are decoded, so "a%20b" gives "a b"; a "+" stays a plus, as QUrlQuery does not
  // read it as a space.
  return query.queryItemValue(name, QUrl::FullyDecoded);
}

// The first match wins when a header was sent twice. A missing header and an empty one both give
// an empty array.
QByteArray RecordedRequest::header(const QByteArray& name) const {
  for (const auto& [key, value] : headers) {
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  }
  return {};
}

// Gives nullopt for broken JSON and also for valid JSON that is not an object, such as an array.
std::optional<QJsonObject> RecordedRequest::jsonBody() const {
  QJsonParseError error{};
  const auto doc = QJsonDocument::fromJson(body, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  return doc.object();
}

Answer Answer::json(const QJsonValue& value, int status) {
  Answer a;
  a.status = status;
  if (value.isObject())
    a.body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
  else if (value.isArray())
    a.body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
  else {
    // A bare value: serialise it inside an array and strip the brackets.
    QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // For example true becomes "[true]" and then "true"; the cut drops exactly the first and last
    // byte, which relies on the compact format adding no line break.
    a.body = wrapped.mid(1, wrapped.size() - 2);
  }
  return a;
}

Answer Answer::bytes(QByteArray body, QByteArray contentType, int status) {
  Answer a;
  a.status = status;
  a.body = std::move(body);
  a.contentType = std::move(contentType);
  return a;
}

// Describes a body by its size only; send() makes up the bytes piece by piece, so a very large
// answer takes no memory of that size.
Answer Answer::generated(qint64 size, bool chunked, QByteArray contentType) {
  Answer a;
  a.contentType = std::move(contentType);
  a.generatedSize = size;
  a.chunked = chunked;
  // At the pace of a fast network rather than of loopback: a client that stops the answer has its
  // connection closed between two pieces, as it would be on a real line. (Over loopback the whole
  // answer can be in the client's buffers before its own network thread gets to the stop.)
  a.dripInterval = std::chrono::milliseconds(1);
  // One piece per interval: an answer of 1 MiB leaves in 16 pieces and so takes at least about 16
  // ms.
  a.dripChunk = 64 * 1024;
  return a;
}

// ---- TestServer ------------------------------------------------------------------------------

namespace {

// stall and hold only delay a request, which then gets its usual answer; status and garbage
// replace the answer. One request can meet both sorts.
enum class FaultKind { status, stall, garbage, hold };

struct Fault {
  FaultKind kind;
  QRegularExpression path;  // invalid/empty pattern = every path
  bool anyPath = true;
  // Counts down only while positive: 1 covers the next matching request and then the fault is
  // erased, while -1 and 0 both last until clearFaults().
  int remaining = -1;
  int status = 0;
  std::chrono::milliseconds hold{0};
};

struct Route {
  // Empty stands for every method.
  QString method;
  QRegularExpression path;
  TestServer::Handler handler;
};

// Anchors the pattern at both ends, so "/api/playlists" does not also catch
// "/api/playlists/delete".
QRegularExpression fullMatch(const QString& pattern) {
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

}  // namespace

struct TestServer::Impl {
  httplib::Server server;
  std::thread thread;
  // Set by the constructor before the listening thread starts and not changed afterwards, so it is
  // read without the mutex.
  int port = 0;

  std::mutex mutex;  // guards everything below
  // Shared by all waiting requests. Each wait has its own condition, so a releaseHeld() does not
  // cut a timed stall or a drip pause short.
  std::condition_variable wake;
  bool stopping = false;
  QList<Route> routes;
  QList<Fault> faults;
  QList<RecordedRequest> requests;
  // A counter rather than a flag: each held request remembers the value it saw and goes on once
  // the number is higher, so nobody has to reset it.
  quint64 releases = 0;  // releaseHeld() calls so far
  int cutOff = 0;        // answers sent in pieces that did not all go out

  void handle(const httplib::Request& req, httplib::Response& res);
  void send(const Answer& answer, httplib::Response& res);
};

// Turns an Answer into an httplib response. Bodies sent in pieces are only set up here; httplib
// calls the provider lambdas after this function has returned.
void TestServer::Impl::send(const Answer& answer, httplib::Response& res) {
  res.status = answer.status;
  for (const auto& [name, value] : answer.headers) res.set_header(name.toStdString(), value.toStdString());
  const std::string type = answer.contentType.toStdString();
  const bool generated = answer.generatedSize >= 0;
  // Plain answers are handed over whole. They never touch cutOff, so waitForCutOffAnswers() cannot
  // see a client leaving during one of them.
  if (answer.dripInterval.count() <= 0 && !generated && !answer.chunked) {
    res.set_content(answer.body.toStdString(), type);
    return;
  }
  // Filler for generated bodies: every piece is cut from this one block.
  static const std::string filler(64 * 1024, 'x');
  // Held by shared pointer because the provider outlives this call and `answer` with it; httplib
  // may also copy the lambda, and the copies then share one body.
  auto body = std::make_shared<const std::string>(generated ? std::string() : answer.body.toStdString());
  const size_t size = generated ? static_cast<size_t>(answer.generatedSize) : body->size();
  const auto interval = answer.dripInterval;
  const size_t chunk =
      answer.dripInterval.count() > 0 ? static_cast<size_t>(std::max(1, answer.dripChunk)) : filler.size();
  // Whether the whole body went out; an answer that ends without it was cut off.
  auto complete = std::make_shared<bool>(size == 0);
  // Sends the piece at `offset`: its size, or 0 when the answer is to end (the server stops, or
  // the client is gone).
  auto piece = [this, body, generated, size, interval, chunk](size_t offset, httplib::DataSink& sink) -> size_t {
    // The wait serves as the pause between pieces and lets go of the mutex meanwhile, so other
    // requests proceed. It returns true only when the server is stopping, which ends the answer at
    // once.
    if (interval.count() > 0) {
      std::unique_lock<std::mutex> lock(mutex);
      if (wake.wait_for(lock, interval, [this] { return stopping; })) return 0;
    } else {
      std::lock_guard<std::mutex> lock(mutex);
      if (stopping) return 0;
    }
    // Also caps a larger dripChunk at the size of the filler block. With 100000 bytes and a chunk
    // of 65536 the pieces are 65536 and then 34464.
    const size_t n = std::min({chunk, size - offset, filler.size()});
    // A generated piece starts at the beginning of the filler whatever the offset, since the
    // filler repeats one character. The mutex is free by now, so a slow client does not block the
    // other requests.
    return sink.write(generated ? filler.data() : body->data() + offset, n) ? n : 0;
  };
  // httplib runs this when it is finished with the response, however it ended. Its own success
  // argument is ignored; `complete` decides whether the answer counts as cut off.
  auto released = [this, complete](bool) {
    if (*complete) return;
    std::lock_guard<std::mutex> lock(mutex);
    ++cutOff;
  };
  if (answer.chunked) {
    res.set_chunked_content_provider(
        type,
        [piece, size, complete](size_t offset, httplib::DataSink& sink) {
          // The end is noticed one call after the last piece, when offset has reached size. An
          // empty body gets there on the first call. done() then writes the closing chunk, without
          // which the client would see a broken transfer.
          if (offset < size) return piece(offset, sink) > 0;
          *complete = true;
          sink.done();
          return true;
        },
        released);
    return;
  }
  // With a known length httplib stops asking once `size` bytes are out, so completion has to be
  // noted together with the last piece, not on an extra call as in the chunked case.
  res.set_content_provider(
      size, type,
      [piece, size, complete](size_t offset, size_t, httplib::DataSink& sink) {
        const size_t sent = piece(offset, sink);
        if (sent == 0) return false;
        if (offset + sent == size) *complete = true;
        return true;
      },
      released);
}

// Runs on an httplib worker thread, possibly for several requests at once. Faults and the route
// are chosen in one locked step; the waiting and the handler come after it, without holding the
// mutex for the whole time.
void TestServer::Impl::handle(const httplib::Request& req, httplib::Response& res) {
  RecordedRequest recorded;
  recorded.method = QString::fromStdString(req.method);
  recorded.path = QString::fromStdString(req.path);
  recorded.target = QString::fromStdString(req.target);
  const qsizetype q = recorded.target.indexOf(QLatin1Char('?'));
  // The query is taken from the target because req.path comes without it: "/a?x=1" leaves "x=1".
  if (q >= 0) recorded.query = QUrlQuery(recorded.target.mid(q + 1));
  for (const auto& [name, value] : req.headers) {
    // httplib adds these itself; they were not sent by the client.
    if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT") continue;
    recorded.headers.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value)});
  }
  recorded.body = QByteArray::fromStdString(req.body);

  std::chrono::milliseconds hold{0};
  std::optional<quint64> heldSince;  // held until a release after this many releases
  std::optional<Fault> answerFault;
  Handler handler;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Recorded before any delay, so a test can wait for a request to arrive while it is still
    // being held.
    requests.append(recorded);
    for (auto it = faults.begin(); it != faults.end();) {
      const bool matches = it->anyPath || it->path.match(recorded.path).hasMatch();
      const bool delays = it->kind == FaultKind::stall || it->kind == FaultKind::hold;
      // Only the first matching status or garbage fault is used. Later ones are passed over
      // without lowering their count and so remain for the next request: two failWith() calls with
      // times 1 fail two requests in the order they were set.
      if (!matches || (!delays && answerFault)) {
        ++it;
        continue;
      }
      // Matching stalls add up: 200 ms and 300 ms delay the request by 500 ms.
      if (it->kind == FaultKind::stall)
        hold += it->hold;
      else if (it->kind == FaultKind::hold)
        heldSince = releases;
      else
        answerFault = *it;
      // erase() returns the next element, so the iterator must not be advanced again after it.
      if (it->remaining > 0 && --it->remaining == 0)
        it = faults.erase(it);
      else
        ++it;
    }
    // Newest route first, so a test can override a route that a server's constructor registered
    // simply by adding its own.
    for (auto it = routes.crbegin(); it != routes.crend(); ++it) {
      if (!it->method.isEmpty() && it->method != recorded.method) continue;
      if (it->path.match(recorded.path).hasMatch()) {
        handler = it->handler;
        break;
      }
    }
  }

  // Ends early only when the server stops; releaseHeld() has no effect on it.
  if (hold.count() > 0) {
    std::unique_lock<std::mutex> lock(mutex);
    wake.wait_for(lock, hold, [this] { return stopping; });
  }
  if (heldSince) {
    std::unique_lock<std::mutex> lock(mutex);
    // heldSince was read in the locked step above, so a release that comes before this wait begins
    // is not lost. Having seen 2 releases, the request goes on at 3; releases made before it
    // arrived do not count.
    wake.wait(lock, [&] { return stopping || releases > *heldSince; });
  }
  // The faults that replace an answer are applied after the delays, so a request can first stall
  // and then fail. The handler is not called in that case.
  if (answerFault && answerFault->kind == FaultKind::status) {
    send(Answer::json(QJsonObject{{QStringLiteral("error"), QStringLiteral("scripted failure")}}, answerFault->status),
         res);
    return;
  }
  if (answerFault && answerFault->kind == FaultKind::garbage) {
    send(Answer::bytes(TestServer::garbage(), "application/json"), res);
    return;
  }
  // Reached when no route fits both the method and the path, so a known path asked with the wrong
  // method also answers 404.
  if (!handler) {
    send(Answer::json(QJsonObject{{QStringLiteral("error"), QStringLiteral("not found")}}, 404), res);
    return;
  }
  // The handler runs without the server's mutex, so it may call requests() or route() itself. It
  // can run on several threads at once and has to guard its own data.
  send(handler(recorded), res);
}

// Binds first and listens on a separate thread, so the port is known and requests are accepted by
// the time the constructor returns.
TestServer::TestServer() : m_impl(std::make_unique<Impl>()) {
  // Captures the Impl and not `this`. The Impl outlives the calls because the destructor joins the
  // listening thread before releasing it.
  auto dispatch = [impl = m_impl.get()](const httplib::Request& req, httplib::Response& res) {
    impl->handle(req, res);
  };
  m_impl->server.Get(".*", dispatch);
  m_impl->server.Post(".*", dispatch);
  m_impl->server.Put(".*", dispatch);
  m_impl->server.Delete(".*", dispatch);
  m_impl->server.Patch(".*", dispatch);
  m_impl->server.Options(".*", dispatch);
  // One request per connection ("Connection: close"): stopping then never waits for idle
  // keep-alive connections of the client.
  m_impl->server.set_keep_alive_max_count(1);
  m_impl->port = m_impl->server.bind_to_any_port("127.0.0.1");
  // Thrown before the thread is started, so there is nothing to join.
  if (m_impl->port <= 0) throw std::runtime_error("test server: cannot bind a loopback port");
  // The loop below waits until the server runs: httplib's stop() does nothing before that, and an
  // early stop() would then wait in join() for a server that goes on listening.
  m_impl->thread = std::thread([impl = m_impl.get()] { impl->server.listen_after_bind(); });
  while (!m_impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestServer::~TestServer() {
  stop();
}

// Can be called repeatedly, as the derived destructors do before the base one. `stopping` is not
// reset, so a stopped server stays stopped.
void TestServer::stop() {
  {
    // Set under the mutex so that a request between checking its condition and going to sleep
    // cannot miss the wake-up.
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->stopping = true;
  }
  m_impl->wake.notify_all();
  // Comes after the wake-up: a request still held by a fault would keep its worker busy and the
  // join below waiting.
  m_impl->server.stop();
  if (m_impl->thread.joinable()) m_impl->thread.join();
}

int TestServer::port() const {
  return m_impl->port;
}

QString TestServer::baseUrl() const {
  return QStringLiteral("http://127.0.0.1:%1").arg(m_impl->port);
}

QString TestServer::closedUrl() {
  // Let the system pick a free port, then let it go: nothing listens there afterwards.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const int port = probe.serverPort();
  probe.close();
  return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void TestServer::route(const QString& method, const QString& pathRegex, Handler handler) {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  m_impl->routes.append(Route{method, fullMatch(pathRegex), std::move(handler)});
}

// Answers GET with a fixed body. The path is escaped, so the dot in "/list.m3u" matches only a
// dot. Calling it again for the same path replaces the answer, because newer routes win.
void TestServer::serve(const QString& path, QByteArray body, QByteArray contentType) {
  route(QStringLiteral("GET"), QRegularExpression::escape(path),
        [body = std::move(body), contentType = std::move(contentType)](const RecordedRequest&) {
          return Answer::bytes(body, contentType);
        });
}

namespace {
// An empty pattern covers every path and leaves the expression unused; otherwise the pattern has
// to match the whole path, as for routes.
Fault makeFault(FaultKind kind, const QString& pathRegex, int times) {
  Fault fault{kind, {}, pathRegex.isEmpty(), times};
  if (!pathRegex.isEmpty()) fault.path = fullMatch(pathRegex);
  return fault;
}
}  // namespace

void TestServer::failWith(int status, const QString& pathRegex, int times) {
  Fault fault = makeFault(FaultKind::status, pathRegex, times);
  fault.status = status;
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  m_impl->faults.append(fault);
}

// Only delays: after the time is up the request gets its normal answer, unless a status or garbage
// fault matches it too.
void TestServer::stallFor(std::chrono::milliseconds hold, const QString& pathRegex, int times) {
  Fault fault = makeFault(FaultKind::stall, pathRegex, times);
  fault.hold = hold;
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  m_impl->faults.append(fault);
}

void TestServer::holdUntilReleased(const QString& pathRegex, int times) {
  Fault fault = makeFault(FaultKind::hold, pathRegex, times);
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  m_impl->faults.append(fault);
}

// Lets go the requests held at this moment. The hold fault itself stays in the list, so later
// requests are held again until its count runs out or clearFaults() is called.
void TestServer::releaseHeld() {
  {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    ++m_impl->releases;
  }
  m_impl->wake.notify_all();
}

void TestServer::answerGarbage(const QString& pathRegex, int times) {
  Fault fault = makeFault(FaultKind::garbage, pathRegex, times);
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  m_impl->faults.append(fault);
}

// Affects requests still to come. One that is already held has taken its copy of the fault and
// still needs releaseHeld() or stop().
void TestServer::clearFaults() {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  m_impl->faults.clear();
}

// Returns a copy taken under the mutex, so a caller can walk through it while new requests are
// being added.
QList<RecordedRequest> TestServer::requests() const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  return m_impl->requests;
}

QList<RecordedRequest> TestServer::requestsTo(const QString& pathRegex) const {
  const QRegularExpression re = fullMatch(pathRegex);
  QList<RecordedRequest> out;
  // Works on the copy from requests(), which takes the mutex itself; locking here as well would
  // deadlock.
  for (const auto& r : requests()) {
    if (re.match(r.path).hasMatch()) out.append(r);
  }
  return out;
}

int TestServer::requestCount() const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  return static_cast<int>(m_impl->requests.size());
}

void TestServer::clearRequests() {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  m_impl->requests.clear();
}

// Counts requests since the last clearRequests(), whatever their path. qWaitFor keeps processing
// events, so a client living in the calling thread can send its requests meanwhile.
bool TestServer::waitForRequests(int count, std::chrono::milliseconds timeout) const {
  return QTest::qWaitFor([&] { return requestCount() >= count; }, static_cast<int>(timeout.count()));
}

int TestServer::cutOffAnswers() const {
  std::lock_guard<std::mutex> lock(m_impl->mutex);
  return m_impl->cutOff;
}

// The count rises only when httplib drops the response, somewhat after the client has gone, so a
// test has to wait for it instead of reading it once.
bool TestServer::waitForCutOffAnswers(int count, std::chrono::milliseconds timeout) const {
  return QTest::qWaitFor([&] { return cutOffAnswers() >= count; }, static_cast<int>(timeout.count()));
}

QByteArray TestServer::garbage() {
  // The length is passed explicitly because the leading zero byte would otherwise end the array
  // before it began.
  return QByteArray("\x00\xff\xfe<html>{{not json\x80\x81", 22);
}

// ---- BackendTestServer -----------------------------------------------------------------------

namespace {
QByteArray compact(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
}  // namespace

// Stops here and not just in the base destructor: by then this class's members would be gone while
// handlers on server threads could still be reading them.
BackendTestServer::~BackendTestServer() {
  stop();
}

// The patterns accept one or more slashes after "/api", so a client that joins apiUrl(), which
// ends in a slash, with "/playlists" still reaches its route.
BackendTestServer::BackendTestServer() {
  route(QStringLiteral("POST"), QStringLiteral("/api/+authenticate"), [this](const RecordedRequest&) {
    return locked([this] {
      // A raw body wins over the structured answer and goes out as it is, without the encoding and
      // the "data" wrapper applied below.
      if (m_authRawBody) return Answer::bytes(*m_authRawBody, "application/json");
      const QJsonObject answer = m_authAnswer.value_or(sampleAnswer({}));
      const QString scrambled = DataEncodeRepository().customEncode(QString::fromUtf8(compact(answer)));
      return Answer::json(QJsonObject{{QStringLiteral("data"), scrambled}});
    });
  });
  route(QStringLiteral("POST"), QStringLiteral("/api/+parent-control/update"), [](const RecordedRequest&) {
    return Answer::json(QJsonObject{{QStringLiteral("status"), true}});
  });
  route(QStringLiteral("POST"), QStringLiteral("/api/+playlists"), [this](const RecordedRequest& request) {
    // Decoded before locked(), as it needs only the request and none of the server's settings.
    const auto payload = decodedPayload(request);
    return locked([&] {
      // A scripted answer comes before the payload check, so it is sent even for a request that
      // cannot be decoded.
      if (m_playlistAnswer) return Answer::json(*m_playlistAnswer);
      if (!payload) return Answer::json(QJsonObject{{QStringLiteral("error"), QStringLiteral("bad payload")}}, 400);
      // toString() gives an empty string for a missing id and for one sent as a number; both count
      // as a new playlist and take the next number. An id of "7" is returned as the number 7.
      const QString id = payload->value(QStringLiteral("playlist_id")).toString();
      QJsonObject playlist{
          {QStringLiteral("id"), id.isEmpty() ? QJsonValue(m_nextPlaylistId++) : QJsonValue(id.toInt())},
          {QStringLiteral("name"), payload->value(QStringLiteral("playlist_name"))},
          {QStringLiteral("url"), payload->value(QStringLiteral("playlist_url"))},
          {QStringLiteral("is_protected"), 0},
      };
      return Answer::json(playlist);
    });
  });
  route(QStringLiteral("POST"), QStringLiteral("/api/+playlists/delete"), [this](const RecordedRequest&) {
    return locked([this] { return Answer::json(QJsonObject{{QStringLiteral("status"), m_deleteStatus}}); });
  });
}

QString BackendTestServer::apiUrl() const {
  return baseUrl() + QStringLiteral("/api/");
}

void BackendTestServer::setAuthenticateAnswer(const QJsonObject& answer) {
  locked([&] {
    m_authAnswer = answer;
    // Dropping the raw body matters: it has precedence, so the new answer would otherwise not be
    // sent.
    m_authRawBody.reset();
  });
}

void BackendTestServer::setAuthenticateRawBody(QByteArray body) {
  locked([&] { m_authRawBody = std::move(body); });
}

void BackendTestServer::setPlaylistAnswer(std::optional<QJsonObject> answer) {
  locked([&] { m_playlistAnswer = std::move(answer); });
}

void BackendTestServer::setDeleteStatus(const QJsonValue& status) {
  locked([&] { m_deleteStatus = status; });
}

// Undoes the client's wrapping in two steps: the body must be an object with a string under
// "data", and that string must decode to an object. nullopt if either step fails.
std::optional<QJsonObject> BackendTestServer::decodedPayload(const RecordedRequest& request) {
  const auto outer = request.jsonBody();
  if (!outer || !outer->value(QStringLiteral("data")).isString()) return std::nullopt;
  const auto inner = DataEncodeRepository().customDecode(outer->value(QStringLiteral("data")).toString());
  if (!inner || !inner->isObject()) return std::nullopt;
  return inner->toObject();
}

// Requests whose payload cannot be decoded are left out, so the list can be shorter than the
// number of requests to that path.
QList<QJsonObject> BackendTestServer::payloadsTo(const QString& suffix) const {
  QList<QJsonObject> out;
  for (const auto& r : requests()) {
    if (!r.path.endsWith(suffix)) continue;
    if (auto payload = decodedPayload(r)) out.append(*payload);
  }
  return out;
}

QJsonObject BackendTestServer::sampleAnswer(const QJsonArray& urls) {
  return QJsonObject{
      {QStringLiteral("device_key"), QStringLiteral("482913")},
      {QStringLiteral("mac_address"), QStringLiteral("3A:7F:12:C4:9B:01")},
      {QStringLiteral("windows"),
       QJsonObject{{QStringLiteral("version"), QStringLiteral("1.0.0")}, {QStringLiteral("link"), QString()}}},
      {QStringLiteral("parent_synced"), QStringLiteral("1")},
      {QStringLiteral("urls"), urls},
  };
}

// ---- PanelTestServer -------------------------------------------------------------------------

PanelTestServer::~PanelTestServer() {
  // Needed in this class as well, since its handlers read the lists and credentials that are
  // destroyed before the base class.
  stop();
}

PanelTestServer::PanelTestServer() {
  route(QStringLiteral("GET"), QStringLiteral(".*/player_api\\.php"),
        [this](const RecordedRequest& request) { return answer(request); });
  route(QStringLiteral("GET"), QStringLiteral(".*/get\\.php"), [this](const RecordedRequest& request) {
    return locked([&] {
      if (request.queryValue(QStringLiteral("username")) != m_username ||
          request.queryValue(QStringLiteral("password")) != m_password) {
        // Wrong credentials give an HTTP error here, while the player_api route reports them
        // inside the JSON as auth 0.
        return Answer::bytes("", "text/plain", 401);
      }
      return Answer::bytes(m_m3u, "audio/x-mpegurl");
    });
  });
}

QString PanelTestServer::username() const {
  return locked([this] { return m_username; });
}
QString PanelTestServer::password() const {
  return locked([this] { return m_password; });
}

// Both change in one locked step, so no request is checked against the new name with the old
// password.
void PanelTestServer::setCredentials(const QString& username, const QString& password) {
  locked([&] {
    m_username = username;
    m_password = password;
  });
}

QString PanelTestServer::playerApiUrl() const {
  // The two-value form of arg() fills both places in one pass, so a "%2" inside the user name is
  // not taken for a place marker.
  return baseUrl() + QStringLiteral("/player_api.php?username=%1&password=%2").arg(username(), password());
}

QString PanelTestServer::playlistUrl() const {
  return baseUrl() +
         QStringLiteral("/get.php?username=%1&password=%2&type=m3u_plus&output=ts").arg(username(), password());
}

void PanelTestServer::setClock(const QString& timeNow, const QJsonValue& timestampNow) {
  locked([&] { m_clock = qMakePair(timeNow, timestampNow); });
}

void PanelTestServer::setLoginAnswer(std::optional<QByteArray> body) {
  locked([&] { m_loginAnswer = std::move(body); });
}

void PanelTestServer::setExpDate(const QJsonValue& expDate) {
  locked([&] { m_expDate = expDate; });
}

// Replaces the built-in list for this action. An empty array counts as set and is sent as an empty
// body, not as the default list.
void PanelTestServer::setList(const QString& action, QByteArray json) {
  locked([&] { m_lists[action] = std::move(json); });
}

void PanelTestServer::setListMode(ListMode mode) {
  locked([&] { m_listMode = mode; });
}

void PanelTestServer::setContentType(QByteArray contentType) {
  locked([&] { m_contentType = std::move(contentType); });
}

void PanelTestServer::setVodInfo(const QString& vodId, QByteArray json) {
  locked([&] { m_vodInfo[vodId] = std::move(json); });
}

void PanelTestServer::setSeriesInfo(const QString& seriesId, QByteArray json) {
  locked([&] { m_seriesInfo[seriesId] = std::move(json); });
}

void PanelTestServer::setGuide(const QString& streamId, QByteArray json) {
  locked([&] { m_guides[streamId] = std::move(json); });
}

void PanelTestServer::setM3u(QByteArray text) {
  locked([&] { m_m3u = std::move(text); });
}

// Called with m_mutex held.
Answer PanelTestServer::panelJson(QByteArray json, bool isList) const {
  Answer a;
  a.contentType = m_contentType;
  if (isList && m_listMode == ListMode::jsonText) {
    // Sends the list as a JSON string holding JSON: [] becomes "[]" with the quotes, and a client
    // has to parse twice. Only lists are wrapped; login and detail answers stay plain.
    a.body = Answer::json(QJsonValue(QString::fromUtf8(json))).body;
  } else {
    a.body = std::move(json);
  }
  return a;
}

Answer PanelTestServer::answer(const RecordedRequest& request) const {
  const QString action = request.queryValue(QStringLiteral("action"));
  // Builds the whole answer inside one locked() call, so it reflects one state of the settings. It
  // uses m_username directly because username() would enter locked() again from within.
  return locked([&] {
    if (request.queryValue(QStringLiteral("username")) != m_username ||
        request.queryValue(QStringLiteral("password")) != m_password) {
      return panelJson(R"({"user_info":{"auth":0}})", false);
    }
    if (action.isEmpty()) {
      // A scripted login body replaces the whole answer, so the clock and expiry settings have no
      // effect while it is set. The credentials have already been checked.
      if (m_loginAnswer) return panelJson(*m_loginAnswer, false);
      QString timeNow;
      QJsonValue timestampNow;
      // A scripted clock is passed on unchanged, so the time text and the timestamp may disagree,
      // which lets a test play a panel in another zone.
      if (m_clock) {
        timeNow = m_clock->first;
        timestampNow = m_clock->second;
      } else {
        // A panel whose own zone is UTC: offset 0 whatever the device's zone is.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        timeNow = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        timestampNow = now.toSecsSinceEpoch();
      }
      QJsonObject userInfo{
          {QStringLiteral("username"), m_username},
          {QStringLiteral("password"), m_password},
          {QStringLiteral("message"), QString()},
          {QStringLiteral("auth"), 1},
          {QStringLiteral("status"), QStringLiteral("Active")},
          {QStringLiteral("is_trial"), QStringLiteral("0")},
          {QStringLiteral("active_cons"), QStringLiteral("0")},
          {QStringLiteral("created_at"), QStringLiteral("1700000000")},
          {QStringLiteral("max_connections"), QStringLiteral("1")},
          {QStringLiteral("allowed_output_formats"), QJsonArray{QStringLiteral("m3u8"), QStringLiteral("ts")}},
      };
      // An undefined or null date leaves the key out altogether instead of sending null.
      if (!m_expDate.isUndefined() && !m_expDate.isNull()) userInfo.insert(QStringLiteral("exp_date"), m_expDate);
      QJsonObject serverInfo{
          {QStringLiteral("url"), QStringLiteral("127.0.0.1")},
          {QStringLiteral("port"), QString::number(port())},
          {QStringLiteral("https_port"), QStringLiteral("443")},
          {QStringLiteral("server_protocol"), QStringLiteral("http")},
          {QStringLiteral("rtmp_port"), QStringLiteral("8880")},
          {QStringLiteral("timezone"), QStringLiteral("UTC")},
          {QStringLiteral("timestamp_now"), timestampNow},
          {QStringLiteral("time_now"), timeNow},
      };
      return panelJson(
          compact(QJsonObject{{QStringLiteral("user_info"), userInfo}, {QStringLiteral("server_info"), serverInfo}}),
          false);
    }
    if (action == QLatin1String(kLiveCategories) || action == QLatin1String(kVodCategories) ||
        action == QLatin1String(kSeriesCategories) || action == QLatin1String(kLiveStreams) ||
        action == QLatin1String(kVodStreams) || action == QLatin1String(kSeries)) {
      // The only call that passes true, which makes these six lists subject to the list mode.
      return panelJson(m_lists.value(action, defaultList(action)), true);
    }
    if (action == QLatin1String("get_vod_info")) {
      return panelJson(m_vodInfo.value(request.queryValue(QStringLiteral("vod_id")), R"({"info":[],"movie_data":[]})"),
                       false);
    }
    if (action == QLatin1String("get_series_info")) {
      return panelJson(m_seriesInfo.value(request.queryValue(QStringLiteral("series_id")),
                                          R"({"seasons":[],"info":[],"episodes":[]})"),
                       false);
    }
    if (action == QLatin1String("get_simple_data_table")) {
      return panelJson(m_guides.value(request.queryValue(QStringLiteral("stream_id")), R"({"epg_listings":[]})"),
                       false);
    }
    // An unknown action answers with an empty list rather than an error.
    return panelJson("[]", false);
  });
}

// Ids come as numbers in some entries and as strings in others, and several fields are null or
// absent, so a parser meets these variants by default. The lists belong together: streams with
// category 1 or 2 refer to the live categories, 10 and 11 to the films, 20 and 21 to the series.
// Change them together.
QByteArray PanelTestServer::defaultList(const QString& action) {
  if (action == QLatin1String(kLiveCategories)) {
    return R"([{"category_id":"1","category_name":"News","parent_id":0},)"
           R"({"category_id":2,"category_name":"Sport","parent_id":0}])";
  }
  if (action == QLatin1String(kVodCategories)) {
    return R"([{"category_id":"10","category_name":"Action","parent_id":0},)"
           R"({"category_id":"11","category_name":"Drama","parent_id":0}])";
  }
  if (action == QLatin1String(kSeriesCategories)) {
    return R"([{"category_id":"20","category_name":"Crime","parent_id":0},)"
           R"({"category_id":"21","category_name":"Comedy","parent_id":0}])";
  }
  if (action == QLatin1String(kLiveStreams)) {
    return R"([{"num":1,"name":"News One","stream_type":"live","stream_id":101,"stream_icon":"http://127.0.0.1/n1.png",)"
           R"("epg_channel_id":"news1","added":"1700000000","category_id":"1","custom_sid":"","tv_archive":1,)"
           R"("direct_source":"","tv_archive_duration":3},)"
           R"({"num":2,"name":"Sport HD","stream_type":"live","stream_id":"102","stream_icon":"",)"
           R"("epg_channel_id":null,"added":"1700000100","category_id":2,"tv_archive":0,"tv_archive_duration":0},)"
           R"({"num":3,"name":"Sport 2","stream_type":"live","stream_id":103,"stream_icon":null,)"
           R"("added":"1700000200","category_id":"2","tv_archive":"1","container_extension":"m3u8"}])";
  }
  if (action == QLatin1String(kVodStreams)) {
    return R"([{"num":1,"name":"The Long Road","stream_type":"movie","stream_id":201,)"
           R"("stream_icon":"http://127.0.0.1/p201.jpg","rating":7.0,"rating_5based":3.5,"added":"1700001000",)"
           R"("category_id":"10","container_extension":"mkv","custom_sid":null,"direct_source":"",)"
           R"("trailer":"dQw4w9WgXcQ","tmdb":"550"},)"
           R"({"num":2,"name":"Quiet Harbour","stream_type":"movie","stream_id":"202","stream_icon":"",)"
           R"("rating":6,"added":"1700002000","category_id":"11","container_extension":"mp4","trailer":"","tmdb":123},)"
           R"({"num":3,"name":"Untitled","stream_type":"movie","stream_id":203,"stream_icon":null,)"
           R"("rating":null,"added":null,"category_id":"10","container_extension":"avi","trailer":null,"tmdb":null}])";
  }
  if (action == QLatin1String(kSeries)) {
    return R"([{"num":1,"name":"Night Shift","series_id":301,"cover":"http://127.0.0.1/s301.jpg","plot":"",)"
           R"("rating":"8.1","rating_5based":4.1,"last_modified":"1700003000","category_id":"20",)"
           R"("youtube_trailer":"abc123","tmdb":"1399"},)"
           R"({"num":2,"name":"Two Rooms","series_id":"302","cover":"","rating":7.5,"last_modified":"1700004000",)"
           R"("category_id":"21","youtube_trailer":"","tmdb":""}])";
  }
  return "[]";
}

// ---- M3uTestServer ---------------------------------------------------------------------------

M3uTestServer::~M3uTestServer() {
  stop();
}

QString M3uTestServer::host(const QString& path, QByteArray text) {
  serve(path, std::move(text), "audio/x-mpegurl");
  return baseUrl() + path;
}

// Reads the file once, at the time of the call; an unreadable file throws, so the test fails here
// and not later with an empty playlist.
QString M3uTestServer::hostFile(const QString& path, const QString& filePath) {
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("test server: cannot read " + filePath.toStdString());
  return host(path, file.readAll());
}

// ---- TmdbTestServer --------------------------------------------------------------------------

namespace {
QByteArray readTestData(const QString& relative) {
  QFile file(QStringLiteral(NORVANE_TESTDATA_DIR "/") + relative);
  // An unreadable file gives an empty array without any error, unlike hostFile().
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Answer tmdbError(int status, int code, const QString& message) {
  return Answer::json(QJsonObject{{QStringLiteral("status_code"), code},
                                  {QStringLiteral("status_message"), message},
                                  {QStringLiteral("success"), false}},
                      status);
}
}  // namespace

// Stops before the credit tables and the key are destroyed, as the handlers read them.
TmdbTestServer::~TmdbTestServer() {
  stop();
}

TmdbTestServer::TmdbTestServer() {
  m_movieCredits.insert(QStringLiteral("550"), readTestData(QStringLiteral("tmdb/tmdb_movie_550_credits.json")));
  m_personCredits.insert(QStringLiteral("287"), readTestData(QStringLiteral("tmdb/tmdb_person_movie_credits.json")));
  // One lambda serves both tables: the pointer to member says which map to look in, and it is
  // resolved inside locked().
  auto serveFrom = [this](const QMap<QString, QByteArray> TmdbTestServer::*table, const RecordedRequest& request,
                          const QString& id) {
    return locked([&] {
      // The key is checked before the id, so a wrong key gives 401 even for an unknown film or
      // person.
      if (request.queryValue(QStringLiteral("api_key")) != m_apiKey) {
        return tmdbError(401, 7, QStringLiteral("Invalid API key: You must be granted a valid key."));
      }
      const auto& map = this->*table;
      auto it = map.constFind(id);
      if (it == map.constEnd())
        return tmdbError(404, 34, QStringLiteral("The resource you requested could not be found."));
      return Answer::bytes(*it, "application/json;charset=utf-8");
    });
  };
  // The route pattern only selects the handler and passes no captures on, so the handler matches
  // again to get the id: "/3/movie/550/credits" gives "550".
  static const QRegularExpression movieRe(QStringLiteral("^/3/movie/([^/]+)/credits$"));
  static const QRegularExpression personRe(QStringLiteral("^/3/person/([^/]+)/movie_credits$"));
  route(QStringLiteral("GET"), QStringLiteral("/3/movie/[^/]+/credits"), [serveFrom](const RecordedRequest& request) {
    return serveFrom(&TmdbTestServer::m_movieCredits, request, movieRe.match(request.path).captured(1));
  });
  route(QStringLiteral("GET"), QStringLiteral("/3/person/[^/]+/movie_credits"),
        [serveFrom](const RecordedRequest& request) {
          return serveFrom(&TmdbTestServer::m_personCredits, request, personRe.match(request.path).captured(1));
        });
}

QString TmdbTestServer::apiBase() const {
  return baseUrl() + QStringLiteral("/3");
}

QString TmdbTestServer::apiKey() const {
  return locked([this] { return m_apiKey; });
}

void TmdbTestServer::setApiKey(const QString& key) {
  locked([&] { m_apiKey = key; });
}

// Adds an id or replaces its answer, including the sample loaded by the constructor. Ids without
// an entry answer 404.
void TmdbTestServer::setMovieCredits(const QString& movieId, QByteArray json) {
  locked([&] { m_movieCredits[movieId] = std::move(json); });
}

void TmdbTestServer::setPersonMovieCredits(const QString& personId, QByteArray json) {
  locked([&] { m_personCredits[personId] = std::move(json); });
}

}  // namespace testutil
