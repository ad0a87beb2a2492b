#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ProgramModel.h"

// The list rules of the live TV page as pure functions over the catalogue's records, so that the
// page's controller only sequences them and they are checked without a window.
namespace channels {

// Display order of the channel lists, read from the core store's "sort-channel-type".
enum class Sort { source, ascending, descending };
Sort sortFromSetting(const QString& value);

// The categories in the user's saved order when `savedOrder` holds exactly the same ids (order
// ignored); otherwise in their own order. `order` receives the id order in force.
QList<CategoryPtr> orderCategories(const QList<CategoryPtr>& categories, const QStringList& savedOrder,
                                   QStringList* order);

// Categories whose title contains `filter` (case ignored; an empty filter keeps all) and whose id is
// not locked. Locked categories are not shown at all.
QList<CategoryPtr> visibleCategories(const QList<CategoryPtr>& ordered, const QString& filter,
                                     const QStringList& locked);

// The category row to select: with nothing selected, "all" (the second row) when there is no filter
// and there are at least two rows, else the first; a selection past the end becomes the first.
// -1 only for an empty list.
int effectiveCategoryIndex(int selected, qsizetype rows, bool filtered);

// Sorted positions of a catalogue's channels, by lower-cased name, computed once per catalogue: a
// category in name order is then one pass over the index instead of a sort of its strings.
class SortIndex {
 public:
  SortIndex() = default;
  // Heavy for a large catalogue: build it on a worker. Reads the records only.
  static std::shared_ptr<const SortIndex> build(const QList<ChannelPtr>& channels);

  // Source positions in ascending name order (ties keep the source order).
  const std::vector<int>& ascending() const { return m_ascending; }
  // Source positions in descending name order (ties keep the source order).
  const std::vector<int>& descending() const { return m_descending; }
  qsizetype size() const { return qsizetype(m_ascending.size()); }

 private:
  std::vector<int> m_ascending;
  std::vector<int> m_descending;
};

// The channels a category row lists, in display order:
// - "all": every channel; "favorites": the liked ones; any other id: those of that category;
//   sorted by `sort` (through `index`, which must belong to `channels` when the sort is not source);
// - "recent": for each id of `watched` (newest first) the first channel with that id, never sorted.
QList<ChannelPtr> channelsOf(const CategoryModel& category, const QList<ChannelPtr>& channels, Sort sort,
                             const SortIndex* index, const QStringList& watched);

// One data pass of the page: the categories shown (saved order, filter, locked ones dropped), the
// selected category, and its channels in display order.
//
// The selection is a category id, not a row: the filter narrows the rows shown, never what the
// channel column lists. A category the filter hides stays selected (its channels stay listed, no row
// is marked) until the user chooses another. Only while nothing was chosen yet does the content
// state's row pick one, and a category that asks for the PIN is never picked without it: the page
// falls back to "all" (or the first category that needs no PIN).
struct PassInput {
  QList<CategoryPtr> categories;  // the content state's channel categories
  QList<ChannelPtr> channels;     // every channel
  QString filter;                 // the category filter text
  QString selectedCategoryId;     // the category the page lists; empty while none was chosen
  int selectedCategory = -1;      // the content state's selection (a row of the shown list)
  // Whether the category may be listed without asking for the PIN; none given: every one may.
  std::function<bool(const CategoryModel&)> mayOpen;
  QStringList savedOrder;         // "category-order-channel"
  QStringList locked;             // "locked-channels"
  Sort sort = Sort::source;
  const SortIndex* index = nullptr;  // of `channels`; needed for a sort other than source
  QStringList watched;               // "watched-channels", newest first
};
struct PassOutput {
  QList<CategoryPtr> categories;
  QStringList order;     // the category id order in force (what a drag reorders and saves)
  CategoryPtr selected;  // the category listed (null when there is none)
  int categoryIndex = -1;  // its row among `categories`; -1 when the filter hides it
  QList<ChannelPtr> channels;
};
PassOutput dataPass(const PassInput& input);

// Moves the category `draggedId` to where `targetId` stands in `order` (the saved id order). Ids, not
// positions: the shown list is filtered, so a shown position says nothing about the saved order.
// Nothing when either id is missing or they are the same.
std::optional<QStringList> moveCategory(const QStringList& order, const QString& draggedId, const QString& targetId);

// The guide lines of a channel: from the entry on air, at most `limit` entries of `programs`.
// Empty when `current` is not among them.
QList<ProgramPtr> sliceFromCurrent(const QList<ProgramPtr>& programs, const ProgramPtr& current, qsizetype limit);

// The first entry with start < now < stop, both strict; null when none (or times do not read).
ProgramPtr onAir(const QList<ProgramPtr>& programs, qint64 now);

// Where a skip in the full-window player lands: the next or previous row of `rows`, from
// `selected`. Nothing on the last row (next), the first row or no selection (previous).
std::optional<int> skipTarget(int selected, qsizetype rows, bool next);

}  // namespace channels
