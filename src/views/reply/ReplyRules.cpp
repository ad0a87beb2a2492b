/*
 * Works out what the catch-up lists contain, without keeping any state. Categories are chosen by
 * counting archive channels, and channels by their category id. Programmes are grouped by turning
 * each start text into seconds and then into a date string in the given zone; days and dayPrograms
 * share that conversion, so a day from the first can be passed to the second. Null records are
 * skipped throughout.
 */
#include "views/reply/ReplyRules.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QtNumeric>

#include "models/ProgramTimes.h"

namespace catchup {

// Categories without an archive channel get no entry, so callers read a missing id as zero.
QHash<QString, int> archiveCounts(const QList<ChannelPtr>& channels) {
  QHash<QString, int> counts;
  for (const ChannelPtr& channel : channels) {
    if (channel && channel->tvArchived) ++counts[channel->categoryId];
  }
  return counts;
}

QList<CategoryPtr> archiveCategories(const QList<CategoryPtr>& categories, const QList<ChannelPtr>& channels,
                                     const QStringList& locked) {
  // Counted once before the loop, so each category costs a lookup and not another pass over the
  // channels.
  const QHash<QString, int> counts = archiveCounts(channels);
  const QSet<QString> lockedIds(locked.begin(), locked.end());
  QList<CategoryPtr> out;
  for (const CategoryPtr& category : categories) {
    // A channel may name a pseudo-category's id as its own (an M3U group called "all"); the
    // pseudo-categories themselves still stay out.
    if (!category || lockedIds.contains(category->id) || CategoryModel::isPseudo(category->id)) continue;
    if (counts.value(category->id) > 0) out.append(category);
  }
  return out;
}

QList<ChannelPtr> archiveChannels(const QList<ChannelPtr>& channels, const QString& categoryId) {
  QList<ChannelPtr> out;
  for (const ChannelPtr& channel : channels) {
    if (channel && channel->tvArchived && channel->categoryId == categoryId) out.append(channel);
  }
  return out;
}

// Surrounding spaces are allowed, but empty text, "12.5" or a number too large for 64 bits gives
// nothing, which keeps it apart from a real 0.
std::optional<qint64> seconds(const QString& text) {
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return value;
}

QString dayOf(qint64 epochSeconds, const QTimeZone& zone) {
  return QDateTime::fromSecsSinceEpoch(epochSeconds, zone).toString(QStringLiteral("yyyy-MM-dd"));
}

QStringList days(const QList<ProgramPtr>& programs, const QTimeZone& zone) {
  QStringList out;
  for (const ProgramPtr& program : programs) {
    if (!program) continue;
    const auto start = seconds(program->startTimestamp);
    if (!start) continue;
    const QString day = dayOf(*start, zone);
    if (!out.contains(day)) out.append(day);
  }
  return out;
}

int initialDay(const QStringList& days, qint64 now, const QTimeZone& zone) {
  if (days.isEmpty()) return -1;
  // Compares date strings, so the list must have been built with the same zone; a missing today
  // gives -1 and falls back to the first day.
  const int today = int(days.indexOf(dayOf(now, zone)));
  return today >= 0 ? today : 0;
}

QList<ProgramPtr> dayPrograms(const QList<ProgramPtr>& programs, const QString& day, const QTimeZone& zone,
                              std::optional<qint64> onAirAt) {
  QList<ProgramPtr> out;
  for (const ProgramPtr& program : programs) {
    if (!program) continue;
    const auto start = seconds(program->startTimestamp);
    const bool sameDay = start && dayOf(*start, zone) == day;
    // One test for both reasons, so a programme that meets both is added once. A show that started
    // at 23:30 yesterday and is on the air at 00:10 passes by the second.
    if (sameDay || (onAirAt && programs::onAirAt(*program, *onAirAt))) out.append(program);
  }
  return out;
}

QString durationText(qint64 start, qint64 stop) {
  qint64 length = 0;
  // The subtraction is checked because the timestamps come from text and may be extreme; an
  // overflow gives the same empty text as a stop that is not after the start.
  if (qSubOverflow(stop, start, &length) || length <= 0) return QString();
  const qint64 hours = length / 3600;
  // Leftover seconds are dropped, not rounded: 5459 seconds are 1 hour and 1859 seconds, which
  // makes 30 minutes.
  const qint64 minutes = (length % 3600) / 60;
  QString text;
  if (hours >= 1) text += QString::number(hours) + QStringLiteral("h ");
  if (minutes >= 1) text += QString::number(minutes) + QStringLiteral("min");
  return text;
}

}  // namespace catchup
