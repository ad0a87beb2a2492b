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
#include <algorithm>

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

QCoro::Task<HttpResponse> HttpClient::get(QUrl url, qint64 maxBytes, Headers headers) {
  co_return co_await send("GET", std::move(url), std::move(headers), {}, {}, maxBytes);
}

QCoro::Task<HttpResponse> HttpClient::postJson(QUrl url, QJsonObject body, qint64 maxBytes, Headers headers) {
  headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
  co_return co_await send("POST", std::move(url), std::move(headers),
                          QJsonDocument(body).toJson(QJsonDocument::Compact), {}, maxBytes);
}

QCoro::Task<HttpResponse> HttpClient::download(QUrl url, QString filePath, qint64 maxBytes, Headers headers) {
  co_return co_await send("GET", std::move(url), std::move(headers), {}, std::move(filePath), maxBytes);
}

QCoro::Task<HttpResponse> HttpClient::send(QByteArray verb, QUrl url, Headers headers, QByteArray body,
                                           QString filePath, qint64 maxBytes) {
  // Keep the manager alive for the whole request, even if this client goes away meanwhile.
  std::shared_ptr<QNetworkAccessManager> manager = m_manager;
  const HttpTimeouts timeouts = m_timeouts;
  maxBytes = std::max<qint64>(maxBytes, 0);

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

  // The answer is taken as it arrives, so that Qt's buffer never holds more than one piece and the
  // limit is checked on every piece: into the file, or into the body kept in memory.
  bool writeFailed = false;
  bool tooLarge = false;
  qint64 declared = -1;  // the Content-Length of an answer that was too large by it
  qint64 received = 0;
  QFile* file = sink.get();
  QByteArray& kept = response.body;
  // Takes one piece; false once the answer is given up (past the limit, or the file failed).
  auto take = [file, maxBytes, &writeFailed, &tooLarge, &received, &kept](const QByteArray& chunk) {
    if (writeFailed || tooLarge) return false;
    received += chunk.size();
    if (received > maxBytes) {
      // Past the limit nothing more is kept, and the rest is not fetched.
      tooLarge = true;
      return false;
    }
    if (!file) {
      kept.append(chunk);
    } else if (file->write(chunk) != chunk.size()) {
      writeFailed = true;
      return false;
    }
    return true;
  };
  const QMetaObject::Connection reader = QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, &take] {
    if (!take(reply->readAll())) reply->abort();
  });
  const QMetaObject::Connection header = QObject::connect(
      reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, file, &tooLarge, &declared, &kept] {
        // A compressed answer's Content-Length counts the compressed bytes, not the body the caller
        // gets: only the bytes as they arrive tell for it.
        const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed();
        if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0) return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!length.isValid()) return;
        const qint64 bytes = length.toLongLong();
        if (bytes > maxBytes) {
          tooLarge = true;
          declared = bytes;
          reply->abort();
        } else if (!file && bytes > 0 && kept.isEmpty()) {
          // One allocation for a large answer instead of repeated growth (and copies) as it arrives.
          kept.reserve(bytes);
        }
      });

  co_await reply;
  if (!guard) {
    response.body.clear();
    response.errorText = QStringLiteral("request dropped");
    co_return response;
  }
  // Nothing may reach this frame once it is gone (the handlers hold references into it).
  QObject::disconnect(reader);
  QObject::disconnect(header);
  reply->deleteLater();

  const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  response.status = statusAttr.isValid() ? statusAttr.toInt() : 0;
  if (!reply->isOpen()) {
    // Aborted: what arrived is not the answer.
    response.body.clear();
  } else {
    take(reply->readAll());
    if (sink && !sink->flush()) writeFailed = true;
  }

  const bool timedOut = phaseGuard && phaseGuard->timedOut();
  if (tooLarge) {
    response.body.clear();
    response.failure = HttpFailure::tooLarge;
    response.errorText =
        declared >= 0
            ? QStringLiteral("answer of %1 bytes is larger than the limit of %2 bytes").arg(declared).arg(maxBytes)
            : QStringLiteral("answer larger than the limit of %1 bytes").arg(maxBytes);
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
