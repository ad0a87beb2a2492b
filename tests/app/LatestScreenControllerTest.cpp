// The latest screen's logic over a catalogue loaded by the real root: the two rows and their
// orders, the preview and its details, the keys, and opening a card.
#include <gtest/gtest.h>

#include "BrowseFixture.h"
#include "repositories/StorageRepository.h"
#include "support/BusyCores.h"
#include "views/home/HomeScreenController.h"
#include "views/latest/LatestScreenController.h"

namespace {

using Row = LatestScreenController::Row;

QStringList titles(const ResultRowModel* row) {
  QStringList out;
  for (int i = 0; i < row->count(); ++i) out << row->titleAt(i);
  return out;
}

class LatestScreenControllerTest : public apptest::BrowseFixture {
 protected:
  // `movies` movies "Movie 1".. added one second apart (the last one newest), three series.
  void loadCatalogue(int movies) {
    setList(testutil::PanelTestServer::kVodCategories, {category(QStringLiteral("10"), QStringLiteral("Drama")),
                                                        category(QStringLiteral("11"), QStringLiteral("XXX"))});
    QJsonArray list;
    for (int i = 1; i <= movies; ++i)
      list.append(movie(1000 + i, QStringLiteral("Movie %1").arg(i), QStringLiteral("10"), i % 10,
                        QString::number(1700000000 + i)));
    // One in a category the panel no longer lists, one in an adult category.
    list.append(movie(1, QStringLiteral("Orphan"), QStringLiteral("99"), 1, QStringLiteral("1800000000")));
    list.append(movie(2, QStringLiteral("Plain Title"), QStringLiteral("11"), 1, QStringLiteral("1800000001")));
    setList(testutil::PanelTestServer::kVodStreams, list);
    setList(testutil::PanelTestServer::kSeriesCategories, {category(QStringLiteral("20"), QStringLiteral("Crime"))});
    setList(testutil::PanelTestServer::kSeries,
            {series(301, QStringLiteral("Alpha"), QStringLiteral("20"), 1, QStringLiteral("1700000003")),
             series(302, QStringLiteral("Beta"), QStringLiteral("20"), 1, QStringLiteral("1700000001")),
             series(303, QStringLiteral("Gamma"), QStringLiteral("20"), 1, QStringLiteral("1700000002"))});
    panel.setVodInfo(QStringLiteral("2"),
                     R"({"info":{"description":"Plain.","releasedate":"2019-05-01","duration":"01:45:00",)"
                     R"("country":"France, Italy","rating":"7.7","genre":"Drama","video":{"codec_name":"h264"}}})");
    load();
    home.setApp(app.get());
    latest.setHome(&home);
    latest.setApp(app.get());
    settle();
  }

  // The rows are picked on a worker: until the latest pick is shown.
  void settle() {
    ASSERT_TRUE(testutil::waitUntil([&] { return !latest.rowsPending(); }));
  }

  // `movies` plus the two extra records: the rows, their orders and the first preview.
  void checkRows(int movies, int shown) {
    loadCatalogue(movies);
    EXPECT_EQ(latest.movies()->count(), shown);
    // Newest first: the two extra records (1800000000+) lead.
    EXPECT_EQ(latest.movies()->titleAt(0), QStringLiteral("Plain Title"));
    EXPECT_EQ(latest.movies()->titleAt(2), QStringLiteral("Movie %1").arg(movies));
    EXPECT_EQ(latest.movies()->titleAt(shown - 1), QStringLiteral("Movie %1").arg(movies - shown + 3));
    EXPECT_EQ(titles(latest.series()), (QStringList{"Alpha", "Gamma", "Beta"}));
    // The first movie is previewed at once and its details asked for.
    EXPECT_EQ(latest.previewTitle(), QStringLiteral("Plain Title"));
    EXPECT_EQ(latest.selectedRow(), Row::MovieRow);
    ASSERT_TRUE(testutil::waitUntil([&] { return !latest.description().isEmpty(); }));
    EXPECT_EQ(latest.releaseYear(), QStringLiteral("2019"));
    EXPECT_EQ(latest.duration(), QStringLiteral("1hr 45min"));
    EXPECT_EQ(latest.countryCount(), QStringLiteral("2"));
    EXPECT_EQ(latest.videoCodec(), QStringLiteral("h264"));
    EXPECT_EQ(home.coverImage(), QStringLiteral("http://127.0.0.1:1/m2.jpg")) << "the cover follows the preview";

    // Z-A re-sorts both rows and keeps the preview.
    latest.setSortIndex(4);
    settle();
    EXPECT_EQ(latest.movies()->titleAt(0), QStringLiteral("Plain Title"));
    EXPECT_EQ(latest.movies()->titleAt(1), QStringLiteral("Orphan"));
    EXPECT_EQ(titles(latest.series()), (QStringList{"Gamma", "Beta", "Alpha"}));
    EXPECT_EQ(latest.previewTitle(), QStringLiteral("Plain Title"));
    latest.setSortIndex(1);
    settle();
    EXPECT_EQ(latest.movies()->titleAt(0), QStringLiteral("Movie 1")) << "by number: the catalogue's order";
    EXPECT_EQ(latest.movies()->count(), shown);
  }

  HomeScreenController home;
  LatestScreenController latest;
};

}  // namespace

TEST_F(LatestScreenControllerTest, AHundredMoviesShowTheFortyNewest) {
  checkRows(100, 40);
}

TEST_F(LatestScreenControllerTest, TwelveMoviesShowAll) {
  checkRows(12, 14);
}

TEST_F(LatestScreenControllerTest, KeysWalkWrapAndLeaveToTheMenu) {
  loadCatalogue(3);  // 5 movies: Plain Title, Orphan, Movie 3, 2, 1
  QSignalSpy leftToMenu(&latest, &LatestScreenController::leftToMenu);
  struct Step {
    int key;
    int row;
    int index;
  };
  const Step steps[] = {
      {Qt::Key_Right, Row::MovieRow, 1}, {Qt::Key_Right, Row::MovieRow, 2},
      {Qt::Key_Right, Row::MovieRow, 3}, {Qt::Key_Right, Row::MovieRow, 4},
      {Qt::Key_Right, Row::MovieRow, 0},  // from the last back to the first
      {Qt::Key_Up, Row::MovieRow, 0},    {Qt::Key_Down, Row::SeriesRow, 0},
      {Qt::Key_Down, Row::SeriesRow, 0}, {Qt::Key_Right, Row::SeriesRow, 1},
      {Qt::Key_Left, Row::SeriesRow, 0}, {Qt::Key_Left, Row::SeriesRow, -1},  // to the menu
      {Qt::Key_Down, Row::MovieRow, 0},  // with nothing selected, any key selects the first movie
      {Qt::Key_Up, Row::MovieRow, 0},
  };
  for (const Step& s : steps) {
    latest.handleKey(s.key);
    EXPECT_EQ(latest.selectedRow(), s.row) << s.key;
    EXPECT_EQ(latest.selectedIndex(), s.index) << s.key;
  }
  EXPECT_EQ(leftToMenu.size(), 1);
  EXPECT_EQ(latest.previewTitle(), QStringLiteral("Plain Title"));
  // Laid out right to left, the rows start at the right: Left points at the next card.
  latest.handleKey(Qt::Key_Left, true);
  EXPECT_EQ(latest.selectedIndex(), 1);
  latest.handleKey(Qt::Key_Right, true);
  EXPECT_EQ(latest.selectedIndex(), 0);
}

// Details are a panel request each: only the card the cursor rests on for 400 ms is asked for.
TEST_F(LatestScreenControllerTest, MovingQuicklyAsksOnlyForTheCardThatStays) {
  loadCatalogue(20);
  ASSERT_TRUE(testutil::waitUntil([&] { return latest.detailRequests() == 1; }));
  ASSERT_TRUE(testutil::waitUntil([&] { return !latest.description().isEmpty(); }));
  for (int i = 1; i <= 8; ++i) {
    latest.select(Row::MovieRow, i);
    EXPECT_EQ(latest.previewTitle(), latest.movies()->titleAt(i)) << "the title follows at once";
    EXPECT_TRUE(latest.description().isEmpty()) << "the details of another card are not shown";
    QTest::qWait(60);
  }
  QTest::qWait(LatestScreenController::kDetailsDelayMs + 300);
  EXPECT_EQ(latest.detailRequests(), 2);
  const auto asked = panel.requestsTo(QStringLiteral(".*player_api.php"));
  EXPECT_EQ(asked.last().queryValue(QStringLiteral("vod_id")), latest.movies()->idAt(8));
}

TEST_F(LatestScreenControllerTest, OpeningNeedsAListedCategoryThePinForAdultOnesAndLocksTheKeys) {
  loadCatalogue(3);
  app->navigator()->replaceAll(QStringLiteral("home/HomeScreen"));
  // "Orphan": its category is not among the panel's categories.
  latest.open(Row::MovieRow, 1);
  EXPECT_EQ(app->navigator()->pages().size(), 1);
  EXPECT_EQ(app->dialogs()->openCount(), 0);

  // "Plain Title" in the "XXX" category: the PIN first.
  latest.open(Row::MovieRow, 0);
  EXPECT_EQ(app->navigator()->pages().size(), 1);
  answerLastDialog(DialogHost::Confirmed);
  EXPECT_EQ(app->navigator()->pages(), (QStringList{"home/HomeScreen", "contents/ContentDetailScreen"}));
  EXPECT_FALSE(latest.keysEnabled());
  EXPECT_FALSE(latest.handleKey(Qt::Key_Right)) << "the detail page has the keys";
  EXPECT_EQ(latest.selectedIndex(), 0);
  latest.open(Row::MovieRow, 2);
  EXPECT_EQ(app->navigator()->pages().size(), 2) << "no second page while one is open";

  app->navigator()->pop();
  EXPECT_TRUE(latest.keysEnabled()) << "closing the page gives the keys back";
  latest.open(Row::SeriesRow, 0);
  EXPECT_EQ(app->navigator()->currentPage(), QStringLiteral("contents/SeriesDetailScreen"));
}

// The home rows leave out the items of the categories the parental lock hides: they are not shown,
// previewed or opened from there.
TEST_F(LatestScreenControllerTest, ItemsOfHiddenCategoriesStayOutOfTheRows) {
  ASSERT_TRUE(env.storage().saveListData(StorageRepository::lockedKey(ContentsType::movie), {"11"}));
  ASSERT_TRUE(env.storage().saveListData(StorageRepository::lockedKey(ContentsType::series), {"20"}));
  loadCatalogue(3);
  EXPECT_EQ(titles(latest.movies()), (QStringList{"Orphan", "Movie 3", "Movie 2", "Movie 1"}));
  EXPECT_EQ(latest.series()->count(), 0);
  EXPECT_EQ(latest.previewTitle(), QStringLiteral("Orphan"));
}

// Orders and catalogues change faster than the worker picks: after the last change settles, the
// rows are those of the last order over the last catalogue, never an earlier pick arriving late.
TEST_F(LatestScreenControllerTest, TheLastOrderAndCatalogueWinUnderLoad) {
  loadCatalogue(100);
  // The first three titles of each order (by the order button's index).
  const QStringList expected[] = {
      {"Plain Title", "Orphan", "Movie 100"},  // newest first
      {"Movie 1", "Movie 2", "Movie 3"},       // the catalogue's order
      {"Movie 9", "Movie 19", "Movie 29"},     // best rated first, ties in catalogue order
      {"Movie 1", "Movie 10", "Movie 100"},    // A-Z
      {"Plain Title", "Orphan", "Movie 99"},   // Z-A
  };
  const auto firstThree = [&] { return titles(latest.movies()).mid(0, 3); };
  testutil::BusyCores busy;
  for (int round = 0; round < 40; ++round) {
    const int last = (round * 7) % 5;
    for (int step = 0; step < 4; ++step) {
      latest.setSortIndex((last + step + 1) % 5);
      if (round % 3 == 0) QCoreApplication::processEvents();
    }
    latest.setSortIndex(last);
    settle();
    EXPECT_EQ(firstThree(), expected[last]) << "round " << round << ", order " << last;
  }

  // Two catalogues published one after the other: the second one's rows, even if the first pick
  // finishes later.
  const auto records = [](const QString& prefix, int count) {
    QList<ContentPtr> list;
    for (int i = 0; i < count; ++i) {
      auto record = std::make_shared<ContentModel>();
      record->id = prefix + QString::number(i);
      record->title = prefix + QString::number(i);
      record->added = QString::number(1700000000 + i);
      list.append(record);
    }
    return list;
  };
  latest.setSortIndex(0);
  settle();
  for (int round = 0; round < 20; ++round) {
    const QList<ContentPtr> big = records(QStringLiteral("big"), 20000);
    const QList<ContentPtr> small = records(QStringLiteral("small"), 3);
    latest.showCatalogue(big, big);
    latest.showCatalogue(small, small);
    settle();
    EXPECT_EQ(titles(latest.movies()), (QStringList{"small2", "small1", "small0"})) << "round " << round;
    EXPECT_EQ(titles(latest.series()), (QStringList{"small2", "small1", "small0"})) << "round " << round;
  }
}
