/*
 * Turns the panel's JSON answers into values ready for display: parseAnswer builds the programme
 * list and picks the entry on air, and DetailSummary::fromDetails reduces a movie or series answer
 * to short texts. GuideLoader asks the repository for a guide and hands the result on only if its
 * generation counter has not moved during the wait. Unreadable input leads to empty values here,
 * not to errors.
 */
#include "repositories/PanelGuide.h"

#include <QPointer>

#include "platform/json/JsonParser.h"
#include "repositories/ContentRepository.h"
#include "repositories/PanelClock.h"

namespace guide {

namespace {

// The epoch seconds of a listing's wall-clock member, or nothing.
std::optional<qint64> listingTime(const json::Object& listing, QLatin1StringView key, qint64 offset) {
  const json::Value* value = json::find(listing, key);
  if (!value || !value->isString()) return std::nullopt;
  const auto wall = panelclock::wallClockSeconds(value->toString());
  if (!wall) return std::nullopt;
  // With a panel one hour ahead of UTC the offset is -3600, so a listing at 20:00 becomes 19:00
  // UTC.
  return *wall + offset;
}

}  // namespace

GuideResult parseAnswer(const QByteArray& body, qint64 now, qint64 panelTimeOffset, bool isOnlyReply) {
  GuideResult result;
  json::Parser parser;
  const auto answer = parser.parse(body);
  // The early returns leave programs unset. A list without a usable entry differs: it gives a set
  // but empty list, and isEmpty() is then false.
  if (!answer || !answer->isObject()) return result;
  const json::Value* listings = answer->find(QLatin1StringView("epg_listings"));
  if (!listings || !listings->isArray()) return result;

  QList<ProgramPtr> programs;
  programs.reserve(qsizetype(listings->toArray().size()));
  for (const json::Value& item : listings->toArray()) {
    if (!item.isObject()) continue;
    const json::Object& listing = item.toObject();
    const auto start = listingTime(listing, QLatin1StringView("start"), panelTimeOffset);
    const auto stop = listingTime(listing, QLatin1StringView("end"), panelTimeOffset);
    if (!start || !stop) continue;
    // Members are looked up last-first, so the appended timestamps replace any the panel sent.
    json::Object map = listing;
    map.push_back({QStringLiteral("start_timestamp"), json::Value(*start)});
    map.push_back({QStringLiteral("stop_timestamp"), json::Value(*stop)});
    ProgramPtr program = ProgramModel::fromJson(map);
    if (!program) continue;
    // Runs before the recording filter, so the entry on air is found even when isOnlyReply keeps
    // it out of the list, and before the move below, which would leave program null. When entries
    // overlap, the first one wins.
    if (!result.currentProgram && *start < now && now < *stop) result.currentProgram = program;
    if (!isOnlyReply || program->hasArchive) programs.append(std::move(program));
  }
  result.programs = std::move(programs);
  return result;
}

}  // namespace guide

namespace {

// The text of a member, its text form when it is not text, `fallback` when missing or null.
QString infoText(const json::Object& info, QLatin1StringView key, const QString& fallback = QString()) {
  return json::textForm(json::find(info, key), fallback);
}

bool present(const json::Object& info, QLatin1StringView key) {
  const json::Value* value = json::find(info, key);
  return value && !value->isNull();
}

// "H:M[:...]" as "Hhr Mmin"; the empty text when there are fewer than two parts or they are not
// whole numbers (a panel that writes "90" or "1h 30m" gets no duration rather than a wrong one).
QString durationText(const QString& text) {
  if (text.isEmpty()) return QString();
  const QStringList parts = text.split(QLatin1Char(':'));
  if (parts.size() < 2) return QString();
  bool hoursOk = false;
  bool minutesOk = false;
  // "01:45:30" gives "1hr 45min": the conversion drops the leading zero, and parts after the
  // second are ignored.
  const int hours = parts[0].trimmed().toInt(&hoursOk);
  const int minutes = parts[1].trimmed().toInt(&minutesOk);
  if (!hoursOk || !minutesOk) return QString();
  return QString::number(hours) + QStringLiteral("hr ") + QString::number(minutes) + QStringLiteral("min");
}

}  // namespace

DetailSummary DetailSummary::fromDetails(const json::Object& answer, ContentsType type) {
  DetailSummary summary;
  const json::Value* infoValue = json::find(answer, QLatin1StringView("info"));
  if (!infoValue || !infoValue->isObject()) return summary;
  const json::Object& info = infoValue->toObject();

  // The plot is used only when the description is missing or null; an empty description counts as
  // present and stays empty.
  summary.description = present(info, QLatin1StringView("description"))
                            ? infoText(info, QLatin1StringView("description"))
                            : infoText(info, QLatin1StringView("plot"));
  const QString released =
      infoText(info, type == ContentsType::movie ? QLatin1StringView("releasedate") : QLatin1StringView("releaseDate"));
  // "2019-05-01" gives "2019"; a text without a dash is kept whole.
  summary.releaseYear = released.section(QLatin1Char('-'), 0, 0);
  summary.duration = durationText(infoText(info, QLatin1StringView("duration")));
  // "France, Italy" counts as 2. An empty text still splits into one part, so it gives "1" just as
  // a missing one does.
  summary.countryCount =
      present(info, QLatin1StringView("country"))
          ? QString::number(infoText(info, QLatin1StringView("country")).split(QLatin1Char(',')).size())
          : QStringLiteral("1");
  summary.rating = infoText(info, QLatin1StringView("rating"));
  summary.genre = infoText(info, QLatin1StringView("genre"));
  if (const json::Value* video = json::find(info, QLatin1StringView("video")); video && video->isObject())
    summary.videoCodec = infoText(video->toObject(), QLatin1StringView("codec_name"));
  return summary;
}

GuideLoader::GuideLoader(ContentRepository& contents, QObject* parent) : QObject(parent), m_contents(contents) {}

QCoro::Task<std::optional<GuideResult>> GuideLoader::load(QString channelId, bool isOnlyReply) {
  QPointer<GuideLoader> self(this);
  // The first call takes 1 and a second, made while the first waits, takes 2; when the answer to
  // the first arrives, 1 no longer matches and it is dropped.
  const quint64 mine = ++m_generation;
  GuideResult result = co_await m_contents.getPrograms(std::move(channelId), isOnlyReply);
  // The pointer is tested first because the loader may have been destroyed during the wait, and
  // m_generation cannot be read then.
  if (!self || mine != m_generation) co_return std::nullopt;
  co_return result;
}
