/*
 * Looks up a category's title by its id and passes it, with the item's own title, to
 * UtilRepository::isAdult; either one being adult is enough.
 */
#include "ParentalGate.h"

#include "repositories/UtilRepository.h"

namespace parental {

bool needsPin(const QString& categoryTitle, const QString& itemTitle) {
  return UtilRepository::isAdult(categoryTitle) || UtilRepository::isAdult(itemTitle);
}

QString categoryTitle(const QList<CategoryPtr>& categories, const QString& categoryId) {
  for (const CategoryPtr& category : categories) {
    // Null entries are skipped and the first match wins. An id that is not in the list yields an
    // empty title, which still goes through the same check.
    if (category && category->id == categoryId) return category->title;
  }
  return {};
}

bool needsPin(const QList<CategoryPtr>& categories, const ContentModel& item) {
  return needsPin(categoryTitle(categories, item.categoryId), item.title);
}

bool needsPin(const QList<CategoryPtr>& categories, const ChannelModel& channel) {
  return needsPin(categoryTitle(categories, channel.categoryId), channel.title);
}

}  // namespace parental
