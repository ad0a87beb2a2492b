/*
 * Works out the counts and texts that category and guide rows show. countCategories tallies a
 * whole catalogue in one pass, and RowRules keeps the result for each kind until the bloc
 * publishes a state or another bloc is passed in. Each such change also raises revision, which
 * makes bound rows ask again.
 */
#include "views/rows/RowRules.h"

#include "blocs/content/ContentBloc.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"
#include "views/shell/MyApp.h"

namespace rows {

QString categoryLabelKey(const QString& categoryId) {
  if (categoryId == QStringLiteral("all")) return QStringLiteral("all");
  if (categoryId == QStringLiteral("recent")) return QStringLiteral("recently_viewed");
  if (categoryId == QStringLiteral("continue-watching")) return QStringLiteral("resume_to_watch");
  if (categoryId == QStringLiteral("favorites")) return QStringLiteral("favorite");
  return {};
}

// The four fixed ids go to their own totals; a category without items is missing from the hash and
// reads as 0.
int CategoryCounts::count(const QString& categoryId) const {
  if (categoryId == QStringLiteral("all")) return all;
  if (categoryId == QStringLiteral("recent")) return watched;
  if (categoryId == QStringLiteral("continue-watching")) return inProgress;
  if (categoryId == QStringLiteral("favorites")) return liked;
  return byCategory.value(categoryId);
}

namespace {

template <typename Record>
void add(CategoryCounts& counts, const Record& record, double progress) {
  ++counts.all;
  if (record.watched) ++counts.watched;
  if (progress > 0) ++counts.inProgress;
  if (record.liked) ++counts.liked;
  ++counts.byCategory[record.categoryId];
}

}  // namespace

CategoryCounts countCategories(const ContentState& state, const QString& contentsType, bool archiveOnly) {
  CategoryCounts counts;
  if (contentsType == QStringLiteral("channel")) {
    for (const ChannelPtr& channel : state.channels())
      if (channel && (!archiveOnly || channel->tvArchived)) add(counts, *channel, 0.0);
  } else if (archiveOnly) {
    // Only channels keep an archive.
  } else if (contentsType == QStringLiteral("movie") || contentsType == QStringLiteral("series")) {
    const QList<ContentPtr>& items = contentsType == QStringLiteral("movie") ? state.movies() : state.series();
    for (const ContentPtr& item : items)
      if (item) add(counts, *item, item->progress);
  }
  return counts;
}

// With "18:00", "19:30" and a title that decodes to "News" the line is "18:00 - 19:30 News".
QString programLine(const ProgramModel& program, const QString& startText, const QString& stopText) {
  return startText + QStringLiteral(" - ") + stopText + QLatin1Char(' ') + UtilRepository::decodeBase64(program.title);
}

}  // namespace rows

namespace {}  // namespace

int RowRules::categoryCount(MyApp* app, const QString& categoryId, const QString& contentsType, bool archiveOnly) {
  ContentBloc* bloc = app ? app->contentBloc() : nullptr;
  if (!bloc) return 0;
  // Must come before the lookup, as it drops counts that belong to another bloc.
  watch(bloc);
  // Channels use the keys "channel" and "channel/archive", so the two counts do not overwrite each
  // other.
  const QString key = contentsType + (archiveOnly ? QStringLiteral("/archive") : QString());
  auto it = m_counts.find(key);
  if (it == m_counts.end()) it = m_counts.insert(key, rows::countCategories(bloc->state(), contentsType, archiveOnly));
  return it->count(categoryId);
}

QString RowRules::programLine(MyApp* app, const ProgramRef& program) {
  if (!program.record) return {};
  // Without the util service both times stay empty and just the dash and the title remain.
  UtilRepository* repository = servicesOf(app).util;
  const QString start = repository ? repository->getProgramTime(program.record->startTimestamp) : QString();
  const QString stop = repository ? repository->getProgramTime(program.record->stopTimestamp) : QString();
  return rows::programLine(*program.record, start, stop);
}

bool RowRules::showArchiveIcon() {
  return globals().showArchiveIcon;
}

void RowRules::watch(ContentBloc* bloc) {
  if (bloc == m_bloc) return;
  disconnect(m_blocConnection);
  m_bloc = bloc;
  m_counts.clear();
  // Marks change records in place and come with a published state; either way the counts are redone.
  m_blocConnection = connect(bloc, &ContentBloc::stateChanged, this, &RowRules::invalidate);
}

void RowRules::invalidate() {
  // Emptied before the signal, because rows call categoryCount while it is handled and would
  // otherwise get the old numbers.
  m_counts.clear();
  ++m_revision;
  emit revisionChanged();
}
