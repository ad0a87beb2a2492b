// The list rules of the live TV page: categories (saved order, filter, locked), the selected row,
// the channels of a row in the user's sort, reordering by id, the guide slice and channel skipping.
#include <gtest/gtest.h>

#include "views/channels/ChannelLists.h"

namespace {

CategoryPtr category(const char* id, const char* title) {
  return CategoryModel::make(QString::fromUtf8(id), QString::fromUtf8(title));
}

ChannelPtr channel(const char* id, const char* title, const char* categoryId, bool liked = false) {
  auto c = std::make_shared<ChannelModel>();
  c->id = QString::fromUtf8(id);
  c->title = QString::fromUtf8(title);
  c->categoryId = QString::fromUtf8(categoryId);
  c->liked = liked;
  return c;
}

QStringList ids(const QList<CategoryPtr>& list) {
  QStringList out;
  for (const auto& c : list) out << c->id;
  return out;
}

QStringList names(const QList<ChannelPtr>& list) {
  QStringList out;
  for (const auto& c : list) out << c->title;
  return out;
}

QStringList split(const char* text) {
  const QString s = QString::fromUtf8(text);
  return s.isEmpty() ? QStringList() : s.split(QLatin1Char(','));
}

// Three pseudo-categories and three panel ones, as the loader gives them.
QList<CategoryPtr> catalogueCategories() {
  return {category("recent", "Recently Viewed"),
          category("all", "ALL"),
          category("favorites", "Favorites"),
          category("1", "News"),
          category("2", "Sports"),
          category("9", "Adult Night")};
}

QList<ChannelPtr> catalogueChannels() {
  return {channel("11", "news one", "1"), channel("12", "Alpha Sports", "2", true), channel("13", "beta", "2"),
          channel("14", "Zulu News", "1", true), channel("15", "Night 1", "9")};
}

}  // namespace

TEST(ChannelLists, DataPassChoosesRowsAndListsTheirChannels) {
  struct Case {
    const char* name;
    const char* filter;
    int selected;
    const char* locked;
    const char* watched;
    const char* expectCategories;
    int expectIndex;
    const char* expectChannels;
  };
  const Case cases[] = {
      // A first visit selects "all", which lists every channel in the source order.
      {"first visit", "", -1, "", "", "recent,all,favorites,1,2,9", 1, "news one,Alpha Sports,beta,Zulu News,Night 1"},
      {"favourites", "", 2, "", "", "recent,all,favorites,1,2,9", 2, "Alpha Sports,Zulu News"},
      // The recent list follows the watched ids, newest first; unknown ids are skipped.
      {"recent", "", 0, "", "14,99,11", "recent,all,favorites,1,2,9", 0, "Zulu News,news one"},
      {"empty recent", "", 0, "", "", "recent,all,favorites,1,2,9", 0, ""},
      {"a category", "", 4, "", "", "recent,all,favorites,1,2,9", 4, "Alpha Sports,beta"},
      // The filter ignores case; with a filter nothing selected means the first row.
      {"filter", "NEW", -1, "", "", "1", 0, "news one,Zulu News"},
      {"selection past the end", "sport", 4, "", "", "2", 0, "Alpha Sports,beta"},
      // A filter that matches nothing leaves the channel column as it was: "all", no row marked.
      {"filter matches nothing", "zzz", -1, "", "", "", -1, "news one,Alpha Sports,beta,Zulu News,Night 1"},
      // A locked category is not listed at all.
      {"locked", "", 3, "1,9", "", "recent,all,favorites,2", 3, "Alpha Sports,beta"},
  };
  for (const Case& c : cases) {
    channels::PassInput input;
    input.categories = catalogueCategories();
    input.channels = catalogueChannels();
    input.filter = QString::fromUtf8(c.filter);
    input.selectedCategory = c.selected;
    input.locked = split(c.locked);
    input.watched = split(c.watched);
    const channels::PassOutput out = channels::dataPass(input);
    EXPECT_EQ(ids(out.categories), split(c.expectCategories)) << c.name;
    EXPECT_EQ(out.categoryIndex, c.expectIndex) << c.name;
    EXPECT_EQ(names(out.channels), split(c.expectChannels)) << c.name;
  }
  // A single row left is selected even without a filter.
  EXPECT_EQ(channels::effectiveCategoryIndex(-1, 1, false), 0);
  EXPECT_EQ(channels::effectiveCategoryIndex(-1, 0, false), -1);
}

// The selection is an id behind the parental gate: a filter, a locked category or a row that moved
// never lists the channels of a category the user did not open through the PIN.
TEST(ChannelLists, DataPassKeepsTheChosenCategoryByIdAndNeverOpensAnAdultOneUnasked) {
  struct Case {
    const char* name;
    const char* filter;
    const char* chosenId;
    int stateRow;
    const char* locked;
    bool adultUnlocked;
    const char* expectSelected;
    int expectIndex;
    const char* expectChannels;
  };
  const Case cases[] = {
      // The filter narrows the rows, not the selection: "sports" stays listed, its row is hidden.
      {"filter hides the choice", "news", "2", 4, "", false, "2", -1, "Alpha Sports,beta"},
      {"filter keeps the choice", "o", "2", 4, "", false, "2", 1, "Alpha Sports,beta"},
      // Typing "adult" leaves one row, the adult one: it is shown, not opened.
      {"filter on the adult row", "adult", "all", 1, "", false, "all", -1,
       "news one,Alpha Sports,beta,Zulu News,Night 1"},
      {"first pass, filter on the adult row", "adult", "", -1, "", false, "all", -1,
       "news one,Alpha Sports,beta,Zulu News,Night 1"},
      // A saved row that now holds the adult category (a drop moved it there) does not open it.
      {"row now holds the adult one", "", "", 5, "", false, "all", 1, "news one,Alpha Sports,beta,Zulu News,Night 1"},
      {"chosen adult id behind the PIN", "", "9", 5, "", false, "all", 1,
       "news one,Alpha Sports,beta,Zulu News,Night 1"},
      {"adult opened through the PIN", "", "9", 5, "", true, "9", 5, "Night 1"},
      {"adult opened, filter hides it", "new", "9", 5, "", true, "9", -1, "Night 1"},
      // A chosen category that the lock now hides falls back to "all".
      {"chosen category locked", "", "2", 4, "2", false, "all", 1, "news one,Alpha Sports,beta,Zulu News,Night 1"},
      {"chosen id gone", "", "77", 4, "", false, "all", 1, "news one,Alpha Sports,beta,Zulu News,Night 1"},
  };
  for (const Case& c : cases) {
    channels::PassInput input;
    input.categories = catalogueCategories();
    input.channels = catalogueChannels();
    input.filter = QString::fromUtf8(c.filter);
    input.selectedCategoryId = QString::fromUtf8(c.chosenId);
    input.selectedCategory = c.stateRow;
    input.locked = split(c.locked);
    const bool unlocked = c.adultUnlocked;
    input.mayOpen = [unlocked](const CategoryModel& category) { return category.id != "9" || unlocked; };
    const channels::PassOutput out = channels::dataPass(input);
    ASSERT_NE(out.selected, nullptr) << c.name;
    EXPECT_EQ(out.selected->id, QString::fromUtf8(c.expectSelected)) << c.name;
    EXPECT_EQ(out.categoryIndex, c.expectIndex) << c.name;
    EXPECT_EQ(names(out.channels), split(c.expectChannels)) << c.name;
  }
}

TEST(ChannelLists, SortsIgnoreCaseKeepTiesAndNeverTouchRecent) {
  QList<ChannelPtr> list = {channel("1", "beta", "2"), channel("2", "Alpha", "2"), channel("3", "gamma", "3"),
                            channel("4", "ALPHA", "2"), channel("5", "Beta", "2")};
  const auto index = channels::SortIndex::build(list);
  struct Case {
    const char* category;
    channels::Sort sort;
    const char* expect;
  };
  const Case cases[] = {
      {"all", channels::Sort::ascending, "Alpha,ALPHA,beta,Beta,gamma"},
      {"all", channels::Sort::descending, "gamma,beta,Beta,Alpha,ALPHA"},
      {"all", channels::Sort::source, "beta,Alpha,gamma,ALPHA,Beta"},
      {"2", channels::Sort::descending, "beta,Beta,Alpha,ALPHA"},
      // "z-a" puts beta before Alpha whatever their case.
      {"recent", channels::Sort::descending, "ALPHA,beta"},
  };
  for (const Case& c : cases) {
    const auto row = CategoryModel::make(QString::fromUtf8(c.category), QString());
    const QList<ChannelPtr> out = channels::channelsOf(*row, list, c.sort, index.get(), {"4", "1"});
    EXPECT_EQ(names(out), split(c.expect)) << c.category << " " << int(c.sort);
  }
  EXPECT_EQ(channels::sortFromSetting(QStringLiteral("a-z")), channels::Sort::ascending);
  EXPECT_EQ(channels::sortFromSetting(QStringLiteral("z-a")), channels::Sort::descending);
  EXPECT_EQ(channels::sortFromSetting(QStringLiteral("default")), channels::Sort::source);
  EXPECT_EQ(channels::sortFromSetting(QString()), channels::Sort::source);
}

TEST(ChannelLists, SavedOrderAppliesOnlyToTheSameSetOfCategories) {
  struct Case {
    const char* name;
    const char* saved;
    const char* expect;
  };
  const Case cases[] = {
      {"same set", "recent,all,favorites,9,1,2", "recent,all,favorites,9,1,2"},
      // A category was added since the order was saved: the saved order is ignored.
      {"a category more", "recent,all,favorites,9,1", "recent,all,favorites,1,2,9"},
      {"another id", "recent,all,favorites,9,1,7", "recent,all,favorites,1,2,9"},
      {"nothing saved", "", "recent,all,favorites,1,2,9"},
  };
  for (const Case& c : cases) {
    QStringList order;
    // A list read from the store of an empty text has one empty item.
    const QStringList saved = QString::fromUtf8(c.saved).split(QLatin1Char(','));
    const auto ordered = channels::orderCategories(catalogueCategories(), saved, &order);
    EXPECT_EQ(ids(ordered), split(c.expect)) << c.name;
    EXPECT_EQ(order, split(c.expect)) << c.name << ": the order in force is what a drag moves";
  }
}

TEST(ChannelLists, ReorderingMovesTheDraggedIdWhateverTheFilterShows) {
  const QStringList order = split("recent,all,favorites,1,2,9,5");
  struct Case {
    const char* dragged;
    const char* target;
    const char* expect;  // empty: nothing moves
  };
  const Case cases[] = {
      {"9", "1", "recent,all,favorites,9,1,2,5"},
      {"1", "5", "recent,all,favorites,2,9,5,1"},
      {"5", "2", "recent,all,favorites,1,5,2,9"},
      {"1", "1", ""},
      {"missing", "1", ""},
      {"1", "missing", ""},
  };
  for (const Case& c : cases) {
    const auto moved = channels::moveCategory(order, QString::fromUtf8(c.dragged), QString::fromUtf8(c.target));
    if (*c.expect == '\0') {
      EXPECT_FALSE(moved) << c.dragged << "->" << c.target;
    } else {
      ASSERT_TRUE(moved) << c.dragged << "->" << c.target;
      EXPECT_EQ(*moved, split(c.expect)) << c.dragged << "->" << c.target;
    }
  }

  // With the filter "s" the shown rows are "2" (Sports) and "9"... positions of the shown list say
  // nothing about the saved order; moving by id keeps the other categories where they were.
  const auto filtered = channels::visibleCategories(catalogueCategories(), QStringLiteral("s"), {});
  ASSERT_GE(filtered.size(), 2);
  const auto moved = channels::moveCategory(order, filtered.last()->id, filtered.first()->id);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->indexOf(filtered.last()->id), order.indexOf(filtered.first()->id));
  EXPECT_EQ(moved->size(), order.size());
}

TEST(ChannelLists, GuideSliceStartsOnAirAndSkipsStopAtTheEnds) {
  auto program = [](qint64 start, qint64 stop) {
    auto p = std::make_shared<ProgramModel>();
    p->startTimestamp = QString::number(start);
    p->stopTimestamp = QString::number(stop);
    return p;
  };
  QList<ProgramPtr> guide;
  for (int i = 0; i < 14; ++i) guide << program(1000 + i * 100, 1100 + i * 100);
  auto broken = std::make_shared<ProgramModel>();
  broken->startTimestamp = QStringLiteral("soon");
  broken->stopTimestamp = QStringLiteral("later");
  guide.prepend(broken);

  // Strict on both ends: a programme starting or stopping exactly now is not on air.
  EXPECT_EQ(channels::onAir(guide, 1150), guide[2]);
  EXPECT_EQ(channels::onAir(guide, 1050), guide[1]);
  EXPECT_EQ(channels::onAir(guide, 1100), nullptr);
  EXPECT_EQ(channels::onAir(guide, 999), nullptr);
  EXPECT_EQ(channels::onAir({}, 1150), nullptr);

  const auto slice = channels::sliceFromCurrent(guide, guide[3], 10);
  ASSERT_EQ(slice.size(), 10);
  EXPECT_EQ(slice.first(), guide[3]);
  EXPECT_EQ(channels::sliceFromCurrent(guide, guide[12], 10).size(), 3) << "fewer left than the limit";
  EXPECT_TRUE(channels::sliceFromCurrent(guide, program(1, 2), 10).isEmpty()) << "not in the list";
  EXPECT_TRUE(channels::sliceFromCurrent(guide, nullptr, 10).isEmpty());

  struct Skip {
    int selected;
    int rows;
    bool next;
    std::optional<int> expect;
  };
  const Skip skips[] = {
      {4, 5, true, std::nullopt},  // next on the last row does nothing
      {3, 5, true, 4},
      {-1, 5, true, 0},
      {0, 5, false, std::nullopt},
      {-1, 5, false, std::nullopt},  // previous with no row selected does nothing
      {2, 5, false, 1},
      {0, 0, true, std::nullopt},
  };
  for (const Skip& s : skips) {
    EXPECT_EQ(channels::skipTarget(s.selected, s.rows, s.next), s.expect)
        << s.selected << "/" << s.rows << (s.next ? " next" : " previous");
  }
}
