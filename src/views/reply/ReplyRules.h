#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <optional>

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ProgramModel.h"

// The catch-up screen's rules as pure functions over the catalogue records: which categories and
// channels keep an archive, how a channel's recorded programmes fall into days, and the texts of a
// programme card. Days are calendar dates in a given time zone (the device's), so a programme
// belongs to the day its start shows on the user's clock, across midnight and daylight-saving
// changes alike.
namespace catchup {

// Categories holding at least one archive channel, minus the `locked` ids, in the given order.
// Pseudo-categories ("recent", "all", ...) never qualify.
QList<CategoryPtr> archiveCategories(const QList<CategoryPtr>& categories, const QList<ChannelPtr>& channels,
                                     const QStringList& locked);
// The archive channels of one category, in catalogue order.
QList<ChannelPtr> archiveChannels(const QList<ChannelPtr>& channels, const QString& categoryId);
// Archive channels per category id, counted in one pass.
QHash<QString, int> archiveCounts(const QList<ChannelPtr>& channels);

// Whole seconds of a programme's start or stop; nothing when the text is not a whole number.
std::optional<qint64> seconds(const QString& text);
// "yyyy-MM-dd" of `epochSeconds` in `zone`.
QString dayOf(qint64 epochSeconds, const QTimeZone& zone);
// The distinct start days of `programs`, in order of first appearance. Entries whose start cannot
// be read belong to no day.
QStringList days(const QList<ProgramPtr>& programs, const QTimeZone& zone);
// The day to show first: today's when listed, else the first; -1 without days.
int initialDay(const QStringList& days, qint64 now, const QTimeZone& zone);
// The programmes starting on `day`, in list order; with `onAirAt`, also every programme on the air
// at that moment whatever day it started (a show that began before midnight and still runs).
QList<ProgramPtr> dayPrograms(const QList<ProgramPtr>& programs, const QString& day, const QTimeZone& zone,
                              std::optional<qint64> onAirAt = std::nullopt);
// "1h 30min", "45min", "2h " (whole hours keep their space), "" under a minute or when stop is not
// after start.
QString durationText(qint64 start, qint64 stop);

}  // namespace catchup
