#include "repositories/DetailFacts.h"

#include <QStringList>
#include <QUrlQuery>

#include "shared/config/Globals.h"

namespace details {

namespace {

// The text of a member; missing, null or not a text gives the empty text.
QString textOf(const json::Object& map, QLatin1StringView key) {
  const json::Value* value = json::find(map, key);
  return value && value->isString() ? value->toString() : QString();
}

// The text form of a member; missing or null gives the empty text.
QString textFormOf(const json::Object& map, QLatin1StringView key) {
  const json::Value* value = json::find(map, key);
  if (!value || value->isNull() || value->isArray() || value->isObject()) return QString();
  return json::textForm(value, QString());
}

// One path segment, percent-encoded; the dot segments are written encoded too so that no server
// takes them for "this folder" or "the folder above".
QString pathSegment(const QString& text) {
  QString segment = QString::fromLatin1(QUrl::toPercentEncoding(text));
  if (segment == QLatin1StringView(".")) return QStringLiteral("%2E");
  if (segment == QLatin1StringView("..")) return QStringLiteral("%2E%2E");
  return segment;
}

}  // namespace

QString durationText(const QString& duration) {
  const QStringList parts = duration.trimmed().split(QLatin1Char(':'));
  if (parts.size() < 2) return QString();
  bool hoursOk = false, minutesOk = false;
  const int hours = parts[0].trimmed().toInt(&hoursOk);
  const int minutes = parts[1].trimmed().toInt(&minutesOk);
  if (!hoursOk || !minutesOk) return QString();
  return QString::number(hours) + QStringLiteral("hr ") + QString::number(minutes) + QStringLiteral("min");
}

Facts readFacts(const json::Object& answer, ContentsType type) {
  Facts facts;
  const json::Value* infoValue = json::find(answer, QLatin1StringView("info"));
  if (!infoValue || !infoValue->isObject()) return facts;
  const json::Object& info = infoValue->toObject();
  const bool movie = type == ContentsType::movie;
  facts.hasInfo = true;

  // A panel that fills only "plot" (or leaves "description" empty) still has a plot to show.
  facts.plot = textOf(info, QLatin1StringView("description"));
  if (facts.plot.isEmpty()) facts.plot = textOf(info, QLatin1StringView("plot"));
  facts.releaseYear =
      textFormOf(info, movie ? QLatin1StringView("releasedate") : QLatin1StringView("releaseDate")).section('-', 0, 0);
  facts.duration = durationText(textFormOf(info, QLatin1StringView("duration")));
  const json::Value* country = json::find(info, QLatin1StringView("country"));
  facts.languageCount = QString::number(
      !country || country->isNull() ? 1 : textFormOf(info, QLatin1StringView("country")).split(',').size());
  facts.rating = textFormOf(info, QLatin1StringView("rating"));
  facts.trailer = textFormOf(info, QLatin1StringView("youtube_trailer"));
  facts.backdrop = textOf(info, movie ? QLatin1StringView("cover_big") : QLatin1StringView("cover"));
  facts.genre = textOf(info, QLatin1StringView("genre"));
  if (const json::Value* video = json::find(info, QLatin1StringView("video")); video && video->isObject()) {
    facts.codec = textFormOf(video->toObject(), QLatin1StringView("codec_name"));
    if (facts.codec.isEmpty() && !movie) facts.codec = QStringLiteral("h264");
  }
  return facts;
}

QUrl trailerUrl(const QString& videoId) {
  if (videoId.isEmpty()) return QUrl();
  QUrl url(globals().youtubeBase);
  url.setPath(QStringLiteral("/watch"));
  QUrlQuery query;
  // Fully encoded by hand: QUrlQuery leaves "&", "=", "+" and "#" of a value as they stand otherwise.
  query.addQueryItem(QStringLiteral("v"), QString::fromLatin1(QUrl::toPercentEncoding(videoId)));
  url.setQuery(query);
  return url;
}

QUrl tmdbCreditsUrl(bool person, const QString& id) {
  QUrl url(globals().tmdbApiBase);
  url.setPath((person ? QStringLiteral("/3/person/") : QStringLiteral("/3/movie/")) + pathSegment(id) +
                  (person ? QStringLiteral("/movie_credits") : QStringLiteral("/credits")),
              QUrl::TolerantMode);
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("api_key"), QString::fromLatin1(QUrl::toPercentEncoding(globals().tmdbKey)));
  query.addQueryItem(QStringLiteral("language"), QStringLiteral("en-US"));
  url.setQuery(query);
  return url;
}

}  // namespace details
