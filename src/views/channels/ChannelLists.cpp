/*
 * Turns the catalogue's categories and channels into what the live TV page shows, without keeping
 * state between calls. dataPass drives the main path: it orders the categories, drops locked and
 * filtered ones, settles the selection and lists that category's channels. A SortIndex built
 * beforehand from the same channel list supplies name order. The remaining functions reorder saved
 * category ids, cut the guide to the current programme and find the row a skip leads to.
 */
#include "views/channels/ChannelLists.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "models/ProgramTimes.h"

namespace channels {

namespace {

// CategoryListModel::label spells the same ids as literals, so a changed id has to change in both
// places.
const QString kAll = QStringLiteral("all");
const QString kRecent = QStringLiteral("recent");
const QString kFavorites = QStringLiteral("favorites");

}  // namespace

Sort sortFromSetting(const QString& value) {
  if (value == QLatin1StringView("a-z")) return Sort::ascending;
  if (value == QLatin1StringView("z-a")) return Sort::descending;
  // An empty or unknown setting falls back to the catalogue's own order.
  return Sort::source;
}

QList<CategoryPtr> orderCategories(const QList<CategoryPtr>& categories, const QStringList& savedOrder,
                                   QStringList* order) {
  QStringList own;
  own.reserve(categories.size());
  for (const CategoryPtr& category : categories) own.append(category->id);

  QStringList saved;
  for (const QString& id : savedOrder) {
    // Empty entries go before the sizes are compared, otherwise one would discard the whole saved
    // order.
    if (!id.isEmpty()) saved.append(id);
  }
  // Saved c,a,b is used for categories a,b,c. Once a category d appears the sets differ, and the
  // whole saved order is passed over rather than merged.
  const bool sameSet =
      saved.size() == own.size() && QSet<QString>(saved.begin(), saved.end()) == QSet<QString>(own.begin(), own.end());
  if (!sameSet) {
    if (order) *order = own;
    return categories;
  }
  QHash<QString, CategoryPtr> byId;
  byId.reserve(categories.size());
  for (const CategoryPtr& category : categories) byId.insert(category->id, category);
  QList<CategoryPtr> ordered;
  ordered.reserve(categories.size());
  for (const QString& id : saved) ordered.append(byId.value(id));
  if (order) *order = saved;
  return ordered;
}

QList<CategoryPtr> visibleCategories(const QList<CategoryPtr>& ordered, const QString& filter,
                                     const QStringList& locked) {
  const QString needle = filter.toLower();
  const QSet<QString> lockedIds(locked.begin(), locked.end());
  QList<CategoryPtr> shown;
  shown.reserve(ordered.size());
  for (const CategoryPtr& category : ordered) {
    if (!needle.isEmpty() && !category->title.toLower().contains(needle)) continue;
    if (lockedIds.contains(category->id)) continue;
    shown.append(category);
  }
  return shown;
}

// With 5 rows, selection -1 gives row 1 unfiltered and row 0 filtered, 7 gives 0, and 3 stays 3.
int effectiveCategoryIndex(int selected, qsizetype rows, bool filtered) {
  if (rows <= 0) return -1;
  if (selected < 0) return !filtered && rows >= 2 ? 1 : 0;
  if (selected >= rows) return 0;
  return selected;
}

std::shared_ptr<const SortIndex> SortIndex::build(const QList<ChannelPtr>& channels) {
  auto index = std::make_shared<SortIndex>();
  const int n = int(channels.size());
  std::vector<QString> keys;
  keys.reserve(size_t(n));
  // Lower-cased once per channel, since the sorts below compare each key many times.
  for (const ChannelPtr& channel : channels) keys.push_back(channel->title.toLower());
  index->m_ascending.resize(size_t(n));
  for (int i = 0; i < n; ++i) index->m_ascending[size_t(i)] = i;
  index->m_descending = index->m_ascending;
  std::stable_sort(index->m_ascending.begin(), index->m_ascending.end(),
                   [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
  // Sorted separately because reversing the ascending list would also reverse ties. Titles B, a, b
  // give 1,0,2 ascending and 0,2,1 descending, so B stays ahead of b both ways.
  std::stable_sort(index->m_descending.begin(), index->m_descending.end(),
                   [&keys](int a, int b) { return keys[size_t(b)] < keys[size_t(a)]; });
  return index;
}

QList<ChannelPtr> channelsOf(const CategoryModel& category, const QList<ChannelPtr>& channels, Sort sort,
                             const SortIndex* index, const QStringList& watched) {
  QList<ChannelPtr> out;
  if (channels.isEmpty()) return out;
  if (category.id == kRecent) {
    QHash<QString, ChannelPtr> firstById;
    firstById.reserve(channels.size());
    for (const ChannelPtr& channel : channels) {
      // Inserting again would replace the earlier channel, so the check keeps the first one with
      // an id.
      if (!firstById.contains(channel->id)) firstById.insert(channel->id, channel);
    }
    for (const QString& id : watched) {
      // Watched ids that are no longer in the catalogue are skipped.
      if (const ChannelPtr channel = firstById.value(id)) out.append(channel);
    }
    return out;
  }
  auto keep = [&category](const ChannelModel& channel) {
    if (category.id == kAll) return true;
    if (category.id == kFavorites) return channel.liked;
    return channel.categoryId == category.id;
  };
  // The size is all that is checked here, so the caller must pass an index built from this very
  // list; its positions are used directly as subscripts below. Without a fitting index the source
  // order is used.
  if (sort == Sort::source || !index || index->size() != channels.size()) {
    for (const ChannelPtr& channel : channels) {
      if (keep(*channel)) out.append(channel);
    }
    return out;
  }
  for (const int position : sort == Sort::ascending ? index->ascending() : index->descending()) {
    const ChannelPtr& channel = channels[position];
    if (keep(*channel)) out.append(channel);
  }
  return out;
}

PassOutput dataPass(const PassInput& input) {
  PassOutput out;
  const QList<CategoryPtr> ordered = orderCategories(input.categories, input.savedOrder, &out.order);
  out.categories = visibleCategories(ordered, input.filter, input.locked);
  // Filtered by the lock only, so the chosen category is still found when the text filter hides
  // it.
  const QList<CategoryPtr> listable = visibleCategories(ordered, QString(), input.locked);
  auto mayOpen = [&input](const CategoryPtr& category) {
    // An empty mayOpen function lets every category through.
    return category && (!input.mayOpen || input.mayOpen(*category));
  };
  if (!input.selectedCategoryId.isEmpty()) {
    for (const CategoryPtr& category : listable) {
      if (category->id == input.selectedCategoryId && mayOpen(category)) out.selected = category;
    }
  } else {
    // The incoming row counts within the filtered list, so it is resolved against out.categories
    // and not listable.
    const int row = effectiveCategoryIndex(input.selectedCategory, out.categories.size(), !input.filter.isEmpty());
    if (row >= 0 && mayOpen(out.categories[row])) out.selected = out.categories[row];
  }
  if (!out.selected) {
    // Nothing chosen that may be listed (gone from the catalogue, hidden by the lock, or behind the
    // PIN): the default of an unfiltered list, else the first category that needs no PIN.
    const int row = effectiveCategoryIndex(-1, listable.size(), false);
    // If the default row 1 needs the PIN, the scan below starts again at row 0 and takes the first
    // category that opens without it.
    if (row >= 0 && mayOpen(listable[row])) {
      out.selected = listable[row];
    } else {
      for (const CategoryPtr& category : listable) {
        if (mayOpen(category)) {
          out.selected = category;
          break;
        }
      }
    }
  }
  // indexOf gives -1 when the filter hides the selected category, which leaves no row marked while
  // its channels are still listed.
  out.categoryIndex = out.selected ? int(out.categories.indexOf(out.selected)) : -1;
  if (out.selected) out.channels = channelsOf(*out.selected, input.channels, input.sort, input.index, input.watched);
  return out;
}

std::optional<QStringList> moveCategory(const QStringList& order, const QString& draggedId, const QString& targetId) {
  const qsizetype from = order.indexOf(draggedId);
  const qsizetype to = order.indexOf(targetId);
  if (from < 0 || to < 0 || from == to) return std::nullopt;
  QStringList moved = order;
  // The dragged id ends at the target's old position: in a,b,c,d, dragging a onto c gives b,c,a,d,
  // and dragging d onto b gives a,d,b,c.
  moved.move(from, to);
  return moved;
}

QList<ProgramPtr> sliceFromCurrent(const QList<ProgramPtr>& programs, const ProgramPtr& current, qsizetype limit) {
  const qsizetype at = current ? programs.indexOf(current) : -1;
  if (at < 0) return {};
  // mid stops at the end of the list: with 8 entries, the current one at 5 and a limit of 10,
  // three are returned.
  return programs.mid(at, limit);
}

ProgramPtr onAir(const QList<ProgramPtr>& programs, qint64 now) {
  // Null entries are passed over, and the first match wins when programmes overlap.
  for (const ProgramPtr& program : programs)
    if (program && programs::onAirAt(*program, now)) return program;
  return nullptr;
}

std::optional<int> skipTarget(int selected, qsizetype rows, bool next) {
  if (next) {
    if (selected + 1 >= rows) return std::nullopt;
    // With no selection (-1) the next row is 0, provided the list has rows.
    return selected + 1 < 0 ? 0 : selected + 1;
  }
  // A selection equal to the row count still steps back to the last row: 5 of 5 gives 4.
  if (selected <= 0 || selected > rows) return std::nullopt;
  return selected - 1;
}

}  // namespace channels
