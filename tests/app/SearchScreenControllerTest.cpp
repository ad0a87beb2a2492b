// The search screen's logic over a catalogue loaded by the real root: what a text finds, the
// orders, the rows shown, the keys, and opening a result by its id through the parental gate.
#include <gtest/gtest.h>

#include "BrowseFixture.h"
#include "repositories/StorageRepository.h"
#include "support/BusyCores.h"
#include "views/home/HomeScreenController.h"
#include "views/search/SearchScreenController.h"

namespace {

using Row = SearchScreenController::Row;

QStringList titles(const ResultRowModel* row) {
  QStringList out;
  for (int i = 0; i < row->count(); ++i) out << row->titleAt(i);
  return out;
}

class SearchScreenControllerTest : public apptest::BrowseFixture {
 protected:
  void SetUp() override {
    BrowseFixture::SetUp();
    setList(testutil::PanelTestServer::kLiveCategories, {category(QStringLiteral("1"), QStringLiteral("News")),
                                                         category(QStringLiteral("2"), QStringLiteral("XXX Night"))});
    setList(testutil::PanelTestServer::kLiveStreams, {channel(101, QStringLiteral("Morning News"), QStringLiteral("1")),
                                                      channel(102, QStringLiteral("Late Night"), QStringLiteral("2")),
                                                      channel(103, QStringLiteral("NEWS 24"), QStringLiteral("1"))});
    setList(testutil::PanelTestServer::kVodCategories, {category(QStringLiteral("10"), QStringLiteral("Drama")),
                                                        category(QStringLiteral("11"), QStringLiteral("Adult Films"))});
    setList(
        testutil::PanelTestServer::kVodStreams,
        {movie(201, QStringLiteral("Night Train"), QStringLiteral("10"), 7, QStringLiteral("1700000100")),
         movie(202, QStringLiteral("After Midnight"), QStringLiteral("11"), QStringLiteral("8.1"),
               QStringLiteral("1700000300")),
         movie(203, QStringLiteral("Quiet Harbour"), QStringLiteral("10"), QStringLiteral(""),
               QStringLiteral("1700000200")),
         movie(204, QStringLiteral("Knights"), QStringLiteral("10"), QStringLiteral("6.5"), QStringLiteral("junk"))});
    setList(testutil::PanelTestServer::kSeriesCategories, {category(QStringLiteral("20"), QStringLiteral("Crime"))});
    setList(testutil::PanelTestServer::kSeries, {series(301, QStringLiteral("Night Shift"), QStringLiteral("20")),
                                                 series(302, QStringLiteral("Two Rooms"), QStringLiteral("20"))});
    load();
    home.setApp(app.get());
    search.setApp(app.get());
    search.setHome(&home);
  }

  // Types `text` and waits for its results.
  void type(const QString& text) {
    search.setSearchText(text);
    ASSERT_TRUE(testutil::waitUntil([&] { return search.shownGeneration() == search.generation(); }));
  }

  HomeScreenController home;
  SearchScreenController search;
};

}  // namespace

TEST_F(SearchScreenControllerTest, AnEmptyFieldShowsNothingAndOneLetterFindsEveryKind) {
  EXPECT_EQ(search.channels()->count() + search.movies()->count() + search.series()->count(), 0);
  EXPECT_FALSE(search.showChannelRow());
  EXPECT_FALSE(search.showMovieRow());
  EXPECT_FALSE(search.showSeriesRow());

  // "n" in either case; movies in the first order (newest first), channels as loaded.
  type(QStringLiteral("N"));
  EXPECT_EQ(titles(search.channels()), (QStringList{"Morning News", "Late Night", "NEWS 24"}));
  EXPECT_EQ(titles(search.movies()), (QStringList{"After Midnight", "Night Train", "Knights"}));
  EXPECT_EQ(titles(search.series()), (QStringList{"Night Shift"}));
  EXPECT_TRUE(search.showChannelRow());
  EXPECT_TRUE(search.showSeriesRow());

  type(QStringLiteral("NIGHT"));
  EXPECT_EQ(titles(search.channels()), (QStringList{"Late Night"}));
  EXPECT_EQ(titles(search.movies()), (QStringList{"After Midnight", "Night Train", "Knights"}));
  type(QStringLiteral("nights"));
  EXPECT_EQ(titles(search.movies()), (QStringList{"Knights"}));
  EXPECT_FALSE(search.showChannelRow()) << "a row without results is not shown";
  EXPECT_FALSE(search.showSeriesRow());
  // Deleting letters widens the search again.
  type(QStringLiteral("nig"));
  EXPECT_EQ(titles(search.movies()), (QStringList{"After Midnight", "Night Train", "Knights"}));
  type(QString());
  EXPECT_EQ(search.movies()->count(), 0);
}

TEST_F(SearchScreenControllerTest, OrdersSortMoviesAndSeriesButNotChannels) {
  type(QStringLiteral("n"));
  struct Case {
    int order;
    QStringList movies;
  };
  const Case cases[] = {
      {2, {"After Midnight", "Night Train", "Knights"}},  // 8.1, 7, 6.5
      {1, {"Night Train", "After Midnight", "Knights"}},  // the catalogue's order
      {3, {"After Midnight", "Knights", "Night Train"}}, {4, {"Night Train", "Knights", "After Midnight"}},
      {0, {"After Midnight", "Night Train", "Knights"}},  // newest first, unreadable date last
  };
  QSignalSpy toTop(&search, &SearchScreenController::scrollResultsToTop);
  for (const Case& c : cases) {
    search.setSortIndex(c.order);
    ASSERT_TRUE(testutil::waitUntil([&] { return search.shownGeneration() == search.generation(); }));
    EXPECT_EQ(titles(search.movies()), c.movies) << c.order;
    EXPECT_EQ(titles(search.channels()), (QStringList{"Morning News", "Late Night", "NEWS 24"})) << c.order;
  }
  EXPECT_EQ(toTop.size(), 5) << "every choice scrolls the results back to the top";
}

TEST_F(SearchScreenControllerTest, AsAPageOfItsOwnItShowsMovieAndSeriesRowsButNoChannels) {
  search.setSubPage(true);
  ASSERT_TRUE(testutil::waitUntil([&] { return search.shownGeneration() == search.generation(); }));
  EXPECT_EQ(search.movies()->count(), 4) << "with no text, the whole catalogue";
  EXPECT_FALSE(search.showChannelRow());
  type(QStringLiteral("Harbour"));
  EXPECT_EQ(titles(search.movies()), (QStringList{"Quiet Harbour"}));
  EXPECT_EQ(search.series()->count(), 0);
  EXPECT_TRUE(search.showSeriesRow()) << "shown even when empty";
  EXPECT_FALSE(search.showChannelRow());
}

// Every keystroke starts a search on a worker; answers of older keystrokes never replace newer
// ones, however the threads interleave.
TEST_F(SearchScreenControllerTest, TheLatestTextWinsWhileTypingFast) {
  testutil::BusyCores busy;
  const QStringList sequence{"n", "ni", "nig", "nigh", "night", "nigh", "k", "kn", "q", "qu", ""};
  for (int round = 0; round < 60; ++round) {
    const int stop = 1 + round % sequence.size();
    for (int i = 0; i < stop; ++i) {
      search.setSearchText(sequence[i]);
      if (round % 3 == 0) QCoreApplication::processEvents();
    }
    const QString last = sequence[stop - 1];
    ASSERT_TRUE(testutil::waitUntil([&] { return search.shownGeneration() == search.generation(); }));
    QCoreApplication::processEvents();
    QStringList expected;
    if (!last.isEmpty())
      for (const QString t : {"After Midnight", "Night Train", "Knights", "Quiet Harbour"})
        if (t.toLower().contains(last)) expected << t;
    std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
      const QStringList byDate{"After Midnight", "Quiet Harbour", "Night Train", "Knights"};
      return byDate.indexOf(a) < byDate.indexOf(b);
    });
    EXPECT_EQ(titles(search.movies()), expected) << "round " << round << " ended on '" << last.toStdString() << "'";
  }
}

TEST_F(SearchScreenControllerTest, KeysWalkTheRows) {
  type(QStringLiteral("n"));
  QSignalSpy fieldFocus(&search, &SearchScreenController::focusSearchField);
  struct Step {
    int key;
    int row;
    int index;
  };
  const Step steps[] = {
      {Qt::Key_Return, Row::NoRow, -1},    // nothing selected: Enter does nothing
      {Qt::Key_Left, Row::ChannelRow, 0},  // any arrow starts at the first channel
      {Qt::Key_Right, Row::ChannelRow, 1}, {Qt::Key_Right, Row::ChannelRow, 2},
      {Qt::Key_Right, Row::ChannelRow, 2},  // no card beyond the last
      {Qt::Key_Down, Row::MovieRow, 0},    {Qt::Key_Left, Row::MovieRow, 0},
      {Qt::Key_Down, Row::SeriesRow, 0},   {Qt::Key_Down, Row::SeriesRow, 0},  // nothing below the series
      {Qt::Key_Up, Row::MovieRow, 0},      {Qt::Key_Up, Row::ChannelRow, 0},
      {Qt::Key_Up, Row::NoRow, -1},  // back to the field
  };
  for (const Step& s : steps) {
    search.handleKey(s.key);
    EXPECT_EQ(search.selectedRow(), s.row) << s.key;
    EXPECT_EQ(search.selectedIndex(), s.index) << s.key;
  }
  EXPECT_EQ(fieldFocus.size(), 1);
  EXPECT_FALSE(search.handleKey(Qt::Key_Escape)) << "Escape belongs to the home screen";
}

// A channel opens the live TV page on that channel, named by its id: the live page shows its own
// order and may hide categories, so a place in a list would point at another channel.
TEST_F(SearchScreenControllerTest, OpeningResultsNamesThemById) {
  type(QStringLiteral("news 24"));
  ASSERT_EQ(search.channels()->count(), 1);
  search.open(Row::ChannelRow, 0);
  EXPECT_EQ(home.bodyPage(), QStringLiteral("channels/ChannelsScreen"));
  EXPECT_EQ(home.bodyInputs(), (QVariantMap{{QStringLiteral("channelId"), QStringLiteral("103")}}));

  app->navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
  type(QStringLiteral("train"));
  search.open(Row::MovieRow, 0);
  search.open(Row::MovieRow, 0);
  EXPECT_EQ(app->navigator()->pages(), (QStringList{"home/HomeScreen", "contents/ContentDetailScreen"}))
      << "a second open while the page is up is ignored";
  app->navigator()->pop();

  type(QStringLiteral("shift"));
  QSignalSpy pushed(app->navigator(), &Navigator::pushRequested);
  search.open(Row::SeriesRow, 0);
  ASSERT_EQ(pushed.size(), 1);
  EXPECT_EQ(app->navigator()->currentPage(), QStringLiteral("contents/SeriesDetailScreen"));
  EXPECT_EQ(pushed[0][1].toMap(), (QVariantMap{{QStringLiteral("contentId"), QStringLiteral("301")}}));
}

// The title or the category of a result may be adult: both ask for the PIN first, and only the
// right PIN opens the record the user chose, even if the rows changed meanwhile.
TEST_F(SearchScreenControllerTest, AdultResultsAskForThePinFirst) {
  type(QStringLiteral("midnight"));  // a plain title in the "Adult Films" category
  search.open(Row::MovieRow, 0);
  EXPECT_TRUE(app->navigator()->pages().isEmpty());
  ASSERT_EQ(app->dialogs()->openCount(), 1);
  EXPECT_EQ(lastDialogProperties.value(QStringLiteral("title")).toString(), qtTrId("parent_control").toUpper());
  answerLastDialog(DialogHost::Dismissed);
  EXPECT_TRUE(app->navigator()->pages().isEmpty()) << "no page without the PIN";

  search.open(Row::MovieRow, 0);
  type(QStringLiteral("n"));  // the rows change while the prompt is open
  answerLastDialog(DialogHost::Confirmed);
  EXPECT_EQ(app->navigator()->currentPage(), QStringLiteral("contents/ContentDetailScreen"));

  type(QStringLiteral("late"));  // a channel of the "XXX Night" category
  search.open(Row::ChannelRow, 0);
  EXPECT_NE(home.bodyPage(), QStringLiteral("channels/ChannelsScreen"));
  answerLastDialog(DialogHost::Confirmed);
  EXPECT_EQ(home.bodyInputs().value(QStringLiteral("channelId")).toString(), QStringLiteral("102"));
}

// Items of the categories the parental lock hides are neither found nor opened, whatever their
// title: the search leaves them out as the category lists do.
TEST_F(SearchScreenControllerTest, ItemsOfHiddenCategoriesAreNotFound) {
  ASSERT_TRUE(env.storage().saveListData(StorageRepository::lockedKey(ContentsType::movie), {"11"}));
  ASSERT_TRUE(env.storage().saveListData(StorageRepository::lockedKey(ContentsType::channel), {"1"}));
  ASSERT_TRUE(env.storage().saveListData(StorageRepository::lockedKey(ContentsType::series), {"20"}));
  SearchScreenController page;
  page.setApp(app.get());
  page.setHome(&home);
  page.setSearchText(QStringLiteral("n"));
  ASSERT_TRUE(testutil::waitUntil([&] { return page.shownGeneration() == page.generation(); }));
  EXPECT_EQ(titles(page.channels()), (QStringList{"Late Night"}));
  EXPECT_EQ(titles(page.movies()), (QStringList{"Night Train", "Knights"}));
  EXPECT_EQ(page.series()->count(), 0);
}

TEST_F(SearchScreenControllerTest, BackFromAPageOfItsOwnResetsTheLiveSelection) {
  app->navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
  app->navigator()->push(QStringLiteral("search/SearchScreen"));
  app->contentBloc()->selectCategory(1);
  search.setSubPage(true);
  search.back();
  EXPECT_EQ(app->navigator()->pages(), QStringList{QStringLiteral("home/HomeScreen")});
  EXPECT_EQ(app->contentBloc()->state().selectedChannelCategoryIndex(), -1);
  EXPECT_EQ(app->contentBloc()->state().selectedChannelIndex(), -1);
}
