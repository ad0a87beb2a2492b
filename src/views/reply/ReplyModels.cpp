/*
 * Feeds the category, channel and programme lists to their views. Each model takes a complete list
 * through reset and answers data by fetching the record with at, then choosing a field by role.
 * Programmes go one step further: data passes the record to value, which decodes and formats it
 * and also serves records outside the list. The time texts need a formatter, and since setting one
 * notifies no view, a reset has to follow for rows already shown.
 */
#include "views/reply/ReplyModels.h"

#include "repositories/UtilRepository.h"
#include "views/reply/ReplyRules.h"
#include "views/rows/RecordRefs.h"

void ReplyCategoryModel::reset(QList<CategoryPtr> categories) {
  const int before = int(m_items.size());
  beginResetModel();
  m_items = std::move(categories);
  endResetModel();
  // Sent after the reset has ended, so handlers see the new rows; a new list of equal length sends
  // only the reset.
  if (before != m_items.size()) emit countChanged();
}

QVariant ReplyCategoryModel::data(const QModelIndex& index, int role) const {
  // An invalid index has row -1, for which at returns null, so it ends in an empty value like a
  // row past the end.
  const CategoryPtr category = at(index.row());
  if (!category) return {};
  switch (role) {
    case IdRole:
      return category->id;
    case TitleRole:
      return category->title;
    case RecordRole:
      return QVariant::fromValue(CategoryRef{category});
    default:
      return {};
  }
}

QHash<int, QByteArray> ReplyCategoryModel::roleNames() const {
  return {{IdRole, "categoryId"}, {TitleRole, "title"}, {RecordRole, "category"}};
}

void ReplyChannelModel::reset(QList<ChannelPtr> channels) {
  const int before = int(m_items.size());
  beginResetModel();
  m_items = std::move(channels);
  endResetModel();
  if (before != m_items.size()) emit countChanged();
}

// Searches from the top and gives the first match, or -1 when the id is not listed. Unlike data it
// reads each record without a null test, so the list must hold none.
int ReplyChannelModel::rowOf(const QString& id) const {
  for (int i = 0; i < m_items.size(); ++i)
    if (m_items[i]->id == id) return i;
  return -1;
}

QVariant ReplyChannelModel::data(const QModelIndex& index, int role) const {
  const ChannelPtr channel = at(index.row());
  if (!channel) return {};
  switch (role) {
    case IdRole:
      return channel->id;
    case NumberRole:
      // The number is the place in the current list, counted from 1, and not a property of the
      // channel: the same channel gets another number when the list is filtered.
      return index.row() + 1;
    case TitleRole:
      return channel->title;
    case IconRole:
      return channel->icon;
    case LikedRole:
      return channel->liked;
    case ArchivedRole:
      return channel->tvArchived;
    case RecordRole:
      return QVariant::fromValue(ChannelRef{channel});
    default:
      return {};
  }
}

QHash<int, QByteArray> ReplyChannelModel::roleNames() const {
  return {{IdRole, "channelId"}, {NumberRole, "number"},     {TitleRole, "title"},   {IconRole, "icon"},
          {LikedRole, "liked"},  {ArchivedRole, "archived"}, {RecordRole, "channel"}};
}

void ReplyProgramModel::reset(QList<ProgramPtr> programs) {
  const int before = int(m_items.size());
  beginResetModel();
  m_items = std::move(programs);
  endResetModel();
  if (before != m_items.size()) emit countChanged();
}

QVariant ReplyProgramModel::value(const ProgramModel& program, int role) const {
  // Gives an empty text when the timestamp is not a whole number or no formatter has been set.
  const auto time = [this](const QString& text) {
    const auto seconds = catchup::seconds(text);
    return seconds && m_format ? m_format(*seconds) : QString();
  };
  switch (role) {
    case IdRole:
      return program.id;
    case TitleRole:
      return UtilRepository::decodeBase64(program.title);
    case DescriptionRole:
      return UtilRepository::decodeBase64(program.description);
    case StartTextRole:
      return time(program.startTimestamp);
    case StopTextRole:
      return time(program.stopTimestamp);
    case DurationRole: {
      const auto start = catchup::seconds(program.startTimestamp);
      const auto stop = catchup::seconds(program.stopTimestamp);
      // Needs both ends: a start of 1000 and a stop of 6400 give 5400 seconds, shown as "1h
      // 30min", while one unreadable end leaves the text empty.
      return start && stop ? catchup::durationText(*start, *stop) : QString();
    }
    case HasArchiveRole:
      return program.hasArchive;
    default:
      return {};
  }
}

QVariant ReplyProgramModel::data(const QModelIndex& index, int role) const {
  const ProgramPtr program = at(index.row());
  return program ? value(*program, role) : QVariant();
}

QHash<int, QByteArray> ReplyProgramModel::roleNames() const {
  return {{IdRole, "programId"},         {TitleRole, "title"},       {DescriptionRole, "description"},
          {StartTextRole, "startText"},  {StopTextRole, "stopText"}, {DurationRole, "durationText"},
          {HasArchiveRole, "hasArchive"}};
}
