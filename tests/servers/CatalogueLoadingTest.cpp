// The player's catalogue loading (ContentRepository) against the demo panel: the JSON catalogue of the
// panel account and the M3U export of the M3U-only line both come out whole.
#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "repositories/ContentRepository.h"
#include "servers/ServerTestSupport.h"
#include "shared/utils/ContentsType.h"

using namespace servertest;

namespace {

// Runs the player's own repository against a live demo panel. The repository is built from the
// storage alone, so the panel's address reaches the list calls through globals(), which SetUp
// fills in; parseM3U gets its address as an argument instead.
class CatalogueLoadingTest : public testutil::CatalogStoreTest {
 protected:
  void SetUp() override {
    // Overriding SetUp hides the base version, so it has to be called by hand for the inherited
    // `storage` to be usable.
    CatalogStoreTest::SetUp();
    m_panel = startPanel();
    globals().playerApiUrl = m_panel.playerApi();
  }
  RunningPanel m_panel;
};

TEST_F(CatalogueLoadingTest, PanelAccountLoadsEveryList) {
  ContentRepository repo(*storage);
  const auto movieCategories = testutil::await(repo.getCategories(ContentsType::movie));
  // Has to stop the test on a mismatch, because last() on an empty list is undefined.
  ASSERT_EQ(movieCategories.size(), 3 + 7) << "three pseudo-categories, then the panel's";
  EXPECT_EQ(movieCategories.last()->title, "Adult Movies");
  EXPECT_EQ(testutil::await(repo.getCategories(ContentsType::series)).size(), 3 + 5);
  EXPECT_EQ(testutil::await(repo.getCategories(ContentsType::channel)).size(), 3 + 7)
      << "the six channel categories and \"Adult Live\"";

  const auto movies = testutil::await(repo.getContents(ContentsType::movie));
  ASSERT_EQ(movies.size(), 60);
  EXPECT_EQ(movies[0]->id, "10001");
  EXPECT_EQ(movies[0]->tmdb, "600001");
  EXPECT_EQ(movies[0]->categoryId, "101");
  // The panel's base address is known only once it runs, so the expected prefix is built from it.
  EXPECT_TRUE(movies[0]->icon.startsWith(m_panel.base() + "/images/poster/"));
  EXPECT_EQ(movies[2]->extension, "mkv");
  // Ampersand, apostrophe, quotes and angle brackets must come out as plain characters, with no
  // JSON or HTML escapes left over.
  EXPECT_EQ(movies[3]->title, "Tom & Jerry's \"Big\" <Day>");

  const auto series = testutil::await(repo.getContents(ContentsType::series));
  ASSERT_EQ(series.size(), 12);
  EXPECT_NE(series[0]->added, "0");

  const auto channels = testutil::await(repo.getChannels());
  ASSERT_EQ(channels.size(), 24);
  EXPECT_TRUE(channels[0]->tvArchived);
  EXPECT_FALSE(channels[1]->tvArchived);
  EXPECT_EQ(channels[0]->containerExtension, "ts");
}

TEST_F(CatalogueLoadingTest, M3uExportParsesIntoTheSameCatalogue) {
  ContentRepository repo(*storage);
  const auto lists =
      testutil::await(repo.parseM3U(m_panel.base() + "/get.php?username=m3u&password=0a1b2c&type=m3u_plus&output=ts"));
  ASSERT_TRUE(lists);
  EXPECT_EQ(lists->channels.size(), 24);
  EXPECT_EQ(lists->movies.size(), 60);
  // The export has one entry per episode, so the parser must fold them: twelve series come out,
  // not one per episode line.
  ASSERT_EQ(lists->series.size(), 12) << "each series' episodes stand together";
  for (const ContentPtr& s : lists->series) {
    // Both pointers are tested before the checks below dereference them.
    ASSERT_TRUE(s->episods && s->seasons);
    EXPECT_GE(s->episods->size(), 2);
    EXPECT_FALSE(s->seasons->isEmpty());
  }
  EXPECT_TRUE(lists->channels[0]->m3uUrl.endsWith("/live/m3u/0a1b2c/1.ts"));
  EXPECT_TRUE(lists->movies[0]->m3uUrl.contains("/movie/m3u/0a1b2c/"));
}

}  // namespace
