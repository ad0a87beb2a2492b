#include "repositories/DetailFacts.h"

#include <QStringList>
#include <QUrlQuery>

#include "repositories/PanelGuide.h"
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

// One path segment, percent-encoded.
QString pathSegment(const QString& text) {
  return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}  // namespace

Facts readFacts(const json::Object& answer, ContentsType type) {
  Facts facts;
  const json::Value* infoValue = json::find(answer, QLatin1StringView("info"));
  if (!infoValue || !infoValue->isObject()) return facts;
  const json::Object& info = infoValue->toObject();
  const bool movie = type == ContentsType::movie;
  facts.hasInfo = true;
  // The values a detail pane shows; the page adds the trailer, the backdrop and the series' codec rule.
  const DetailSummary summary = DetailSummary::fromDetails(answer, type);
  facts.plot = summary.description;
  facts.releaseYear = summary.releaseYear;
  facts.duration = summary.duration;
  facts.languageCount = summary.countryCount;
  facts.rating = summary.rating;
  facts.genre = summary.genre;
  facts.codec = summary.videoCodec;
  if (!movie && facts.codec.isEmpty()) {
    const json::Value* video = json::find(info, QLatin1StringView("video"));
    if (video && video->isObject()) facts.codec = QStringLiteral("h264");
  }
  facts.trailer = textFormOf(info, QLatin1StringView("youtube_trailer"));
  facts.backdrop = textOf(info, movie ? QLatin1StringView("cover_big") : QLatin1StringView("cover"));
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
  // "." and ".." cannot be written as a plain segment (URLs read them as "this folder" and "the folder
  // above", encoded or not): such an id is no TMDB id and has no address.
  if (id == QLatin1StringView(".") || id == QLatin1StringView("..")) return QUrl();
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
