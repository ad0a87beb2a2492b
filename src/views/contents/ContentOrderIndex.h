#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "models/ContentModel.h"

// The orders of the movie and series grids over one catalogue. The keys every order needs (lower-cased
// titles, "added" as an integer, the rating as a number, the category of each item as a small
// integer) are read once per catalogue; each order is a permutation of the catalogue built only when
// it is first asked for. A category or a filter is then a stable pass over that permutation, so
// choosing another category never sorts again.
//
// Keys and orders are plain values: they are built on a worker for a large catalogue and handed to
// the user-interface thread whole. They read only fields that never change after loading (title,
// added, rating, category); the marks (liked, watched, progress), which the user-interface thread
// changes in place, are read by the filter pass there.
namespace contentorder {

// The order choices, by the index the order button reports.
enum Order { ByAdded = 0, ByNumber = 1, ByRating = 2, AToZ = 3, ZToA = 4 };
constexpr int kOrderCount = 5;

// "added" read as a whole number; anything else counts as 0.
qint64 addedKey(const QString& added);
// The rating read as a decimal number; empty, unreadable or not finite counts as 0.
double ratingKey(const QString& rating);

struct SortKeys {
  std::vector<qint64> added;
  std::vector<double> rating;
  std::vector<QString> lowerTitle;
  // Position of each item's categoryId in `categoryIds`.
  std::vector<int> category;
  std::vector<QString> categoryIds;
  QHash<QString, int> categoryIndex;
  // Number of items per entry of `categoryIds`.
  std::vector<int> categorySize;

  qsizetype size() const { return qsizetype(added.size()); }
  // The interned number of a category id, -1 when no item has it.
  int categoryNumber(const QString& id) const { return categoryIndex.value(id, -1); }
};

SortKeys computeKeys(const QList<ContentPtr>& items);

// The positions of the catalogue in `order`; items with equal keys keep the catalogue's order.
std::vector<int> sortedPositions(const SortKeys& keys, int order);

// The keys of one catalogue and the orders built for it so far.
class OrderIndex {
 public:
  OrderIndex(QList<ContentPtr> items, std::shared_ptr<const SortKeys> keys)
      : m_items(std::move(items)), m_keys(std::move(keys)) {}

  const QList<ContentPtr>& items() const { return m_items; }
  const SortKeys& keys() const { return *m_keys; }
  std::shared_ptr<const SortKeys> sharedKeys() const { return m_keys; }

  // Whether `order` can be read without sorting (the catalogue order always can).
  bool has(int order) const { return order == ByNumber || bool(m_orders[validOrder(order)]); }
  // The positions in `order`; sorts now when it was not built yet.
  const std::vector<int>& positions(int order) { return *sharedPositions(order); }
  // The same, shared: the grid shows a whole catalogue in an order without a copy of it.
  std::shared_ptr<const std::vector<int>> sharedPositions(int order);
  // Takes an order built elsewhere (on a worker).
  void adopt(int order, std::shared_ptr<const std::vector<int>> positions);

  static int validOrder(int order) { return order >= 0 && order < kOrderCount ? order : ByAdded; }

 private:
  QList<ContentPtr> m_items;
  std::shared_ptr<const SortKeys> m_keys;
  std::shared_ptr<const std::vector<int>> m_orders[kOrderCount];
  std::shared_ptr<const std::vector<int>> m_identity;
};

}  // namespace contentorder
