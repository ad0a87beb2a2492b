/*
 * Drives a ContentBloc against a local panel server and a real store, and checks three things
 * together: the order of the published statuses, the state the screens would read, and the text
 * left in the store. The usual path is a call on the bloc, a first status for the step begun
 * (LIKE, WATCH, LOCK), a write to the store, and a second status once the mark is in memory. A
 * step that finds no record or is refused by the store stays at its first status, and many checks
 * rest on that. Loads and searches finish later, so the tests wait for them; the other steps are
 * checked straight after the call. Most tests empty the shared publication list first, so that the
 * expected statuses cover one step only.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CatalogFixture.h"
#include "TestServers.h"
#include "TestUtil.h"
#include "blocs/content/ContentBloc.h"
#include "platform/kvstore/KvEngine.h"
#include "repositories/ContentRepository.h"
#include "repositories/PlayerRepository.h"
#include "repositories/UtilRepository.h"

using testutil::await;
using testutil::PanelTestServer;
using Status = ContentProcessStatus;

namespace {

// Gives each test its own panel, store, repositories and bloc, and records each state the bloc
// publishes. The record holds whole states, not just statuses, so a test can also look at what an
// intermediate publication carried.
class ContentBlocTest : public testutil::CatalogStoreTest {
 protected:
  // The base class goes first because the lines below use its storage and globals. The panel
  // address has to be set before a test starts a load, and the objects are built in dependency
  // order, each taking the ones made before it.
  void SetUp() override {
    CatalogStoreTest::SetUp();
    globals().playerApiUrl = panel.playerApiUrl();
    util = std::make_unique<UtilRepository>(*storage);
    player = std::make_unique<PlayerRepository>(*util, *storage);
    contents = std::make_unique<ContentRepository>(*storage);
    bloc = std::make_unique<ContentBloc>(*contents, *player, *storage);
    // The bloc is both sender and context, so the connection ends with it and the lambda cannot
    // run once the bloc is gone. Recording starts after construction, so the initial state is not
    // in the list.
    QObject::connect(bloc.get(), &ContentBloc::stateChanged, bloc.get(),
                     [this] { published.push_back(bloc->state()); });
  }
  // Takes the objects down in the reverse order of SetUp() and before the base class, so nothing
  // built on the storage outlives it.
  void TearDown() override {
    bloc.reset();
    contents.reset();
    player.reset();
    util.reset();
    CatalogStoreTest::TearDown();
  }

  // Reduces the recorded states to their statuses, in order of publication, so that one comparison
  // checks both which steps were published and that there were no extra ones.
  std::vector<Status> statuses() const {
    std::vector<Status> out;
    for (const auto& s : published) out.push_back(s.status());
    return out;
  }

  // Loads the panel catalogue and waits for its result.
  void loadPanel() {
    // LOADING is published before this call returns, so a LOADED left over from an earlier load
    // cannot satisfy the wait below. That is what lets a test call this helper several times.
    bloc->loadContents();
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
    // whatever state there is.
    ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().status() == Status::LOADED; }));
    // Drops LOADING and LOADED, so the caller's expected statuses start with its own first step.
    published.clear();
  }

  PanelTestServer panel;
  std::unique_ptr<UtilRepository> util;
  std::unique_ptr<PlayerRepository> player;
  std::unique_ptr<ContentRepository> contents;
  std::unique_ptr<ContentBloc> bloc;
  // Holds copies of the states, but the records inside are shared pointers: a mark set later also
  // shows through an older entry.
  std::vector<ContentState> published;
};

// Keeps the order of the list, so comparisons check the position of the fixed categories as well
// as the ids.
QStringList ids(const QList<CategoryPtr>& list) {
  QStringList out;
  for (const auto& c : list) out << c->id;
  return out;
}

}  // namespace

TEST_F(ContentBlocTest, LoadsThePanelCatalogueAndDropsEmptyCategories) {
  panel.setList(PanelTestServer::kVodCategories,
                R"([{"category_id":"10","category_name":"Action"},{"category_id":"12","category_name":"Empty"},)"
                R"({"category_id":"11","category_name":"Drama"}])");
  // Leaves a filter behind, so the empty filter expected below has to come from the load and not
  // from a fresh bloc.
  bloc->searchTitle(QStringLiteral("old"));
  ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().status() == Status::SEARCHED; }));
  published.clear();
  bloc->loadContents();
  ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().status() == Status::LOADED; }));
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::LOADING, Status::LOADED}));
  // The old filter is gone with LOADING already, not only when the result arrives.
  EXPECT_EQ(published[0].categoryFilter(), QString());
  const ContentState& s = bloc->state();
  // The fixed entries come first and the panel's own categories follow in the panel's order: 10,
  // 12, 11 becomes 10, 11 because nothing is filed under 12. Movies start with "continue-watching"
  // where the other two kinds have "recent".
  EXPECT_EQ(ids(s.movieCategories()), (QStringList{"continue-watching", "all", "favorites", "10", "11"}));
  EXPECT_EQ(ids(s.seriesCategories()), (QStringList{"recent", "all", "favorites", "20", "21"}));
  EXPECT_EQ(ids(s.channelCategories()), (QStringList{"recent", "all", "favorites", "1", "2"}));
  EXPECT_EQ(s.movies().size(), 3);
  EXPECT_EQ(s.series().size(), 2);
  EXPECT_EQ(s.channels().size(), 3);
  // The counter is not reset in this test, so six is the total for the search and the load
  // together.
  EXPECT_EQ(panel.requestCount(), 6);
}

TEST_F(ContentBlocTest, FailingPanelStillEndsLoaded) {
  panel.failWith(503);
  bloc->loadContents();
  // A load has no failure status of its own: it must still reach LOADED, or a screen waiting for
  // the end would wait forever.
  ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().status() == Status::LOADED; }));
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::LOADING, Status::LOADED}));
  // The fixed entries "all" and "favorites" are missing too; they are not put in front of an empty
  // catalogue.
  EXPECT_TRUE(bloc->state().movieCategories().isEmpty());
  EXPECT_TRUE(bloc->state().channels().isEmpty());
}

TEST_F(ContentBlocTest, LoadsAnM3uPlaylist) {
  testutil::M3uTestServer host;
  const QString url =
      host.hostFile(QStringLiteral("/am.m3u"), testutil::testData(QStringLiteral("m3u/iptvorg_streams_am_2022.m3u")));
  // Passing an address makes this a playlist load, although the panel address set in SetUp() is
  // still there. The request count below proves that the panel is left alone.
  bloc->loadContents(url);
  ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().status() == Status::LOADED; }));
  EXPECT_EQ(bloc->state().channels().size(), 25);
  // Entries without a usable group end up in one "Uncategorized" category behind the three fixed
  // ones.
  EXPECT_EQ(ids(bloc->state().channelCategories()), (QStringList{"recent", "all", "favorites", "Uncategorized"}));
  EXPECT_TRUE(bloc->state().movieCategories().isEmpty());
  EXPECT_EQ(panel.requestCount(), 0);
  // A playlist that cannot be downloaded gives empty lists.
  storage->saveRawData(QStringLiteral("saved-m3u-data"), QByteArray());
  // The saved playlist text was emptied just above, because a load can be served from that copy
  // and would then show the old channels in spite of the missing file.
  published.clear();
  bloc->loadContents(host.baseUrl() + QStringLiteral("/gone.m3u"));
  // Counts publications instead of testing for LOADED, since the list was emptied and exactly one
  // pair is due.
  ASSERT_TRUE(testutil::waitUntil([&] { return published.size() == 2; }));
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::LOADING, Status::LOADED}));
  EXPECT_TRUE(bloc->state().channels().isEmpty());
  EXPECT_TRUE(bloc->state().channelCategories().isEmpty());
}

TEST_F(ContentBlocTest, SearchDuringALoadIsPublishedBeforeLoaded) {
  // Keeps the load unfinished while the search and the selection run. Without the delay LOADED
  // could overtake SEARCHED and the order below would depend on timing.
  panel.stallFor(std::chrono::milliseconds(300), QString(), 1);
  bloc->loadContents();
  bloc->searchTitle(QStringLiteral("news"));
  bloc->selectCategory(2);
  ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().status() == Status::LOADED; }));
  // The first three come from the calls themselves, before the event loop runs again. SEARCHED
  // follows while the panel is still holding its answer back, and LOADED is last.
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::LOADING, Status::SEARCH, Status::SELECTED_CATEGORY,
                                             Status::SEARCHED, Status::LOADED}));
  // Only the start of a load clears the filter, so text typed while it runs is still there at the
  // end, as is the selected category.
  EXPECT_EQ(bloc->state().categoryFilter(), QStringLiteral("news"));
  EXPECT_EQ(bloc->state().selectedChannelCategoryIndex(), 2);
}

TEST_F(ContentBlocTest, SearchAndClearSearch) {
  // The category has to come before the channel: choosing a new category sets the channel index
  // back to -1, so the other order would lose the 4 that is checked further down.
  bloc->selectCategory(1);
  bloc->selectChannel(4);
  bloc->searchTitle(QStringLiteral("abc"));
  ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().status() == Status::SEARCHED; }));
  // The same text again still reaches the screens.
  published.clear();
  bloc->searchTitle(QStringLiteral("abc"));
  // Waits on the count because the status was SEARCHED before the second search began. Two
  // publications arrive even for equal text, as SEARCH and SEARCHED differ in status and so
  // neither equals the state before it.
  ASSERT_TRUE(testutil::waitUntil([&] { return published.size() == 2; }));
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::SEARCH, Status::SEARCHED}));

  published.clear();
  // The flag picks what is cleared. With false the filter is emptied and the selection stays, so
  // channel 4 survives.
  bloc->clearSearch(false);
  ASSERT_TRUE(testutil::waitUntil([&] { return published.size() == 2; }));
  EXPECT_EQ(bloc->state().categoryFilter(), QString());
  EXPECT_EQ(bloc->state().selectedChannelIndex(), 4);

  bloc->searchTitle(QStringLiteral("xyz"));
  ASSERT_TRUE(testutil::waitUntil([&] { return bloc->state().categoryFilter() == QStringLiteral("xyz"); }));
  published.clear();
  // With true it is the other way round: the filter "xyz" stays, while the channel and category
  // indexes both go back to -1.
  bloc->clearSearch(true);
  ASSERT_TRUE(testutil::waitUntil([&] { return published.size() == 2; }));
  EXPECT_EQ(bloc->state().categoryFilter(), QStringLiteral("xyz"));
  EXPECT_EQ(bloc->state().selectedChannelIndex(), -1);
  EXPECT_EQ(bloc->state().selectedChannelCategoryIndex(), -1);
}

TEST_F(ContentBlocTest, Selections) {
  bloc->selectChannel(3);
  bloc->selectChannel(3);  // unchanged: nothing published
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::SELECTED_CONTENT}));
  bloc->selectCategory(5);  // a new category resets the channel
  EXPECT_EQ(bloc->state().selectedChannelIndex(), -1);
  EXPECT_EQ(bloc->state().status(), Status::SELECTED_CATEGORY);
  bloc->selectCategory(5);
  // One publication from the first selectChannel(3) and one from the first selectCategory(5). The
  // category and the channel reset travel in the same state, and both repeats add nothing.
  EXPECT_EQ(published.size(), 2u);

  published.clear();
  auto program = std::make_shared<ProgramModel>();
  bloc->updatePrograms({program});
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::UPDATE_PROGRAMS, Status::UPDATED_PROGRAMS}));
  ASSERT_TRUE(bloc->state().programs().has_value());
  // The state holds the very object passed in, not a copy of it.
  EXPECT_EQ(bloc->state().programs()->at(0), program);
  bloc->selectProgram(0);
  bloc->selectProgram(0);  // only the status changes: both steps publish again
  // Two from updatePrograms() and two from each of the two selectProgram() calls: 2 + 2 + 2 = 6.
  EXPECT_EQ(published.size(), 6u);
  EXPECT_EQ(bloc->state().status(), Status::SELECTED_PROGRAM);
  EXPECT_EQ(bloc->state().selectedProgramIndex(), 0);
  // A new programme list drops the selection even when the list is empty, so an index never refers
  // to an entry of the previous list.
  bloc->updatePrograms({});
  EXPECT_EQ(bloc->state().selectedProgramIndex(), -1);
}

TEST_F(ContentBlocTest, LikedMarksStoreAndRecord) {
  loadPanel();
  // Keeps the pointer from before the call, so the check below can tell a changed record from a
  // replaced one.
  const ContentPtr movie = bloc->state().movies()[1];
  bloc->liked(ContentsType::movie, movie->id, true);
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::LIKE, Status::LIKED}));
  EXPECT_TRUE(movie->liked);
  EXPECT_EQ(bloc->state().movies()[1], movie);  // same record object
  EXPECT_EQ(storage->getFavoriteContents(ContentsType::movie), QStringList{movie->id});

  published.clear();
  bloc->liked(ContentsType::episod, QStringLiteral("301-9"), true);
  // The state has no episode list in which to find a record, so the step ends at LIKE. The
  // favourite is stored all the same.
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::LIKE}));
  EXPECT_EQ(storage->getFavoriteContents(ContentsType::episod), QStringList{QStringLiteral("301-9")});

  published.clear();
  bloc->liked(ContentsType::channel, QStringLiteral("no-such-channel"), true);
  // Not in its list: the step stops after LIKE, which equals the current state and is not published.
  EXPECT_TRUE(published.empty());
  EXPECT_EQ(bloc->state().status(), Status::LIKE);
  // The store takes the id although no channel carries it; only the mark in memory needs a record.
  EXPECT_EQ(storage->getFavoriteContents(ContentsType::channel), QStringList{QStringLiteral("no-such-channel")});
  bloc->liked(ContentsType::channel, QStringLiteral("103"), true);
  EXPECT_TRUE(bloc->state().channels()[2]->liked);
  bloc->liked(ContentsType::series, QStringLiteral("302"), true);
  EXPECT_TRUE(bloc->state().series()[1]->liked);
}

TEST_F(ContentBlocTest, WatchedMarks) {
  loadPanel();
  // Written after the load, so "7" is known to the store only. It shows below where a new entry is
  // put.
  storage->saveListData(QStringLiteral("watched-channels"), {QStringLiteral("7")});
  bloc->watched(ContentsType::channel, QStringLiteral("102"));
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::WATCH, Status::WATCHED}));
  EXPECT_TRUE(bloc->state().channels()[1]->watched);
  EXPECT_EQ(bloc->state().channels()[1]->id, QStringLiteral("102"));  // nothing moves in memory
  // The newest entry goes to the front of the stored list, while the channels in the state keep
  // their places.
  EXPECT_EQ(storage->getWatchedContents(ContentsType::channel), (QStringList{"102", "7"}));

  published.clear();
  bloc->watched(ContentsType::episod, QStringLiteral("301-5"));
  // Unlike a liked episode, a watched one goes on to the second status although there is no record
  // to mark.
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::WATCH, Status::WATCHED}));
  bloc->watched(ContentsType::movie, QStringLiteral("201"));
  EXPECT_TRUE(bloc->state().movies()[0]->watched);
}

TEST_F(ContentBlocTest, ContinueWatchingMovies) {
  loadPanel();
  bloc->addToContinueMovies(QStringLiteral("202"), 0.456);
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::WATCH, Status::WATCHED}));
  EXPECT_DOUBLE_EQ(bloc->state().movies()[1]->progress, 0.456);  // unrounded in memory
  // The stored form is the id, a dash and the progress with two decimals, so 0.456 becomes
  // "202-0.46". After a reload the position would therefore be the rounded one.
  EXPECT_EQ(storage->getStringData(QStringLiteral("continue-watch-movies")), QStringLiteral("202-0.46"));
  bloc->removeFromContinueMovies(QStringLiteral("202"));
  EXPECT_EQ(bloc->state().movies()[1]->progress, 0.0);
  // Removing the last entry leaves empty text, with no separator behind.
  EXPECT_EQ(storage->getStringData(QStringLiteral("continue-watch-movies")), QString());
  published.clear();
  bloc->addToContinueMovies(QStringLiteral("999"), 0.5);
  // No movie has the id 999, so the step stops before its second status.
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::WATCH}));
}

TEST_F(ContentBlocTest, ClearLocalContentByKind) {
  // The marks are written before the load because the load is what copies them from the store into
  // the records. Episode positions name series and episode, "301:1-0.20", where movies have only
  // the id.
  storage->saveStringData(QStringLiteral("continue-watch-movies"), QStringLiteral("201-0.50"));
  storage->saveListData(QStringLiteral("watched-movies"), {QStringLiteral("201")});
  storage->saveListData(QStringLiteral("watched-series"), {QStringLiteral("301")});
  storage->saveListData(QStringLiteral("watched-episods"), {QStringLiteral("301-1")});
  storage->saveStringData(QStringLiteral("continue-watch-episods"), QStringLiteral("301:1-0.20"));
  storage->saveListData(QStringLiteral("watched-channels"), {QStringLiteral("101")});
  storage->saveListData(QStringLiteral("favorite-series"), {QStringLiteral("301")});
  loadPanel();
  // Makes sure that there is a mark to clear; otherwise the check for false below would pass
  // without proving anything.
  ASSERT_TRUE(bloc->state().series()[0]->watched);

  // One call covers three stored entries: watched series, watched episodes and the resume
  // positions of episodes. The favourite written above is there to show what must be left out.
  bloc->clearLocalContent(ContentsType::series);
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::CLEAR, Status::CLEARED}));
  EXPECT_FALSE(bloc->state().series()[0]->watched);
  EXPECT_TRUE(bloc->state().series()[0]->liked);  // favourites stay
  EXPECT_EQ(storage->getStringData(QStringLiteral("watched-series")), QString());
  EXPECT_EQ(storage->getStringData(QStringLiteral("watched-episods")), QString());
  // Resume positions of episodes are series history too.
  EXPECT_EQ(storage->getStringData(QStringLiteral("continue-watch-episods")), QString());
  EXPECT_EQ(storage->getStringData(QStringLiteral("favorite-series")), QStringLiteral("301"));
  EXPECT_TRUE(bloc->state().movies()[0]->watched);  // other kinds untouched

  bloc->clearLocalContent(ContentsType::movie);
  EXPECT_FALSE(bloc->state().movies()[0]->watched);
  // Movie history is both the watched mark and the resume position, so both have to go, in the
  // record and in the store.
  EXPECT_EQ(bloc->state().movies()[0]->progress, 0.0);
  EXPECT_EQ(storage->getStringData(QStringLiteral("continue-watch-movies")), QString());
  bloc->clearLocalContent(ContentsType::channel);
  EXPECT_FALSE(bloc->state().channels()[0]->watched);
  EXPECT_EQ(storage->getStringData(QStringLiteral("watched-channels")), QString());
}

// A mark the store refused is not shown: after a restart the page would lose it again.
TEST_F(ContentBlocTest, MarksTheStoreRefusesLeaveTheRecordsAsStored) {
  // Starts from a non-zero position and a set mark, so a removal or clearing that wrongly reached
  // the records would be visible at the end.
  storage->saveStringData(QStringLiteral("continue-watch-movies"), QStringLiteral("201-0.50"));
  storage->saveListData(QStringLiteral("watched-series"), {QStringLiteral("301")});
  loadPanel();
  const ContentPtr movie = bloc->state().movies()[0];
  const ContentPtr show = bloc->state().series()[0];
  const ChannelPtr channel = bloc->state().channels()[1];
  ASSERT_EQ(movie->progress, 0.5);
  ASSERT_TRUE(show->watched);
  KvEngine::closeAll();  // every write is refused from here on

  struct Row {
    const char* name;
    std::function<void()> mark;
    // The status at which the refused step has to stop. Reaching WATCHED or CLEARED would mean
    // that it carried on after the failed write.
    Status left;
  };
  const Row rows[] = {
      {"watched channel", [&] { bloc->watched(ContentsType::channel, channel->id); }, Status::WATCH},
      {"watched movie", [&] { bloc->watched(ContentsType::movie, movie->id); }, Status::WATCH},
      {"continue watching", [&] { bloc->addToContinueMovies(movie->id, 0.8); }, Status::WATCH},
      {"removed from continue watching", [&] { bloc->removeFromContinueMovies(movie->id); }, Status::WATCH},
      {"cleared series history", [&] { bloc->clearLocalContent(ContentsType::series); }, Status::CLEAR},
      {"cleared movie history", [&] { bloc->clearLocalContent(ContentsType::movie); }, Status::CLEAR},
  };
  // All rows run on the same bloc, one after another, so the records checked after the loop have
  // been through every refused step.
  for (const Row& row : rows) {
    row.mark();
    EXPECT_EQ(bloc->state().status(), row.left) << row.name;
  }
  EXPECT_FALSE(channel->watched);
  EXPECT_FALSE(movie->watched);
  // Still 0.5: neither the 0.8 of the third row nor the 0 of a removal or clearing got through.
  EXPECT_EQ(movie->progress, 0.5);
  EXPECT_TRUE(show->watched);
}

TEST_F(ContentBlocTest, ClearContentsReturnsToInit) {
  loadPanel();
  bloc->selectChannel(2);
  bloc->clear();
  EXPECT_EQ(bloc->state().status(), Status::INIT);
  EXPECT_TRUE(bloc->state().movies().isEmpty());
  EXPECT_TRUE(bloc->state().channelCategories().isEmpty());
  // Clearing empties the lists but keeps the selection, so index 2 now stands beside an empty
  // channel list. Code that reads the index has to check it against the list.
  EXPECT_EQ(bloc->state().selectedChannelIndex(), 2);
}

TEST_F(ContentBlocTest, HiddenCategoriesAreStoredPerPlaylistAndPublished) {
  // Playlist 42 hides movie category 10 before its catalogue loads: the load publishes it.
  storage->saveStringData(QStringLiteral("locked-movies"), QStringLiteral("10,77"));
  loadPanel();
  // The stored text is split at the commas and keeps its order.
  EXPECT_EQ(bloc->state().lockedCategories(ContentsType::movie), (QStringList{"10", "77"}));
  EXPECT_TRUE(bloc->state().isCategoryLocked(ContentsType::movie, QStringLiteral("10")));
  // Locks are kept by kind: the id 10 hidden for movies says nothing about a series category with
  // the same id.
  EXPECT_FALSE(bloc->state().isCategoryLocked(ContentsType::series, QStringLiteral("10")));
  EXPECT_TRUE(bloc->state().lockedCategories(ContentsType::channel).isEmpty());

  // A change is stored and reaches the listeners at once, without a reload; empty items and
  // repeats are dropped.
  bloc->lockCategories(ContentsType::channel,
                       {QStringLiteral("2"), QString(), QStringLiteral("1"), QStringLiteral("2")});
  EXPECT_EQ(statuses(), (std::vector<Status>{Status::LOCK, Status::LOCKED}));
  // The input 2, empty, 1, 2 becomes 2, 1: the first occurrence decides the position and nothing
  // is sorted. The stored text has the same order.
  EXPECT_EQ(published.back().lockedCategories(ContentsType::channel), (QStringList{"2", "1"}));
  EXPECT_EQ(storage->getStringData(QStringLiteral("locked-channels")), QStringLiteral("2,1"));
  // Showing everything again stores the empty text.
  bloc->lockCategories(ContentsType::movie, {});
  EXPECT_EQ(storage->getStringData(QStringLiteral("locked-movies")), QString());
  EXPECT_TRUE(bloc->state().lockedCategories(ContentsType::movie).isEmpty());
  // Episodes have no categories of their own: nothing is stored or published.
  published.clear();
  bloc->lockCategories(ContentsType::episod, {QStringLiteral("5")});
  EXPECT_TRUE(published.empty());

  // Another playlist has its own hidden categories: its load publishes its list, not 42's.
  ASSERT_TRUE(await(storage->initDataStroage(QStringLiteral("43"))));
  // Opening the other store does not touch the bloc's state; it is the load that replaces the
  // hidden list.
  loadPanel();
  EXPECT_TRUE(bloc->state().lockedCategories(ContentsType::channel).isEmpty());
  ASSERT_TRUE(await(storage->initDataStroage(QStringLiteral("42"))));
  loadPanel();
  // The list comes back from the store of playlist 42, since the load for 43 had emptied it in
  // memory.
  EXPECT_EQ(bloc->state().lockedCategories(ContentsType::channel), (QStringList{"2", "1"}));

  // A cleared catalogue (its playlist deleted) keeps none.
  bloc->clear();
  EXPECT_TRUE(bloc->state().lockedCategories(ContentsType::channel).isEmpty());
}

TEST_F(ContentBlocTest, HiddenCategoriesTheStoreRefusesAreNotShown) {
  loadPanel();
  // No playlist store is open: the store takes nothing, and no screen may hide what was not kept.
  StorageRepository closed;
  // Shares the repositories with the fixture's bloc but writes to the closed store, so only the
  // write of the hidden list can fail.
  ContentBloc refused(*contents, *player, closed);
  std::vector<Status> seen;
  QObject::connect(&refused, &ContentBloc::stateChanged, &refused, [&] { seen.push_back(refused.state().status()); });
  refused.lockCategories(ContentsType::movie, {QStringLiteral("10")});
  // LOCK without LOCKED is the only sign of the refusal, and the published state carries no hidden
  // category.
  EXPECT_EQ(seen, (std::vector<Status>{Status::LOCK}));
  EXPECT_TRUE(refused.state().lockedCategories(ContentsType::movie).isEmpty());
}
