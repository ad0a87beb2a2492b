// Search and order keys of one catalogue list: which titles a text finds, and the five orders.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "views/search/CatalogueIndex.h"

namespace {

std::vector<int> plainScan(const QStringList& titles, const QString& text) {
  std::vector<int> out;
  for (int i = 0; i < titles.size(); ++i)
    if (titles[i].toLower().contains(text.toLower())) out.push_back(i);
  return out;
}

}  // namespace

TEST(CatalogueIndexTest, FindsTitlesContainingTheTextInEitherCase) {
  const QStringList titles{
      QStringLiteral("The Night Shift"),    // 0
      QStringLiteral("NIGHTS OF CABIRIA"),  // 1
      QStringLiteral("Café Society"),       // 2
      QStringLiteral("CAFÉ DE FLORE"),      // 3
      QStringLiteral("Новости Спорт"),      // 4
      QStringLiteral("ΚΙΝΗΜΑ"),             // 5
      QStringLiteral("東京物語"),           // 6
      QStringLiteral("الجزيرة الوثائقية"),  // 7
      QString(),                            // 8
      QStringLiteral("ab"),                 // 9
      QStringLiteral("cd"),                 // 10
  };
  const CatalogueIndex index(titles, {}, {});
  struct Case {
    QString text;
    std::vector<int> found;
  };
  const Case cases[] = {
      {QStringLiteral("night"), {0, 1}},
      {QStringLiteral("NiGhT s"), {0}},
      {QStringLiteral("café"), {2, 3}},  // accented capitals fold too
      {QStringLiteral("cafe"), {}},      // but accents are letters of their own
      {QStringLiteral("новости"), {4}},  // Cyrillic capitals
      {QStringLiteral("кинημα"), {}},    // mixed scripts do not match
      {QStringLiteral("κίνημα"), {}},    // a tonos is a different letter
      {QStringLiteral("κινημα"), {5}},   // Greek capitals
      {QStringLiteral("京物"), {6}},     // scripts without case
      {QStringLiteral("الوثائقية"), {7}},
      {QStringLiteral("bc"), {}},     // never across two titles
      {QStringLiteral("b"), {1, 9}},  // "caBiria" too
      {QStringLiteral("zzz"), {}},
      {QString(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // an empty text finds everything
  };
  for (const Case& c : cases) {
    EXPECT_EQ(index.matches(CatalogueIndex::fold(c.text)), c.found) << c.text.toStdString();
    EXPECT_EQ(index.matches(CatalogueIndex::fold(c.text)), plainScan(titles, c.text)) << c.text.toStdString();
  }
}

// Typing on only looks again at what the shorter text found; that must find what a full scan does.
TEST(CatalogueIndexTest, NarrowingByALongerTextFindsWhatAFullScanFinds) {
  QRandomGenerator rng(7);
  const QString letters = QStringLiteral("abcAB é");
  QStringList titles;
  for (int i = 0; i < 3000; ++i) {
    QString t;
    const int length = int(rng.bounded(12));
    for (int k = 0; k < length; ++k) t.append(letters[int(rng.bounded(letters.size()))]);
    titles.append(t);
  }
  const CatalogueIndex index(titles, {}, {});
  const QStringList typed{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral("abcé"),
                          QStringLiteral("b"), QStringLiteral("bA"), QStringLiteral(" é")};
  for (const QString& shorter : typed) {
    const std::vector<int> first = index.matches(CatalogueIndex::fold(shorter));
    for (const QString& more : {shorter + QStringLiteral("a"), QStringLiteral("c") + shorter, shorter + shorter}) {
      EXPECT_EQ(index.matches(CatalogueIndex::fold(more), &first), plainScan(titles, more))
          << shorter.toStdString() << " -> " << more.toStdString();
    }
  }
}

TEST(CatalogueIndexTest, OrdersByDateRatingNumberAndTitle) {
  // position:             0          1         2         3       4           5
  const QStringList titles{"beta", "Alpha", "gamma", "alpha", "Delta", "épsilon"};
  const QStringList added{"1700000300", "junk", "1700000100", "", "1700000300", "1700000200"};
  const QStringList ratings{"7", "8.1", "", "7.0", "nan", "x"};
  const CatalogueIndex index(titles, added, ratings);
  using O = CatalogueOrder;
  struct Case {
    O order;
    std::vector<int> expected;
  };
  const Case cases[] = {
      // Unreadable dates count as 0; equal keys keep the catalogue's order.
      {O::added, {0, 4, 5, 2, 1, 3}},
      {O::number, {0, 1, 2, 3, 4, 5}},
      // 8.1 before 7 before an empty, unreadable or NaN rating.
      {O::rating, {1, 0, 3, 2, 4, 5}},
      // Lower-cased titles by character codes: "é" comes after every ASCII letter.
      {O::titleAZ, {1, 3, 0, 4, 2, 5}},
      {O::titleZA, {5, 2, 4, 0, 1, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(index.ordered(c.order), c.expected) << int(c.order);
    // The first n of an order are the whole order's first n, picked without sorting everything.
    for (int n = 0; n <= 7; ++n) {
      std::vector<int> prefix(c.expected.begin(), c.expected.begin() + std::min<size_t>(n, c.expected.size()));
      EXPECT_EQ(index.first(c.order, n), prefix) << int(c.order) << " first " << n;
    }
    // A subset keeps the order's relative order (small sets are sorted directly, large ones picked).
    const std::vector<int> subset{0, 2, 3, 5};
    std::vector<int> expected;
    for (int i : c.expected)
      if (std::find(subset.begin(), subset.end(), i) != subset.end()) expected.push_back(i);
    EXPECT_EQ(index.inOrder(subset, c.order), expected) << int(c.order);
  }
  EXPECT_EQ(CatalogueIndex::orderFromIndex(9), O::added) << "an unknown choice is the first order";
}

// A list large enough that few matches are sorted directly and many are picked from the whole order.
TEST(CatalogueIndexTest, SubsetsOfALargeListFollowTheWholeOrder) {
  QRandomGenerator rng(11);
  QStringList titles, added, ratings;
  for (int i = 0; i < 2000; ++i) {
    titles.append(QString::number(rng.bounded(500)));
    added.append(QString::number(rng.bounded(50)));
    ratings.append(QString::number(rng.bounded(100) / 10.0));
  }
  const CatalogueIndex index(titles, added, ratings);
  for (int order = 0; order <= 4; ++order) {
    const auto o = CatalogueIndex::orderFromIndex(order);
    for (int every : {1, 3, 40}) {
      std::vector<int> subset;
      for (int i = 0; i < 2000; i += every) subset.push_back(i);
      std::vector<int> expected;
      for (int i : index.ordered(o))
        if (i % every == 0) expected.push_back(i);
      EXPECT_EQ(index.inOrder(subset, o), expected) << order << " every " << every;
    }
  }
}
