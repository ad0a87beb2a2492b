#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "models/CategoryModel.h"
#include "models/ChannelModel.h"
#include "models/ContentModel.h"
#include "shared/utils/ContentsType.h"

class StorageRepository;

// The one decision whether opening or playing an item asks for the parental PIN: its category or its
// own title is adult. Every path that opens or plays an item (lists, search, latest, continue
// watching, favourites, previous/next, automatic play) asks here, so a plainly titled item of an adult
// category is guarded wherever it is reached from.
namespace parental {

bool needsPin(const QString& categoryTitle, const QString& itemTitle);

// The title of the category with `categoryId` among `categories` (empty when there is none).
QString categoryTitle(const QList<CategoryPtr>& categories, const QString& categoryId);

// An item of the catalogue, with the category list of its kind (movie, series or channel categories).
bool needsPin(const QList<CategoryPtr>& categories, const ContentModel& item);
bool needsPin(const QList<CategoryPtr>& categories, const ChannelModel& channel);

// The category ids of `type` that the parental lock hides in the playlist open now (empty without
// a playlist store).
QStringList hiddenCategories(StorageRepository* storage, ContentsType type);

// The items whose category the parental lock does not hide: search results and the home rows leave
// the others out, as the category lists do. The same list when nothing is hidden.
template <class Ptr>
QList<Ptr> withoutHidden(const QList<Ptr>& items, const QStringList& hiddenIds) {
  if (hiddenIds.isEmpty()) return items;
  const QSet<QString> ids(hiddenIds.begin(), hiddenIds.end());
  QList<Ptr> kept;
  kept.reserve(items.size());
  for (const Ptr& item : items) {
    if (item && !ids.contains(item->categoryId)) kept.append(item);
  }
  return kept;
}

// A page's gate: the decision above, from ids, plus the adult categories the user opened through the
// prompt while the page lives. Opening such a category asked for the PIN once; its items then open
// without asking again, on whichever list of the page they are reached. Nothing else unlocks: a
// category that becomes selected without the prompt (a filter, a drop, a saved position) does not.
class Gate {
 public:
  // Whether opening `category` asks for the PIN now.
  bool categoryNeedsPin(const CategoryModel& category) const;
  // Whether opening or playing the item asks for the PIN now.
  bool needsPin(const QList<CategoryPtr>& categories, const ChannelModel& channel) const;
  bool needsPin(const QList<CategoryPtr>& categories, const ContentModel& item) const;
  // The prompt for `category` was answered with the right PIN.
  void unlock(const CategoryModel& category);
  bool unlocked(const QString& categoryId) const { return m_unlocked.contains(categoryId); }

 private:
  QSet<QString> m_unlocked;
};

}  // namespace parental
