// The reads of single items: a channel's programme guide, a movie's or series' details, and the
// TMDB cast lists.
#include <QCoroFuture>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/json/JsonParser.h"
#include "repositories/ContentRepository.h"
#include "repositories/DetailFacts.h"
#include "shared/config/Globals.h"
#include "shared/utils/AnswerLimits.h"

namespace {

// Answers up to this size are read on the calling thread: a seven-day guide of one channel is a
// few hundred kilobytes at most and reads in well under a frame, and a hop to the worker pool would
// wait behind a catalogue load. Larger ones go to a worker.
constexpr qsizetype kInlineAnswerBytes = 512 * 1024;

std::optional<json::Object> detailObject(const QByteArray& body) {
  json::Parser parser;
  auto answer = parser.parse(body);
  if (!answer || !answer->isObject()) return std::nullopt;
  return answer->toObject();
}

// A TMDB credits answer: the records of its "cast" list.
template <class Record>
std::optional<QList<std::shared_ptr<Record>>> castList(const HttpResponse& response) {
  using List = QList<std::shared_ptr<Record>>;
  if (!response.succeeded()) {
    // TMDB's "not found" for an id it does not know (an empty id among them) is an empty cast.
    if (response.failure == HttpFailure::status && response.status == 404) return List{};
    return std::nullopt;
  }
  json::Parser parser;
  auto answer = parser.parse(response.body);
  if (!answer || !answer->isObject()) return std::nullopt;
  const json::Value* cast = json::find(answer->toObject(), QLatin1StringView("cast"));
  if (!cast || cast->isNull()) return List{};
  if (!cast->isArray()) return std::nullopt;
  List records;
  records.reserve(qsizetype(cast->toArray().size()));
  for (const json::Value& entry : cast->toArray()) {
    if (!entry.isObject()) return std::nullopt;
    auto record = Record::fromJson(entry.toObject());
    if (!record) return std::nullopt;
    records.append(std::move(record));
  }
  return records;
}

}  // namespace

QCoro::Task<GuideResult> ContentRepository::getPrograms(QString channelId, bool isOnlyReply) {
  const AppGlobals& g = globals();
  if (g.isM3u) co_return GuideResult{};
  QPointer<ContentRepository> self(this);
  const HttpResponse response =
      co_await m_http.get(QUrl(g.playerApiUrl + QStringLiteral("&action=get_simple_data_table&stream_id=") + channelId),
                          AnswerLimits::kChannelGuide);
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
  std::optional<json::Object> answer = co_await fetchDetails(type, std::move(id));
  co_return answer ? std::move(*answer) : json::Object{};
}

QCoro::Task<std::optional<json::Object>> ContentRepository::fetchDetails(ContentsType type, QString id) {
  const AppGlobals& g = globals();
  if (g.isM3u) co_return json::Object{};
  const QString action =
      type == ContentsType::movie ? QStringLiteral("get_vod_info&vod_id") : QStringLiteral("get_series_info&series_id");
  QPointer<ContentRepository> self(this);
  const HttpResponse response = co_await m_http.get(
      QUrl(g.playerApiUrl + QStringLiteral("&action=") + action + QLatin1Char('=') + id), AnswerLimits::kItemDetails);
  if (!self || !response.succeeded()) co_return std::nullopt;
  if (response.body.size() <= kInlineAnswerBytes) co_return detailObject(response.body);
  auto job = QtConcurrent::run([body = response.body] { return detailObject(body); });
  co_return co_await job;
}

QCoro::Task<std::optional<QList<CastPtr>>> ContentRepository::getCasts(QString tmdbId) {
  if (globals().isM3u) co_return QList<CastPtr>{};
  QPointer<ContentRepository> self(this);
  const QUrl address = details::tmdbCreditsUrl(false, tmdbId);
  // An id that has no address is one TMDB cannot know.
  if (address.isEmpty()) co_return QList<CastPtr>{};
  const HttpResponse response = co_await m_http.get(address, AnswerLimits::kCastList);
  if (!self) co_return std::nullopt;
  co_return castList<CastModel>(response);
}

QCoro::Task<std::optional<QList<CastMoviePtr>>> ContentRepository::getMoviesOfCast(QString personId) {
  if (globals().isM3u) co_return QList<CastMoviePtr>{};
  QPointer<ContentRepository> self(this);
  const QUrl address = details::tmdbCreditsUrl(true, personId);
  if (address.isEmpty()) co_return QList<CastMoviePtr>{};
  const HttpResponse response = co_await m_http.get(address, AnswerLimits::kCastList);
  if (!self) co_return std::nullopt;
  co_return castList<CastMovieModel>(response);
}
