// The reads of single items: a channel's programme guide and a movie's or series' details.
#include <QCoroFuture>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/json/JsonParser.h"
#include "repositories/ContentRepository.h"
#include "shared/config/Globals.h"

namespace {

// Answers up to this size are read on the calling thread: a seven-day guide of one channel is a
// few hundred kilobytes at most and reads in well under a frame, and a hop to the worker pool would
// wait behind a catalogue load. Larger ones go to a worker.
constexpr qsizetype kInlineAnswerBytes = 512 * 1024;

json::Object detailObject(const QByteArray& body) {
  json::Parser parser;
  auto answer = parser.parse(body);
  if (!answer || !answer->isObject()) return {};
  return answer->toObject();
}

}  // namespace

QCoro::Task<GuideResult> ContentRepository::getPrograms(QString channelId, bool isOnlyReply) {
  const AppGlobals& g = globals();
  if (g.isM3u) co_return GuideResult{};
  QPointer<ContentRepository> self(this);
  const HttpResponse response = co_await m_http.get(
      QUrl(g.playerApiUrl + QStringLiteral("&action=get_simple_data_table&stream_id=") + channelId));
  if (!self || !response.succeeded()) co_return GuideResult{};
  const qint64 now = m_now().toSecsSinceEpoch();
  const qint64 offset = globals().panelTimeOffset;
  if (response.body.size() <= kInlineAnswerBytes) co_return guide::parseAnswer(response.body, now, offset, isOnlyReply);
  // Made apart from the co_await: g++ 12 destroys lambda temporaries of a co_await twice.
  auto job = QtConcurrent::run(
      [body = response.body, now, offset, isOnlyReply] { return guide::parseAnswer(body, now, offset, isOnlyReply); });
  co_return co_await job;
}

QCoro::Task<json::Object> ContentRepository::getDetails(ContentsType type, QString id) {
  const AppGlobals& g = globals();
  if (g.isM3u) co_return json::Object{};
  const QString action =
      type == ContentsType::movie ? QStringLiteral("get_vod_info&vod_id") : QStringLiteral("get_series_info&series_id");
  QPointer<ContentRepository> self(this);
  const HttpResponse response =
      co_await m_http.get(QUrl(g.playerApiUrl + QStringLiteral("&action=") + action + QLatin1Char('=') + id));
  if (!self || !response.succeeded()) co_return json::Object{};
  if (response.body.size() <= kInlineAnswerBytes) co_return detailObject(response.body);
  auto job = QtConcurrent::run([body = response.body] { return detailObject(body); });
  co_return co_await job;
}
