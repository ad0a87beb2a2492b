/*
 * Reads the catalogue's texts into sort keys and sorts positions by them. computeKeys fills
 * parallel arrays with one slot per item, and sortedPositions orders plain integers through those
 * arrays without reading a record. OrderIndex keeps each permutation once it is built on request
 * or handed in through adopt.
 */
#include "views/contents/ContentOrderIndex.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace contentorder {

qint64 addedKey(const QString& added) {
  bool ok = false;
  const qint64 value = added.toLongLong(&ok);
  // Zero places unreadable values behind all positive ones in the descending sort.
  return ok ? value : 0;
}

double ratingKey(const QString& rating) {
  bool ok = false;
  const double value = rating.toDouble(&ok);
  // A "nan" from a panel would break the sort's ordering (and with it the sort itself).
  return ok && std::isfinite(value) ? value : 0.0;
}

SortKeys computeKeys(const QList<ContentPtr>& items) {
  SortKeys keys;
  const size_t n = size_t(items.size());
  keys.added.resize(n);
  keys.rating.resize(n);
  keys.lowerTitle.resize(n);
  keys.category.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const ContentModel* item = items[qsizetype(i)].get();
    // A null item keeps its slot with default keys, so slot i still belongs to item i.
    if (!item) continue;
    keys.added[i] = addedKey(item->added);
    keys.rating[i] = ratingKey(item->rating);
    keys.lowerTitle[i] = item->title.toLower();
    // Ids are numbered by first appearance: "7", "3", "7" become 0, 1, 0 with sizes 2 and 1.
    auto found = keys.categoryIndex.constFind(item->categoryId);
    int number;
    if (found == keys.categoryIndex.cend()) {
      number = int(keys.categoryIds.size());
      keys.categoryIndex.insert(item->categoryId, number);
      keys.categoryIds.push_back(item->categoryId);
      keys.categorySize.push_back(0);
    } else {
      number = found.value();
    }
    keys.category[i] = number;
    ++keys.categorySize[size_t(number)];
  }
  return keys;
}

std::vector<int> sortedPositions(const SortKeys& keys, int order) {
  std::vector<int> positions(size_t(keys.size()));
  // Starting from the catalogue's order lets the stable sorts keep ties in it: ratings 5, 8, 8
  // give positions 1, 2, 0.
  std::iota(positions.begin(), positions.end(), 0);
  switch (order) {
    case ByAdded:
      std::stable_sort(positions.begin(), positions.end(),
                       [&](int a, int b) { return keys.added[size_t(a)] > keys.added[size_t(b)]; });
      break;
    case ByRating:
      std::stable_sort(positions.begin(), positions.end(),
                       [&](int a, int b) { return keys.rating[size_t(a)] > keys.rating[size_t(b)]; });
      break;
    case AToZ:
      std::stable_sort(positions.begin(), positions.end(),
                       [&](int a, int b) { return keys.lowerTitle[size_t(a)] < keys.lowerTitle[size_t(b)]; });
      break;
    case ZToA:
      // The operands are swapped instead of reversing the A to Z result, which would also reverse
      // items with equal titles.
      std::stable_sort(positions.begin(), positions.end(),
                       [&](int a, int b) { return keys.lowerTitle[size_t(b)] < keys.lowerTitle[size_t(a)]; });
      break;
    default:
      break;  // by number: the catalogue's own order
  }
  return positions;
}

std::shared_ptr<const std::vector<int>> OrderIndex::sharedPositions(int order) {
  order = validOrder(order);
  if (order == ByNumber) {
    if (!m_identity || m_identity->size() != size_t(m_items.size())) {
      std::vector<int> identity(size_t(m_items.size()));
      std::iota(identity.begin(), identity.end(), 0);
      m_identity = std::make_shared<const std::vector<int>>(std::move(identity));
    }
    return m_identity;
  }
  // The slot is filled without a lock, so one index must not be used from two threads at once.
  if (!m_orders[order]) m_orders[order] = std::make_shared<const std::vector<int>>(sortedPositions(*m_keys, order));
  return m_orders[order];
}

void OrderIndex::adopt(int order, std::shared_ptr<const std::vector<int>> positions) {
  order = validOrder(order);
  // The catalogue's own order has its separate identity list, and positions of another length
  // cannot belong to this catalogue.
  if (order == ByNumber || !positions || positions->size() != size_t(m_items.size())) return;
  m_orders[order] = std::move(positions);
}

}  // namespace contentorder
