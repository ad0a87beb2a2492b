/*
 * Decides whether something asks for the parental PIN by running category and item titles through
 * UtilRepository::isAdult. The overloads taking a category list look the title up by id and pass
 * it to the one taking titles. Gate first looks in its set of unlocked ids and otherwise gives the
 * same answer.
 */
#include "ParentalGate.h"

#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"

namespace parental {

bool needsPin(const QString& categoryTitle, const QString& itemTitle) {
  return UtilRepository::isAdult(categoryTitle) || UtilRepository::isAdult(itemTitle);
}

QString categoryTitle(const QList<CategoryPtr>& categories, const QString& categoryId) {
  for (const CategoryPtr& category : categories) {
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

QStringList hiddenCategories(StorageRepository* storage, ContentsType type) {
  // The empty result makes withoutHidden return its list unchanged.
  if (!storage || !storage->dataStore()) return {};
  return storage->getLockedCategories(type);
}

bool Gate::categoryNeedsPin(const CategoryModel& category) const {
  return UtilRepository::isAdult(category.title) && !m_unlocked.contains(category.id);
}

bool Gate::needsPin(const QList<CategoryPtr>& categories, const ChannelModel& channel) const {
  // An unlocked category lets its items through even when an item's own title is adult.
  if (m_unlocked.contains(channel.categoryId)) return false;
  return parental::needsPin(categories, channel);
}

bool Gate::needsPin(const QList<CategoryPtr>& categories, const ContentModel& item) const {
  if (m_unlocked.contains(item.categoryId)) return false;
  return parental::needsPin(categories, item);
}

void Gate::unlock(const CategoryModel& category) {
  // Other categories are not stored, so unlocked() stays false for them.
  if (UtilRepository::isAdult(category.title)) m_unlocked.insert(category.id);
}

}  // namespace parental
