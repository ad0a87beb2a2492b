#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "models/ChannelModel.h"
#include "models/ContentModel.h"

// The orders a row of movies or series can be shown in, by the index the order button reports.
enum class CatalogueOrder {
  added = 0,    // `added` read as a whole number, largest first (unreadable counts as 0)
  number = 1,   // the order the catalogue was delivered in
  rating = 2,   // `rating` read as a decimal number, largest first (empty or unreadable counts as 0)
  titleAZ = 3,  // lower-cased title, ascending by character codes
  titleZA = 4,  // lower-cased title, descending
};

// Sort and search keys of one catalogue list (movies, series or channels), computed once per
// published list so that a keystroke or a change of order does not parse or lower-case 100,000
// titles again. Positions are indices into the list the index was made from.
//
// Made on the user-interface thread from the records (only their texts are copied); the keys are
// computed the first time a search or an order needs them, on whichever thread asks, so a worker
// pays for them. All reads are safe from several threads at once.
class CatalogueIndex {
 public:
  static CatalogueOrder orderFromIndex(int index);

  CatalogueIndex(QStringList titles, QStringList added, QStringList ratings);
  static std::shared_ptr<const CatalogueIndex> ofContents(const QList<ContentPtr>& list);
  // Channels have neither date nor rating: every order but the title orders keeps the list order.
  static std::shared_ptr<const CatalogueIndex> ofChannels(const QList<ChannelPtr>& list);

  int size() const { return int(m_titles.size()); }

  // How titles and search texts are compared: both lower-cased.
  static QString fold(const QString& text) { return text.toLower(); }

  // Positions whose lower-cased title contains `foldedNeedle` (already folded), ascending. With
  // `within` (ascending positions, e.g. the matches of a shorter text the needle contains), only
  // those are looked at. An empty needle matches everything.
  std::vector<int> matches(const QString& foldedNeedle, const std::vector<int>* within = nullptr) const;

  // Every position in `order`; equal keys keep the list order.
  const std::vector<int>& ordered(CatalogueOrder order) const;
  // `positions` (ascending) rearranged into `order`.
  std::vector<int> inOrder(const std::vector<int>& positions, CatalogueOrder order) const;
  // The first `count` positions of `order`, without sorting the whole list.
  std::vector<int> first(CatalogueOrder order, int count) const;

 private:
  void buildText() const;
  void buildAdded() const;
  void buildRatings() const;
  void buildKeys(CatalogueOrder order) const;
  bool before(CatalogueOrder order, int a, int b) const;

  QStringList m_titles;
  QStringList m_added;
  QStringList m_ratings;

  // Lower-cased titles one after another, each followed by a separator no title contains;
  // m_starts[i] is where title i begins, m_starts[size] the end.
  mutable std::once_flag m_textOnce;
  mutable std::u16string m_text;
  mutable std::vector<int> m_starts;

  mutable std::once_flag m_addedOnce;
  mutable std::vector<qint64> m_addedKeys;
  mutable std::once_flag m_ratingsOnce;
  mutable std::vector<double> m_ratingKeys;

  mutable std::array<std::once_flag, 5> m_orderOnce;
  mutable std::array<std::vector<int>, 5> m_orders;
};
