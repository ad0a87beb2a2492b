/*
 * Turns the texts of one catalogue list into sort and search keys and answers with positions in
 * that list, not with records. The constructor keeps three parallel string lists; the build
 * methods derive keys from them, each under its own once_flag, so the first caller does the work
 * while others wait. Searching reads the joined lower-cased text, and the sorting methods share
 * one comparison that expects its keys to be built already. Whole orders are kept after their
 * first use, while a short selection or a first few positions are sorted on the spot.
 */
#include "views/search/CatalogueIndex.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

// No title holds this noncharacter, and lower-casing never makes one, so a needle never matches
// across two titles.
constexpr char16_t kSeparator = 0xFFFF;

qint64 addedKey(const QString& text) {
  // Panels send plain digits: read them without the general parser (100,000 dates per catalogue).
  const qsizetype n = text.size();
  // Up to 18 digits cannot overflow a qint64, so the loop needs no check. Longer, empty, signed or
  // space-padded texts go to the general parser below, and what that rejects becomes 0.
  if (n > 0 && n < 19) {
    qint64 value = 0;
    bool digits = true;
    for (const QChar c : text) {
      if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
        digits = false;
        break;
      }
      value = value * 10 + (c.unicode() - '0');
    }
    if (digits) return value;
  }
  bool ok = false;
  const qint64 value = text.trimmed().toLongLong(&ok);
  return ok ? value : 0;
}

double ratingKey(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  // NaN would break the ordering; it reads no better than text.
  return ok && std::isfinite(value) ? value : 0.0;
}

}  // namespace

CatalogueOrder CatalogueIndex::orderFromIndex(int index) {
  return index >= 0 && index <= 4 ? static_cast<CatalogueOrder>(index) : CatalogueOrder::added;
}

CatalogueIndex::CatalogueIndex(QStringList titles, QStringList added, QStringList ratings)
    : m_titles(std::move(titles)), m_added(std::move(added)), m_ratings(std::move(ratings)) {
  // Missing entries become empty strings, whose keys are 0, so each position is valid in all three
  // lists. Channels rely on this: they pass no dates or ratings, and equal keys leave them in list
  // order.
  m_added.resize(m_titles.size());
  m_ratings.resize(m_titles.size());
}

std::shared_ptr<const CatalogueIndex> CatalogueIndex::ofContents(const QList<ContentPtr>& list) {
  QStringList titles, added, ratings;
  titles.reserve(list.size());
  added.reserve(list.size());
  ratings.reserve(list.size());
  for (const ContentPtr& item : list) {
    // A null record still adds three empty texts; skipping it would shift all later positions away
    // from the list.
    titles.append(item ? item->title : QString());
    added.append(item ? item->added : QString());
    ratings.append(item ? item->rating : QString());
  }
  return std::make_shared<const CatalogueIndex>(std::move(titles), std::move(added), std::move(ratings));
}

std::shared_ptr<const CatalogueIndex> CatalogueIndex::ofChannels(const QList<ChannelPtr>& list) {
  QStringList titles;
  titles.reserve(list.size());
  for (const ChannelPtr& item : list) titles.append(item ? item->title : QString());
  return std::make_shared<const CatalogueIndex>(std::move(titles), QStringList(), QStringList());
}

void CatalogueIndex::buildText() const {
  std::call_once(m_textOnce, [this] {
    const int n = size();
    qsizetype total = 0;
    // Only an estimate for the reservation, because lower-casing can change a text's length. The
    // offsets below are therefore taken from the text as it grows. Titles "Ab" and "C" give a, b,
    // separator, c, separator, with starts 0, 3 and 5.
    for (const QString& t : m_titles) total += t.size() + 1;
    m_text.reserve(size_t(total));
    m_starts.resize(size_t(n) + 1);
    for (int i = 0; i < n; ++i) {
      m_starts[size_t(i)] = int(m_text.size());
      const QString folded = fold(m_titles[i]);
      m_text.append(reinterpret_cast<const char16_t*>(folded.utf16()), size_t(folded.size()));
      m_text.push_back(kSeparator);
    }
    m_starts[size_t(n)] = int(m_text.size());
  });
}

void CatalogueIndex::buildAdded() const {
  std::call_once(m_addedOnce, [this] {
    m_addedKeys.resize(size_t(size()));
    for (int i = 0; i < size(); ++i) m_addedKeys[size_t(i)] = addedKey(m_added[i]);
  });
}

void CatalogueIndex::buildRatings() const {
  std::call_once(m_ratingsOnce, [this] {
    m_ratingKeys.resize(size_t(size()));
    for (int i = 0; i < size(); ++i) m_ratingKeys[size_t(i)] = ratingKey(m_ratings[i]);
  });
}

void CatalogueIndex::buildKeys(CatalogueOrder order) const {
  switch (order) {
    case CatalogueOrder::added:
      buildAdded();
      break;
    case CatalogueOrder::rating:
      buildRatings();
      break;
    case CatalogueOrder::titleAZ:
    case CatalogueOrder::titleZA:
      buildText();
      break;
    // Positions are themselves the list order, so there is nothing to compute.
    case CatalogueOrder::number:
      break;
  }
}

std::vector<int> CatalogueIndex::matches(const QString& foldedNeedle, const std::vector<int>* within) const {
  std::vector<int> out;
  const int n = size();
  if (foldedNeedle.isEmpty()) {
    // An empty needle narrows nothing, so the given positions come back unchanged and no text is
    // built.
    if (within) return *within;
    out.resize(size_t(n));
    std::iota(out.begin(), out.end(), 0);
    return out;
  }
  buildText();
  const char16_t* needle = reinterpret_cast<const char16_t*>(foldedNeedle.utf16());
  // The searcher keeps pointers into the needle, which must outlive it; the caller's string does
  // so for the whole call.
  const std::boyer_moore_horspool_searcher searcher(needle, needle + foldedNeedle.size());
  const char16_t* text = m_text.data();

  if (within) {
    out.reserve(within->size());
    for (int i : *within) {
      if (i < 0 || i >= n) continue;
      const char16_t* begin = text + m_starts[size_t(i)];
      // The next title's start minus one leaves out the separator. An empty title gives an empty
      // range and matches nothing.
      const char16_t* end = text + m_starts[size_t(i) + 1] - 1;
      if (std::search(begin, end, searcher) != end) out.push_back(i);
    }
    return out;
  }

  // One pass over all titles: each hit names its title, and the search goes on after that title.
  const char16_t* end = text + m_text.size();
  const char16_t* from = text;
  int title = 0;
  while (from < end) {
    const char16_t* hit = std::search(from, end, searcher);
    if (hit == end) break;
    // Hits only move forward, so the title counter never restarts. With starts 0, 3 and 5, a hit
    // at 3 belongs to title 1, and the search resumes at 5. Jumping to the next start also lists a
    // title once however often it holds the needle.
    const int at = int(hit - text);
    while (m_starts[size_t(title) + 1] <= at) ++title;
    out.push_back(title);
    from = text + m_starts[size_t(title) + 1];
  }
  return out;
}

// Reads the keys without building them, so buildKeys must have run for this order. Equal keys give
// false both ways, as the sort algorithms require; descending titles therefore swap the operands
// instead of negating the result.
bool CatalogueIndex::before(CatalogueOrder order, int a, int b) const {
  switch (order) {
    case CatalogueOrder::added:
      return m_addedKeys[size_t(a)] > m_addedKeys[size_t(b)];
    case CatalogueOrder::rating:
      return m_ratingKeys[size_t(a)] > m_ratingKeys[size_t(b)];
    case CatalogueOrder::titleAZ:
    case CatalogueOrder::titleZA: {
      const std::u16string_view ta(m_text.data() + m_starts[size_t(a)],
                                   size_t(m_starts[size_t(a) + 1] - m_starts[size_t(a)] - 1));
      const std::u16string_view tb(m_text.data() + m_starts[size_t(b)],
                                   size_t(m_starts[size_t(b) + 1] - m_starts[size_t(b)] - 1));
      return order == CatalogueOrder::titleAZ ? ta < tb : tb < ta;
    }
    case CatalogueOrder::number:
      return a < b;
  }
  return a < b;
}

const std::vector<int>& CatalogueIndex::ordered(CatalogueOrder order) const {
  // The enum value indexes both five-element arrays, so the orders must stay numbered 0 to 4.
  const size_t slot = size_t(order);
  std::call_once(m_orderOnce[slot], [this, order, slot] {
    std::vector<int>& out = m_orders[slot];
    out.resize(size_t(size()));
    std::iota(out.begin(), out.end(), 0);
    if (order == CatalogueOrder::number) return;
    buildKeys(order);
    std::stable_sort(out.begin(), out.end(), [this, order](int a, int b) { return before(order, a, b); });
  });
  // The reference points into the index and is valid only as long as the index lives; the vector
  // is not changed after its first build.
  return m_orders[slot];
}

std::vector<int> CatalogueIndex::inOrder(const std::vector<int>& positions, CatalogueOrder order) const {
  if (order == CatalogueOrder::number) return positions;
  const int n = size();
  // Few matches are sorted directly; many are picked out of the whole order, which is sorted once.
  if (positions.size() * 16 < size_t(n)) {
    buildKeys(order);
    std::vector<int> out = positions;
    std::stable_sort(out.begin(), out.end(), [this, order](int a, int b) { return before(order, a, b); });
    return out;
  }
  // One flag per title lets the walk over the whole order pick the wanted positions without a
  // comparison.
  std::vector<char> wanted(size_t(n), 0);
  for (int i : positions)
    if (i >= 0 && i < n) wanted[size_t(i)] = 1;
  std::vector<int> out;
  out.reserve(positions.size());
  for (int i : ordered(order))
    if (wanted[size_t(i)]) out.push_back(i);
  return out;
}

std::vector<int> CatalogueIndex::first(CatalogueOrder order, int count) const {
  const int n = size();
  // A negative count gives an empty result, and one beyond the list gives the whole list.
  count = std::clamp(count, 0, n);
  std::vector<int> out(static_cast<size_t>(n));
  std::iota(out.begin(), out.end(), 0);
  if (order != CatalogueOrder::number) {
    buildKeys(order);
    // Ties are broken by position, as a stable sort of the whole list would.
    std::partial_sort(out.begin(), out.begin() + count, out.end(), [this, order](int a, int b) {
      if (before(order, a, b)) return true;
      if (before(order, b, a)) return false;
      return a < b;
    });
  }
  out.resize(size_t(count));
  return out;
}
