// The movie and series page without a window: the five orders, the category column (pseudo-
// categories, filter, hidden categories, the user's order), the parental gate on every way an item is
// opened, marks without model resets, latest-wins details and sorts, and the keys.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "AppTestEnv.h"
#include "platform/kvstore/KvEngine.h"
#include "support/BusyCores.h"
#include "support/TestServers.h"
#include "views/contents/ContentScreenController.h"
#include "views/rows/RowRules.h"

namespace {

using contentorder::Order;

// A content state holder whose states the test publishes itself.
class FeedBloc : public ContentBloc {
 public:
  using ContentBloc::ContentBloc;
  // Lifts the base class's publish() into the public interface, so a test decides which state goes
  // out and when. Pages made from the same holder see each state fed here.
  void feed(const ContentState& next) { publish(next); }
};

// Builds one record with only the fields the orders and the parental gate need. Progress and the
// liked and watched marks are left at their defaults, and tests that need them set them through
// the shared pointer. Series tests use the same helper, since both kinds share ContentModel.
ContentPtr movie(const QString& id, const QString& title, const QString& category, const QString& added = {},
                 const QString& rating = {}) {
  auto item = std::make_shared<ContentModel>();
  item->id = id;
  item->title = title;
  item->categoryId = category;
  item->added = added;
  item->rating = rating;
  item->icon = QStringLiteral("http://127.0.0.1:1/") + id + QStringLiteral(".jpg");
  return item;
}

// Keeps list order, so comparing the result with an expected list checks the order as well as the
// membership.
QStringList idsOf(const QList<ContentPtr>& items) {
  QStringList ids;
  for (const ContentPtr& item : items) ids.append(item->id);
  return ids;
}

QStringList idsOf(const ContentCategoryListModel& model) {
  QStringList ids;
  for (const CategoryPtr& category : model.categories()) ids.append(category->id);
  return ids;
}

// Ties, missing and unreadable dates and ratings, and case in titles.
QList<ContentPtr> orderFixture() {
  // Ids run a to g in catalogue order. A tie that keeps the catalogue order therefore shows as
  // ascending letters, and any swap inside a tied group is visible in the expected lists.
  return {movie("a", "beta", "1", "300", "7.5"), movie("b", "Alpha", "1", "100", "9"),
          movie("c", "alpha", "2", "x", ""),     movie("d", "Gamma", "2", "300", "nan"),
          movie("e", "Émile", "1", "", "7.50"),  movie("f", "zeta", "2", "200", "1e400"),
          movie("g", "Beta", "1", "-5", "abc")};
}

// The sort keys are computed once and reused for all five orders, so this also checks that sorting
// by one order leaves the keys fit for the next.
TEST(ContentOrder, FiveOrdersAsATable) {
  const QList<ContentPtr> items = orderFixture();
  const contentorder::SortKeys keys = contentorder::computeKeys(items);
  struct Case {
    int order;
    QStringList ids;
  };
  const Case cases[] = {
      // Largest first; "x" and "" count 0 (after -5? no: 0 > -5); ties (a, d at 300) keep the catalogue order.
      {Order::ByAdded, {"a", "d", "f", "b", "c", "e", "g"}},
      {Order::ByNumber, {"a", "b", "c", "d", "e", "f", "g"}},
      // 9 first; 7.5 and 7.50 tie; "", "nan", overflow and "abc" all count 0, in catalogue order.
      {Order::ByRating, {"b", "a", "e", "c", "d", "f", "g"}},
      // Lower-cased, by character codes: "alpha" twice (b before c), "beta" twice, "gamma", "zeta", "émile".
      {Order::AToZ, {"b", "c", "a", "g", "d", "f", "e"}},
      {Order::ZToA, {"e", "f", "d", "a", "g", "b", "c"}},
  };
  for (const Case& c : cases) {
    QStringList got;
    // sortedPositions gives indexes into the list the keys were computed from, not records. The
    // ids are looked up in the same, unchanged items list; another list or a reordered one would
    // give wrong names.
    for (int position : contentorder::sortedPositions(keys, c.order)) got.append(items[position]->id);
    EXPECT_EQ(got, c.ids) << "order " << c.order;
  }
  // The seven items use two distinct categories, "1" and "2".
  EXPECT_EQ(keys.categoryIds.size(), 2u);
  // categoryNumber turns a category id into the index used by categorySize. Items a, b, e and g
  // are in category "1", which makes 4.
  EXPECT_EQ(keys.categorySize[size_t(keys.categoryNumber("1"))], 4);
}

// The resumed id comes from the first entry of the comma-separated list. It ends at the dash for
// movies ("12-0.40" gives "12") and at the colon for series ("55:901-0.25" gives "55"). The rating
// is shown with exactly one decimal, so "8" becomes "8.0". Text that is no number gives an empty
// string, and so does "inf", although it can be read as a floating-point value.
TEST(ContentOrder, ResumedIdAndSummaryRating) {
  EXPECT_EQ(ContentScreenController::resumedIdOf("12-0.40,7-0.10", ContentsType::movie), "12");
  EXPECT_EQ(ContentScreenController::resumedIdOf("55:901-0.25", ContentsType::series), "55");
  EXPECT_EQ(ContentScreenController::resumedIdOf("", ContentsType::movie), "");
  EXPECT_EQ(ContentScreenController::summaryRating("7.84"), "7.8");
  EXPECT_EQ(ContentScreenController::summaryRating("8"), "8.0");
  EXPECT_EQ(ContentScreenController::summaryRating("n/a"), "");
  EXPECT_EQ(ContentScreenController::summaryRating("inf"), "");
}

class ContentScreenTest : public ::testing::Test {
 protected:
  // The globals outlive a single test, so they are set again here: the playlist test turns isM3u
  // on, and without this reset the tests after it would ask the panel nothing. The categories and
  // orders the pages read belong to the profile initialised here, so storage comes before any
  // controller.
  void SetUp() override {
    ASSERT_TRUE(m_env.ready());
    ASSERT_TRUE(testutil::await(m_env.storage().initDataStroage(QStringLiteral("p1"))));
    globals().isM3u = false;
    globals().playerApiUrl = m_panel.playerApiUrl();
    // The threshold is static, shared by all controllers. It is remembered here and put back in
    // TearDown, because the large catalogue test lowers it to 1.
    m_threshold = ContentScreenController::workerThreshold();
  }
  void TearDown() override { ContentScreenController::setWorkerThreshold(m_threshold); }

  // Movie categories as the loader delivers them: the pseudo-categories first.
  static QList<CategoryPtr> movieCategories(const QList<std::pair<QString, QString>>& panel) {
    QList<CategoryPtr> list = CategoryModel::pseudoCategories(ContentsType::movie);
    for (const auto& [id, title] : panel) list.append(CategoryModel::make(id, title));
    return list;
  }

  // Builds on the holder's current state, so whatever these two calls do not replace, such as a
  // category filter, carries over from the previous feed. The two lists passed as {} stay empty,
  // as no test here needs them. The status is LOADED, as after a finished load.
  void feed(QList<CategoryPtr> categories, QList<ContentPtr> movies, QList<ContentPtr> series = {},
            QList<CategoryPtr> seriesCategories = {}) {
    m_bloc.feed(m_bloc.state()
                    .withStatus(ContentProcessStatus::LOADED)
                    .withLists(std::move(categories), std::move(seriesCategories), {}, std::move(movies),
                               std::move(series), {}));
  }

  // The app, the state holder and the type are set before start(), which fills the page from the
  // state already published. Feed first if the test expects a full page right after this call. The
  // controller only gets pointers to fixture members, which outlive it. Several pages may share
  // one holder, as the tests of saved orders do.
  std::unique_ptr<ContentScreenController> makeController(const QString& type = QStringLiteral("movie")) {
    auto controller = std::make_unique<ContentScreenController>();
    controller->setApp(&m_app);
    controller->setContentBloc(&m_bloc);
    controller->setContentsType(type);
    controller->start();
    return controller;
  }

  // The default catalogue: two panel categories, one of them adult, and a movie in each.
  void feedDefault() {
    // The dates give m2, m3, m1, m4 for the newest first. Two movies need the PIN for different
    // reasons: m2 through its category, m3 through its title inside the plain category "10".
    feed(movieCategories({{"10", "Action"}, {"20", "Adult Movies"}, {"30", "Sports"}}),
         {movie("m1", "Quiet Evening", "10", "100", "6"), movie("m2", "Night Shift", "20", "300", "7"),
          movie("m3", "XXX Party", "10", "200", "5"), movie("m4", "Match Day", "30", "50", "8")});
  }

  // Gives -1 when the category has no row, either because it is hidden or because the filter
  // leaves it out. The row counts the pseudo-categories too, so the first panel category is
  // normally at 3.
  int rowOfCategory(ContentScreenController& c, const QString& id) { return int(idsOf(*c.categories()).indexOf(id)); }

  // The declaration order matters: m_app and m_bloc are constructed from parts of m_env, so m_env
  // must come first. Destruction runs the other way round, and the environment goes after both of
  // its users.
  apptest::AppEnv m_env;
  testutil::PanelTestServer m_panel;
  MyApp m_app{m_env.services()};
  FeedBloc m_bloc{m_env.all().contents(), m_env.all().player(), m_env.storage()};
  int m_threshold = 0;
};

TEST_F(ContentScreenTest, OpensOnAllSortedByAddedWhileTheButtonSaysByNumber) {
  feedDefault();
  auto c = makeController();
  EXPECT_EQ(idsOf(*c->categories()), (QStringList{"continue-watching", "all", "favorites", "10", "20", "30"}));
  // Row 0 is "continue-watching"; the page opens on row 1, "all".
  EXPECT_EQ(c->selectedCategoryIndex(), 1);
  // Newest first by the added field: 300, 200, 100, 50.
  EXPECT_EQ(idsOf(c->contents()->items()), (QStringList{"m2", "m3", "m1", "m4"}));
  EXPECT_EQ(c->orderIndex(), int(Order::ByAdded));
  // The order in force and the order named on the button are two separate values until the user
  // picks one. After setOrder below, both follow the choice.
  EXPECT_EQ(c->orderLabelIndex(), int(Order::ByNumber));
  // The first poster is the current item: its title and cover fill the summary.
  EXPECT_EQ(c->currentIndex(), 0);
  EXPECT_EQ(c->title(), "Night Shift");
  // The counts the category rows show (RowRules.categoryCount over the same catalogue).
  EXPECT_EQ(rows::countCategories(m_bloc.state(), QStringLiteral("movie"), false).count(QStringLiteral("all")), 4);
  EXPECT_EQ(rows::countCategories(m_bloc.state(), QStringLiteral("movie"), false).count(QStringLiteral("10")), 2);

  // Another order of the same posters: the view is told every row changed, and keeps its tiles
  // (no reset, which would destroy and build every visible tile).
  QSignalSpy resets(c->contents(), &QAbstractItemModel::modelReset);
  // Both spies are attached after the page is filled, so they count only what setOrder causes.
  QSignalSpy changes(c->contents(), &QAbstractItemModel::dataChanged);
  c->setOrder(Order::AToZ);
  // By title: Match Day, Night Shift, Quiet Evening, XXX Party.
  EXPECT_EQ(idsOf(c->contents()->items()), (QStringList{"m4", "m2", "m1", "m3"}));
  EXPECT_EQ(resets.size(), 0);
  // One signal must cover the whole range, rows 0 to 3, rather than one signal for each row.
  ASSERT_EQ(changes.size(), 1);
  EXPECT_EQ(changes.first().at(0).toModelIndex().row(), 0);
  EXPECT_EQ(changes.first().at(1).toModelIndex().row(), 3);
  EXPECT_EQ(c->contents()->data(c->contents()->index(0), ContentGridModel::IdRole).toString(), "m4");
  EXPECT_EQ(c->orderLabelIndex(), int(Order::AToZ));
  // m2 was current at row 0 and is now second by title, so the index follows it to 1.
  EXPECT_EQ(c->currentIndex(), 1) << "the current item keeps its identity, not its place";
}

// The filter narrows the category rows; the grid keeps listing the category the user chose (by id),
// whose row may be hidden meanwhile. A filter that leaves only an adult row never opens it.
TEST_F(ContentScreenTest, FilterNarrowsTheRowsAndKeepsTheChosenCategory) {
  // Each category holds a single movie with its own title, so one id in the grid is enough to tell
  // which category is listed.
  feed(movieCategories({{"1", "Sports"}, {"2", "Drama"}, {"3", "eSports Live"}, {"4", "XXX Sports"}}),
       {movie("a", "A", "1"), movie("b", "B", "2"), movie("c", "C", "3"), movie("d", "D", "4")});
  struct Case {
    const char* filter;
    QStringList categories;
    int selectedRow;  // the chosen category's row among those shown; -1 when hidden
  };
  // "spo" is found inside Sports, eSports Live and XXX Sports, so it matches anywhere in the name.
  // "SPORTS live" leaves eSports Live alone, which shows that case is ignored and that the text is
  // matched as a whole phrase: plain Sports is out.
  const Case cases[] = {
      {"spo", {"1", "3", "4"}, 0},
      {"SPORTS live", {"3"}, -1},
      // Pseudo-categories match by name too.
      {"fav", {"favorites"}, -1},
      {"xxx", {"4"}, -1},
      {"zzz", {}, -1},
  };
  for (const Case& c : cases) {
    auto page = makeController();
    // A new spy for each case, so a prompt counts against the filter that caused it.
    QSignalSpy prompts(m_app.dialogs(), &DialogHost::opened);
    page->chooseCategory(QStringLiteral("1"));
    ASSERT_EQ(page->title(), QStringLiteral("A"));
    m_bloc.feed(m_bloc.state().withStatus(ContentProcessStatus::SEARCHED).withCategoryFilter(c.filter));
    EXPECT_EQ(idsOf(*page->categories()), c.categories) << c.filter;
    EXPECT_EQ(page->selectedCategoryIndex(), c.selectedRow) << c.filter;
    // The grid must still list "a" even where the row of category "1" is filtered out. If the page
    // fell back to the first visible row, "xxx" would select the adult category and raise a
    // prompt.
    EXPECT_EQ(idsOf(page->contents()->items()), QStringList{"a"}) << c.filter;
    EXPECT_EQ(page->title(), QStringLiteral("A")) << c.filter;
    EXPECT_TRUE(prompts.isEmpty()) << c.filter;
    // Clearing the filter brings the chosen row back into view. It also resets the shared holder:
    // the next case's page starts from this state and must find category "1" in the column.
    m_bloc.feed(m_bloc.state().withStatus(ContentProcessStatus::SEARCH).withCategoryFilter(QString()));
    EXPECT_EQ(page->selectedCategoryIndex(), rowOfCategory(*page, "1")) << c.filter;
  }
}

TEST_F(ContentScreenTest, HiddenCategoriesAreAbsentButTheirItemsAreInAll) {
  // Saved before the page is made, so that the page starts with it. The id 99 belongs to no
  // category in the feed and must not disturb the hiding of 20.
  ASSERT_TRUE(m_env.storage().saveStringData(QStringLiteral("locked-movies"), QStringLiteral("20,99")));
  feedDefault();
  auto c = makeController();
  EXPECT_EQ(rowOfCategory(*c, "20"), -1);
  // Hiding a category removes its row only. Its movie m2 stays reachable through "all", and that
  // is why the parental gate also has to look at hidden categories.
  EXPECT_TRUE(idsOf(c->contents()->items()).contains("m2"));
  // Series read their own list.
  auto series = makeController(QStringLiteral("series"));
  EXPECT_EQ(series->type(), ContentsType::series);
}

// The store lists m1 first, so it is the last resumed movie and stays on top in every order. By
// date m4 would lead (9 against 1), and from A to Z "Four" would come before "One", so those two
// orders show that the pin wins over the sort. m5 has no progress and is left out.
TEST_F(ContentScreenTest, ContinueWatchingPutsTheLastResumedMovieFirst) {
  ASSERT_TRUE(
      m_env.storage().saveStringData(QStringLiteral("continue-watch-movies"), QStringLiteral("m1-0.30,m4-0.50")));
  QList<ContentPtr> movies{movie("m1", "One", "10", "1"), movie("m4", "Four", "10", "9"),
                           movie("m5", "Five", "10", "5")};
  // Progress is set through the shared pointers before the feed, because membership in
  // "continue-watching" is read from the records while the stored list names the one to put first.
  movies[0]->progress = 0.3;
  movies[1]->progress = 0.5;
  feed(movieCategories({{"10", "Action"}}), movies);
  auto c = makeController();
  c->chooseCategory(QStringLiteral("continue-watching"));
  EXPECT_EQ(idsOf(c->contents()->items()), (QStringList{"m1", "m4"})) << "whatever the order, m1 first";
  c->setOrder(Order::ZToA);
  EXPECT_EQ(idsOf(c->contents()->items()), (QStringList{"m1", "m4"}));
  c->setOrder(Order::AToZ);
  EXPECT_EQ(idsOf(c->contents()->items()), (QStringList{"m1", "m4"}));
}

TEST_F(ContentScreenTest, DraggedCategoryOrderIsSavedAndIgnoredWhenTheSetChanges) {
  const QList<std::pair<QString, QString>> panel{{"a", "A"}, {"b", "B"}, {"c", "C"}};
  feed(movieCategories(panel), {movie("1", "x", "a"), movie("2", "y", "b"), movie("3", "z", "c")});
  auto c = makeController();
  EXPECT_FALSE(c->canDrag(2)) << "the first three rows keep their places";
  // The arguments are the row taken and the row it ends up in: c goes from 5 to 3, and a and b
  // each move down by one.
  c->moveCategory(5, 3);
  const QStringList moved{"continue-watching", "all", "favorites", "c", "a", "b"};
  EXPECT_EQ(idsOf(*c->categories()), moved);
  // Moving a category also chooses it: the selection sits on its new row and the grid lists its
  // only movie, "3".
  EXPECT_EQ(c->selectedCategoryIndex(), 3);
  EXPECT_EQ(idsOf(c->contents()->items()), QStringList{"3"});
  c->moveCategory(1, 4);  // a pseudo-category row is not dragged
  EXPECT_EQ(idsOf(*c->categories()), moved);

  // The next start shows the same order.
  auto again = makeController();
  // A second controller has no memory of the first, so the order must come from the store.
  EXPECT_EQ(idsOf(*again->categories()), moved);

  // A category added on the panel: the saved order no longer fits.
  feed(movieCategories({{"a", "A"}, {"b", "B"}, {"c", "C"}, {"d", "D"}}),
       {movie("1", "x", "a"), movie("2", "y", "b"), movie("3", "z", "c"), movie("4", "w", "d")});
  // The saved order names a, b and c but not d. It is dropped as a whole and the panel's order is
  // used, rather than placing d somewhere in the old order.
  EXPECT_EQ(idsOf(*again->categories()), (QStringList{"continue-watching", "all", "favorites", "a", "b", "c", "d"}));
}

// Keys reorder as the long press does: Ctrl+Up/Down on the category column move the highlighted
// category, the highlight going with it; an order the store refuses is neither shown nor kept.
TEST_F(ContentScreenTest, CtrlArrowsMoveTheHighlightedCategoryAndARefusedOrderStays) {
  feed(movieCategories({{"a", "A"}, {"b", "B"}, {"c", "C"}}),
       {movie("1", "x", "a"), movie("2", "y", "b"), movie("3", "z", "c")});
  auto c = makeController();
  QStringList toasts;
  QObject::connect(m_app.dialogs(), &DialogHost::toastRequested, &m_app,
                   [&](const QString& text, qreal, qreal) { toasts.append(text); });
  c->setFocusArea(ContentScreenController::CategoryArea);
  // The highlight starts on row 1, so four presses reach row 5, category c. The limit of 10 ends
  // the loop if the highlight stops moving, and the assertion then reports it.
  for (int i = 0; i < 10 && c->highlightedCategoryIndex() != 5; ++i) c->handleKey(Qt::Key_Down);
  ASSERT_EQ(c->highlightedCategoryIndex(), 5);

  const int ctrl = Qt::ControlModifier;
  // c moves from row 5 to 4, then to 3. The third press would put it among the pseudo-categories,
  // so nothing moves, yet the key still counts as handled.
  EXPECT_TRUE(c->handleKey(Qt::Key_Up, ctrl));
  EXPECT_EQ(idsOf(*c->categories()), (QStringList{"continue-watching", "all", "favorites", "a", "c", "b"}));
  EXPECT_EQ(c->highlightedCategoryIndex(), 4);
  EXPECT_TRUE(c->handleKey(Qt::Key_Up, ctrl));
  EXPECT_TRUE(c->handleKey(Qt::Key_Up, ctrl));  // the pseudo-categories keep their places
  const QStringList moved{"continue-watching", "all", "favorites", "c", "a", "b"};
  EXPECT_EQ(idsOf(*c->categories()), moved);
  EXPECT_EQ(c->highlightedCategoryIndex(), 3);
  // The stored text holds the ids of all rows, pseudo-categories included, joined by commas in the
  // order shown.
  EXPECT_EQ(m_env.storage().getStringData(QStringLiteral("category-order-movie")),
            QStringLiteral("continue-watching,all,favorites,c,a,b"));
  EXPECT_EQ(idsOf(*makeController()->categories()), moved) << "kept for the next start";
  EXPECT_TRUE(toasts.isEmpty());

  KvEngine::closeAll();  // the store refuses every write from here on
  // The move from row 3 to 4 cannot be saved. The column and the highlight must stay as they were,
  // and the user gets a single message; showing the new order anyway would make it vanish at the
  // next start.
  EXPECT_TRUE(c->handleKey(Qt::Key_Down, ctrl));
  EXPECT_EQ(idsOf(*c->categories()), moved);
  EXPECT_EQ(c->highlightedCategoryIndex(), 3);
  EXPECT_EQ(toasts, QStringList{MyApp::storageFailedText()});
}

// Every way of opening an item: the PIN is asked when its category or title is adult or its category
// is hidden, except inside an adult category that was entered with the PIN.
TEST_F(ContentScreenTest, ParentalGateOnEveryPath) {
  ASSERT_TRUE(m_env.storage().saveStringData(QStringLiteral("locked-movies"), QStringLiteral("40")));
  QList<ContentPtr> movies{movie("plain", "Quiet Evening", "10"), movie("adultcat", "Night Shift", "20"),
                           movie("adulttitle", "xXx Party", "10"), movie("hidden", "Garden", "40")};
  // Every movie is liked and partly watched, so each one is also listed under "favorites" and
  // "continue-watching" and can be opened from there.
  for (const ContentPtr& m : movies) {
    m->liked = true;
    m->progress = 0.2;
  }
  feed(movieCategories({{"10", "Action"}, {"20", "Adult Movies"}, {"40", "Kids"}}), movies);
  struct Case {
    const char* category;
    const char* item;
    bool asks;
  };
  // The last case is the exception: "adultcat" opened inside category 20 asks nothing more, as the
  // PIN was given on entering it. An adult title inside the plain category 10 still asks. "hidden"
  // can only be tried from "all" here, because category 40 has no row.
  const Case cases[] = {
      {"all", "plain", false},    {"all", "adultcat", true},       {"all", "adulttitle", true},
      {"all", "hidden", true},    {"favorites", "adultcat", true}, {"continue-watching", "adultcat", true},
      {"10", "adulttitle", true}, {"10", "plain", false},          {"20", "adultcat", false},
  };
  for (const Case& k : cases) {
    auto c = makeController();
    // Attached before the category is chosen, so that a prompt for the category itself is caught
    // as well.
    QSignalSpy opened(m_app.dialogs(), &DialogHost::opened);
    const int categoryRow = rowOfCategory(*c, k.category);
    ASSERT_GE(categoryRow, 0) << k.category;
    c->chooseCategory(QString::fromUtf8(k.category));
    // takeFirst also removes the category's prompt from the spy. From here on opened counts only
    // prompts raised by the item, which is what the asks column describes. The first signal
    // argument is the dialog's id, needed to finish that very dialog.
    if (!opened.isEmpty()) {
      // The adult category row asked first; the right PIN chooses it.
      m_app.dialogs()->finish(opened.takeFirst().at(0).toInt(), DialogHost::Confirmed);
    }
    ASSERT_EQ(c->selectedCategoryIndex(), categoryRow) << k.category;
    const int row = c->contents()->rowOf(k.item);
    ASSERT_GE(row, 0) << k.category << " " << k.item;
    // Counted as a difference, because the navigator is shared by all cases.
    const qsizetype pagesBefore = m_app.navigator()->pages().size();
    c->openContent(row);
    EXPECT_EQ(opened.size(), k.asks ? 1 : 0) << k.category << " " << k.item;
    if (k.asks) {
      EXPECT_EQ(m_app.navigator()->pages().size(), pagesBefore) << "nothing opens before the PIN";
      m_app.dialogs()->finish(opened.first().at(0).toInt(), DialogHost::Confirmed);
    }
    ASSERT_EQ(m_app.navigator()->pages().size(), pagesBefore + 1) << k.category << " " << k.item;
    EXPECT_EQ(m_app.navigator()->currentPage(), "contents/ContentDetailScreen");
    // Closes the details page so that the next case starts from the same stack; a page left open
    // could also keep the next one from being pushed.
    m_app.navigator()->pop();
  }
}

TEST_F(ContentScreenTest, ADoubleClickPushesOnePageUntilItCloses) {
  m_app.navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
  // The movie arguments are empty. The function called on the spot builds the series categories
  // for the last parameter: the pseudo-categories first, then the one from the panel.
  feed({}, {}, {movie("s1", "Show", "5")}, [] {
    QList<CategoryPtr> list = CategoryModel::pseudoCategories(ContentsType::series);
    list.append(CategoryModel::make("5", "Drama"));
    return list;
  }());
  auto c = makeController(QStringLiteral("series"));
  ASSERT_EQ(c->contents()->count(), 1);
  QSignalSpy pushed(m_app.navigator(), &Navigator::pushRequested);
  c->openContent(0);
  c->openContent(0);
  ASSERT_EQ(pushed.size(), 1);
  EXPECT_EQ(m_app.navigator()->currentPage(), "contents/SeriesDetailScreen");
  // The second argument of pushRequested is the map of page parameters, which carries the content
  // id.
  EXPECT_EQ(pushed.first().at(1).toMap().value("contentId").toString(), "s1") << "the page gets the id";
  m_app.navigator()->pop();
  c->openContent(0);
  EXPECT_EQ(pushed.size(), 2) << "open again once the page is closed";
}

TEST_F(ContentScreenTest, MarksReachThePostersWithoutAReset) {
  feedDefault();
  auto c = makeController();
  QSignalSpy resets(c->contents(), &QAbstractItemModel::modelReset);
  QSignalSpy changed(c->contents(), &QAbstractItemModel::dataChanged);
  QSignalSpy categoryResets(c->categories(), &QAbstractItemModel::modelReset);
  auto favoriteCount = [&] {
    return rows::countCategories(m_bloc.state(), QStringLiteral("movie"), false).count(QStringLiteral("favorites"));
  };
  EXPECT_EQ(favoriteCount(), 0);
  // The state holder changes the record in place and publishes the same records in new lists.
  const ContentPtr target = m_bloc.state().movies().at(2);
  target->liked = true;
  // Two states, as in a real change: LIKE while it is under way, then LIKED with a new list
  // holding the same pointers. The page must see that the records are the same and refresh their
  // marks instead of rebuilding the model.
  m_bloc.feed(m_bloc.state().withStatus(ContentProcessStatus::LIKE));
  m_bloc.feed(
      m_bloc.state().withStatus(ContentProcessStatus::LIKED).withMovies(QList<ContentPtr>(m_bloc.state().movies())));
  EXPECT_EQ(resets.size(), 0);
  EXPECT_EQ(categoryResets.size(), 0);
  ASSERT_GE(changed.size(), 1);
  const int row = c->contents()->rowOf(target->id);
  EXPECT_TRUE(c->contents()->data(c->contents()->index(row), ContentGridModel::LikedRole).toBool());
  EXPECT_EQ(favoriteCount(), 1);

  target->progress = 0.46;
  m_bloc.feed(m_bloc.state().withStatus(ContentProcessStatus::WATCH));
  // The bar is given as two whole parts. For 0.46 these are 4 and 5, fitting 4.6 and 5.4 tenths
  // with the fractions cut off, so the parts need not add up to 10.
  EXPECT_EQ(c->contents()->data(c->contents()->index(row), ContentGridModel::ProgressPartRole).toInt(), 4);
  EXPECT_EQ(c->contents()->data(c->contents()->index(row), ContentGridModel::RestPartRole).toInt(), 5);
  EXPECT_EQ(resets.size(), 0);
}

TEST_F(ContentScreenTest, OnlyTheLastHoveredItemLoadsItsDetails) {
  m_panel.setVodInfo(QStringLiteral("m1"), R"({"info":{"plot":"First plot","duration":"01:05:00","rating":"7.84",
      "releasedate":"2019-04-02","country":"US, UK","genre":"Drama","video":{"codec_name":"h264"}}})");
  m_panel.setVodInfo(QStringLiteral("m4"), R"({"info":{"description":"Fourth","duration":"0130","rating":"n/a"}})");
  feedDefault();
  auto c = makeController();
  // Opening the page makes m2 current, which already asks for details. That request is awaited and
  // cleared, so that the count below covers the hovers only.
  ASSERT_TRUE(m_panel.waitForRequests(1)) << "the first poster's details";
  m_panel.clearRequests();
  // Two quick hovers: only the second loads its details.
  c->hoverContent(c->contents()->rowOf("m4"));
  c->hoverContent(c->contents()->rowOf("m1"));
  EXPECT_EQ(c->currentId(), "m1");
  ASSERT_TRUE(testutil::waitUntil([&] { return c->plot() == "First plot"; }));
  // Leaves time for a request by the skipped hover over m4 to turn up late. Without this wait the
  // count of one could be right merely because it was taken too early.
  QTest::qWait(600);
  const auto seen = m_panel.requestsTo(QStringLiteral("/player_api.php"));
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen.first().queryValue("vod_id"), "m1");
  // The raw answer is reshaped for display: "01:05:00" drops the seconds, the release date keeps
  // its year, and "US, UK" is shown as a count of two entries.
  EXPECT_EQ(c->duration(), "1hr 5min");
  EXPECT_EQ(c->rating(), "7.8");
  EXPECT_EQ(c->releaseYear(), "2019");
  EXPECT_EQ(c->languages(), "2 Language");
  EXPECT_EQ(c->codec(), "h264");
  EXPECT_EQ(c->genre(), "Drama");

  // A duration without a colon shows none; an unreadable rating is not shown.
  c->hoverContent(c->contents()->rowOf("m4"));
  ASSERT_TRUE(testutil::waitUntil([&] { return c->plot() == "Fourth"; }));
  EXPECT_EQ(c->duration(), "");
  EXPECT_EQ(c->rating(), "");
  EXPECT_EQ(c->title(), "Match Day");
}

TEST_F(ContentScreenTest, M3uPlaylistsAskThePanelNothing) {
  // Set before the page is made, because opening it would otherwise ask for the first poster's
  // details at once.
  globals().isM3u = true;
  feedDefault();
  auto c = makeController();
  c->hoverContent(2);
  // Long enough for a delayed request to show. Both sides are then checked: the panel received
  // nothing and the controller counted no request of its own.
  QTest::qWait(700);
  EXPECT_EQ(m_panel.requests().size(), 0);
  EXPECT_EQ(c->detailsRequests(), 0);
  EXPECT_EQ(c->title(), c->contents()->at(2)->title) << "title and cover still show";
}

TEST_F(ContentScreenTest, ALateDetailsAnswerForAnEarlierItemIsDropped) {
  m_panel.setVodInfo(QStringLiteral("m2"), R"({"info":{"plot":"Stale"}})");
  m_panel.setVodInfo(QStringLiteral("m4"), R"({"info":{"plot":"Fresh"}})");
  // Holds only the first request to this path for 700 ms. The later request for m4 is answered at
  // once, so the two answers arrive in the reverse of the order they were asked in.
  m_panel.stallFor(std::chrono::milliseconds(700), QStringLiteral("/player_api.php"), 1);
  feedDefault();
  auto c = makeController();
  ASSERT_TRUE(m_panel.waitForRequests(1)) << "the first poster's details, held by the panel";
  // Another category before the answer: its first poster's details are asked for and arrive first.
  c->chooseCategory(QStringLiteral("30"));
  ASSERT_TRUE(testutil::waitUntil([&] { return c->plot() == "Fresh"; }));
  // Waits longer than the 700 ms hold. If the answer for m2 were applied on arrival, the plot
  // would now read "Stale".
  QTest::qWait(1000);  // the held answer arrives meanwhile
  EXPECT_EQ(c->plot(), "Fresh");
  EXPECT_EQ(c->title(), "Match Day");
}

TEST_F(ContentScreenTest, LargeCatalogueSortsOnAWorkerAndTheLatestOrderWins) {
  QList<ContentPtr> movies;
  // 7919 shares no factor with 3000, so the titles are a permutation of 00000 to 02999, and the
  // zero padding makes text order equal number order. Dates take 1000 values and ratings 10, so
  // both have many ties and test that the catalogue order is kept. Category "1" gets 429 of the
  // movies.
  for (int i = 0; i < 3000; ++i)
    movies.append(movie(QString::number(i), QStringLiteral("T%1").arg((i * 7919) % 3000, 5, 10, QLatin1Char('0')),
                        QString::number(i % 7), QString::number((i * 31) % 1000), QString::number(i % 10)));
  feed(movieCategories({{"0", "Zero"}, {"1", "One"}, {"2", "Two"}, {"3", "Three"}, {"4", "4"}, {"5", "5"}, {"6", "6"}}),
       movies);
  // What a plain sort of the shown category's records gives, to compare with what the page shows.
  auto expected = [&](int order, const QString& category) {
    QList<ContentPtr> list;
    for (const ContentPtr& m : movies)
      if (category == "all" || m->categoryId == category) list.append(m);
    auto lower = [](const ContentPtr& m) { return m->title.toLower(); };
    switch (order) {
      case Order::ByAdded:
        std::stable_sort(list.begin(), list.end(),
                         [](auto& a, auto& b) { return a->added.toLongLong() > b->added.toLongLong(); });
        break;
      case Order::ByRating:
        std::stable_sort(list.begin(), list.end(),
                         [](auto& a, auto& b) { return a->rating.toDouble() > b->rating.toDouble(); });
        break;
      case Order::AToZ:
        std::stable_sort(list.begin(), list.end(), [&](auto& a, auto& b) { return lower(a) < lower(b); });
        break;
      case Order::ZToA:
        // Swaps the operands instead of reversing an A to Z result, because a reversal would also
        // turn tied titles round.
        std::stable_sort(list.begin(), list.end(), [&](auto& a, auto& b) { return lower(b) < lower(a); });
        break;
      default:
        break;
    }
    return idsOf(list);
  };
  // Lowered so that this catalogue is sorted on a worker; it must be set before the controllers
  // are made and sort their first list.
  ContentScreenController::setWorkerThreshold(1);
  testutil::BusyCores busy;
  // Repeated because the outcome depends on how the worker's finish falls between the choices; one
  // round could pass by luck.
  for (int round = 0; round < 20; ++round) {
    auto c = makeController();
    ASSERT_TRUE(testutil::waitUntil([&] { return !c->sorting() && c->contents()->count() == 3000; }));
    // Every list the grid is given matches the order and category chosen at that moment: a sort
    // overtaken by a later choice is never shown.
    int resets = 0;
    // Connected only after the first full list is shown, and with the controller as context, so
    // the connection ends with it. The order and category are read at the moment of the reset,
    // which catches a wrong list even if a right one replaces it soon after.
    QObject::connect(c->contents(), &QAbstractItemModel::modelReset, c.get(), [&] {
      ++resets;
      const QString category = c->categories()->at(c->selectedCategoryIndex())->id;
      EXPECT_EQ(idsOf(c->contents()->items()), expected(c->orderIndex(), category))
          << "round " << round << " order " << c->orderIndex();
    });
    // Four choices without returning to the event loop, so the earlier sorts are overtaken before
    // their results can be delivered. Only category "1" from Z to A may remain.
    c->setOrder(Order::AToZ);
    c->setOrder(Order::ByRating);
    c->chooseCategory(QStringLiteral("1"));
    c->setOrder(Order::ZToA);
    ASSERT_TRUE(testutil::waitUntil([&] { return !c->sorting(); }));
    QTest::qWait(20);  // an overtaken sort that finishes late must not be applied either
    // Going from 3000 posters to 429 changes the row count, so at least one reset is due. The
    // exact number depends on timing and is not checked.
    EXPECT_GE(resets, 1);
    ASSERT_EQ(idsOf(c->contents()->items()), expected(Order::ZToA, "1")) << "round " << round;
  }
}

TEST_F(ContentScreenTest, SwitchingToSeriesStartsOverOnTheSeriesLists) {
  QList<CategoryPtr> seriesCategories = CategoryModel::pseudoCategories(ContentsType::series);
  seriesCategories.append(CategoryModel::make("s", "Drama Series"));
  QList<ContentPtr> series{movie("s1", "Show", "s", "5"), movie("s2", "Other", "s", "9")};
  series[0]->watched = true;
  ASSERT_TRUE(m_env.storage().saveStringData(QStringLiteral("continue-watch-episods"), QStringLiteral("s1:77-0.50")));
  feedDefault();
  // Adds the series lists to the state left by feedDefault, so both kinds are loaded and the
  // switch needs no further load.
  m_bloc.feed(m_bloc.state().withSeriesCategories(seriesCategories).withSeries(series));
  auto c = makeController();
  c->chooseCategory(QStringLiteral("10"));
  // Switched on a running page, without a second start(). The movie category "10" must not carry
  // over: the page goes back to "all", sorts by date (9 before 5) and makes the first series
  // current.
  c->setContentsType(QStringLiteral("series"));
  EXPECT_EQ(idsOf(*c->categories()), (QStringList{"recent", "all", "favorites", "s"}));
  EXPECT_EQ(c->selectedCategoryIndex(), 1);
  EXPECT_EQ(idsOf(c->contents()->items()), (QStringList{"s2", "s1"}));
  EXPECT_EQ(c->title(), "Other");
  c->chooseCategory(QStringLiteral("recent"));
  EXPECT_EQ(idsOf(c->contents()->items()), QStringList{"s1"}) << "recent: the watched series";
}

TEST_F(ContentScreenTest, KeysWalkCategoriesAndTheGrid) {
  QList<ContentPtr> movies;
  // The dates fall as i rises, so the default order is 0 to 11 and a poster's row equals its id.
  for (int i = 0; i < 12; ++i) movies.append(movie(QString::number(i), "T", "10", QString::number(100 - i)));
  feed(movieCategories({{"10", "Action"}}), movies);
  auto c = makeController();
  // Up and Down move by this number of rows in the list, so the steps below hold only for 5
  // columns.
  c->setColumns(5);
  ASSERT_EQ(c->focusArea(), ContentScreenController::CategoryArea);
  EXPECT_TRUE(c->handleKey(Qt::Key_Down));
  EXPECT_EQ(c->highlightedCategoryIndex(), 2);
  EXPECT_EQ(c->selectedCategoryIndex(), 1) << "moving only highlights";
  EXPECT_TRUE(c->handleKey(Qt::Key_Down));
  // Return chooses the highlighted row, here 3, the "10" category. Until then the selection stayed
  // on "all".
  EXPECT_TRUE(c->handleKey(Qt::Key_Return));
  EXPECT_EQ(c->selectedCategoryIndex(), 3);
  EXPECT_TRUE(c->handleKey(Qt::Key_Right));
  ASSERT_EQ(c->focusArea(), ContentScreenController::GridArea);
  // The row is where the poster must be after the key. Each step starts from the row the previous
  // one left, so the order of the table matters.
  struct Step {
    int key;
    int row;
  };
  // 12 posters in rows of 5: 0-4, 5-9, 10-11.
  const Step steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 6},  {Qt::Key_Down, 11}, {Qt::Key_Down, 11},
                        {Qt::Key_Up, 6},    {Qt::Key_Right, 7}, {Qt::Key_Right, 8}, {Qt::Key_Right, 9},
                        {Qt::Key_Right, 9}, {Qt::Key_Up, 4},    {Qt::Key_Left, 3}};
  // Down from 11 stays, as there is no row 16, and Right from 9 stays at the end of its line
  // instead of wrapping to 10. Such keys still return true, so they do not pass on to another
  // handler.
  for (const Step& s : steps) {
    EXPECT_TRUE(c->handleKey(s.key));
    EXPECT_EQ(c->currentIndex(), s.row) << "key " << s.key;
  }
  // From row 3, three presses reach column 0, and the fourth leaves the grid for the category
  // column.
  EXPECT_TRUE(c->handleKey(Qt::Key_Left));
  EXPECT_TRUE(c->handleKey(Qt::Key_Left));
  EXPECT_TRUE(c->handleKey(Qt::Key_Left));
  EXPECT_TRUE(c->handleKey(Qt::Key_Left));
  EXPECT_EQ(c->focusArea(), ContentScreenController::CategoryArea) << "left of the first column";
  c->setFocusArea(ContentScreenController::GridArea);
  QSignalSpy pushed(m_app.navigator(), &Navigator::pushRequested);
  // With the focus in the grid, Return opens the current poster. Neither its title nor its
  // category is adult, so the page is pushed without a prompt.
  EXPECT_TRUE(c->handleKey(Qt::Key_Return));
  EXPECT_EQ(pushed.size(), 1);
  EXPECT_EQ(pushed.first().at(1).toMap().value("contentId").toString(), c->currentId());
  EXPECT_FALSE(c->handleKey(Qt::Key_Escape)) << "Escape stays with the home screen";
}

}  // namespace
