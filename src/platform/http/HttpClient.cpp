#include "platform/http/HttpClient.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include "shared/extensions/MyHttpOverrides.h"

std::optional<QJsonObject> HttpResponse::jsonObject() const {
  auto value = json();
  if (!value || !value->isObject()) return std::nullopt;
  return value->toObject();
}

std::optional<QJsonValue> HttpResponse::parseJsonValue(const QByteArray& text) {
  // QJsonDocument only takes objects and arrays at the top; wrapping the text in an array lets it
  // read any single value (a bare string is how some panels send their lists as JSON text).
  QByteArray wrapped;
  wrapped.reserve(text.size() + 2);
  wrapped.append('[').append(text).append(']');
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(wrapped, &error);
  if (error.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
  const QJsonArray array = doc.array();
  if (array.size() != 1) return std::nullopt;  // empty text, or several values separated by commas
  return array.first();
}

namespace {

enum class Phase { connecting, sending, receiving, done };

// Runs the connect / send / receive time-outs of one reply (see HttpTimeouts) and aborts the reply
// when one runs out. Lives as a child of the reply.
class PhaseTimer : public QObject {
 public:
  PhaseTimer(QNetworkReply* reply, const HttpTimeouts& timeouts)
      : QObject(reply), m_reply(reply), m_timeouts(timeouts) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
      m_timedOut = true;
      m_timeoutPhase = m_phase;
      m_reply->abort();
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64) {
      if (sent <= 0) return;
      if (m_phase == Phase::connecting)
        enter(Phase::sending);
      else if (m_phase == Phase::sending)
        restart();
    });
    connect(reply, &QNetworkReply::requestSent, this, [this] { enterAtLeast(Phase::receiving); });
    // Any part of the answer means the request went out completely.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { activity(); });
    connect(reply, &QNetworkReply::readyRead, this, [this] { activity(); });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
      if (received > 0) activity();
    });
    connect(reply, &QNetworkReply::finished, this, [this] {
      m_phase = Phase::done;
      m_timer.stop();
    });
    enter(Phase::connecting);
  }

  bool timedOut() const { return m_timedOut; }
  Phase phaseAtTimeout() const { return m_timeoutPhase; }

 private:
  void activity() {
    if (m_phase == Phase::receiving)
      restart();
    else
      enterAtLeast(Phase::receiving);
  }

  void enterAtLeast(Phase phase) {
    if (m_phase < phase) enter(phase);
  }

  void enter(Phase phase) {
    m_phase = phase;
    restart();
  }

  void restart() {
    std::chrono::milliseconds limit{0};
    switch (m_phase) {
      case Phase::connecting:
        limit = m_timeouts.connect;
        break;
      case Phase::sending:
        limit = m_timeouts.send;
        break;
      case Phase::receiving:
        limit = m_timeouts.receive;
        break;
      case Phase::done:
        break;
    }
    if (limit.count() > 0)
      m_timer.start(limit);
    else
      m_timer.stop();
  }

  QNetworkReply* m_reply;
  HttpTimeouts m_timeouts;
  QTimer m_timer;
  Phase m_phase = Phase::connecting;
  bool m_timedOut = false;
  Phase m_timeoutPhase = Phase::done;
};

QString phaseName(Phase phase) {
  switch (phase) {
    case Phase::connecting:
      return QStringLiteral("connect");
    case Phase::sending:
      return QStringLiteral("send");
    case Phase::receiving:
      return QStringLiteral("receive");
    case Phase::done:
      break;
  }
  return QStringLiteral("request");
}

}  // namespace

HttpClient::HttpClient(HttpTimeouts timeouts)
    : m_manager(MyHttpOverrides::createClient(nullptr), [](QNetworkAccessManager* manager) { manager->deleteLater(); }),
      m_timeouts(timeouts) {}

HttpClient::~HttpClient() = default;

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, Headers headers) {
  co_return co_await send("GET", std::move(url), std::move(headers), {}, {});
}

QCoro::Task<HttpResponse> HttpClient::postJson(QUrl url, QJsonObject body, Headers headers) {
  headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
  co_return co_await send("POST", std::move(url), std::move(headers),
                          QJsonDocument(body).toJson(QJsonDocument::Compact), {});
}

QCoro::Task<HttpResponse> HttpClient::download(QUrl url, QString filePath, Headers headers, qint64 maxBytes) {
  co_return co_await send("GET", std::move(url), std::move(headers), {}, std::move(filePath), maxBytes);
}

QCoro::Task<HttpResponse> HttpClient::send(QByteArray verb, QUrl url, Headers headers, QByteArray body,
                                           QString filePath, qint64 maxBytes) {
  // Keep the manager alive for the whole request, even if this client goes away meanwhile.
  std::shared_ptr<QNetworkAccessManager> manager = m_manager;
  const HttpTimeouts timeouts = m_timeouts;

  HttpResponse response;
  if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
    response.failure = HttpFailure::connection;
    response.errorText = QStringLiteral("invalid address: %1").arg(url.toString());
    co_return response;
  }

  std::unique_ptr<QFile> sink;
  if (!filePath.isEmpty()) {
    sink = std::make_unique<QFile>(filePath);
    if (!sink->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      response.failure = HttpFailure::file;
      response.errorText = sink->errorString();
      co_return response;
    }
  }

  QNetworkRequest request(url);
  for (const auto& [name, value] : headers) {
    request.setRawHeader(name, value);
    // A caller that names the agent means it (the clients' factory otherwise stamps its own).
    if (name.compare("User-Agent", Qt::CaseInsensitive) == 0)
      request.setAttribute(MyHttpOverrides::keepOwnUserAgent, true);
  }
  // Our own timers replace Qt's single transfer time-out.
  request.setTransferTimeout(0);

  QNetworkReply* reply =
      body.isEmpty() && verb == "GET" ? manager->get(request) : manager->sendCustomRequest(request, verb, body);
  QPointer<QNetworkReply> guard(reply);
  auto* phases = new PhaseTimer(reply, timeouts);
  QPointer<PhaseTimer> phaseGuard(phases);
  bool writeFailed = false;
  bool tooLarge = false;
  qint64 written = 0;
  QMetaObject::Connection writer;
  if (sink) {
    QFile* file = sink.get();
    writer = QObject::connect(reply, &QNetworkReply::readyRead, reply,
                              [reply, file, maxBytes, &writeFailed, &tooLarge, &written] {
                                const QByteArray chunk = reply->readAll();
                                if (writeFailed || tooLarge) return;
                                written += chunk.size();
                                if (maxBytes >= 0 && written > maxBytes) {
                                  // Past the limit nothing more is written, and the rest is not fetched.
                                  tooLarge = true;
                                  reply->abort();
                                  return;
                                }
                                if (file->write(chunk) != chunk.size()) {
                                  writeFailed = true;
                                  reply->abort();
                                }
                              });
  }

  co_await reply;
  if (!guard) {
    response.errorText = QStringLiteral("request dropped");
    co_return response;
  }
  // Nothing may reach this frame once it is gone (the write handler holds references into it).
  QObject::disconnect(writer);
  reply->deleteLater();

  const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  response.status = statusAttr.isValid() ? statusAttr.toInt() : 0;
  if (!reply->isOpen()) {
    // Aborted: nothing left to read.
  } else if (sink) {
    const QByteArray rest = reply->readAll();
    written += rest.size();
    if (maxBytes >= 0 && written > maxBytes) tooLarge = true;
    if (!tooLarge && !writeFailed && sink->write(rest) != rest.size()) writeFailed = true;
    if (!sink->flush()) writeFailed = true;
  } else {
    response.body = reply->readAll();
  }

  const bool timedOut = phaseGuard && phaseGuard->timedOut();
  if (tooLarge) {
    response.failure = HttpFailure::tooLarge;
    response.errorText = QStringLiteral("answer larger than %1 bytes").arg(maxBytes);
  } else if (timedOut) {
    response.failure = HttpFailure::timeout;
    response.errorText = QStringLiteral("%1 time-out").arg(phaseName(phaseGuard->phaseAtTimeout()));
  } else if (writeFailed) {
    response.failure = HttpFailure::file;
    response.errorText = sink->errorString();
  } else if (response.status != 0 && reply->error() != QNetworkReply::NoError && response.status >= 200 &&
             response.status <= 299) {
    // A good status but the answer broke off (reset, closed early): the body is incomplete.
    response.failure = HttpFailure::connection;
    response.errorText = reply->errorString();
  } else if (response.status != 0) {
    // Qt reports 4xx/5xx as errors too; the status is what decides here.
    const bool ok = response.status >= 200 && response.status <= 299;
    response.failure = ok ? HttpFailure::none : HttpFailure::status;
    if (!ok) response.errorText = QStringLiteral("HTTP status %1").arg(response.status);
  } else {
    response.failure = HttpFailure::connection;
    response.errorText = reply->errorString();
  }

  if (sink) {
    sink->close();
    if (!response.succeeded()) sink->remove();
  }
  co_return response;
}
