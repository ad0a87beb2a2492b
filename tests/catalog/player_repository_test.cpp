/*
 * Runs PlayerRepository against real key-value stores in a temporary folder and checks the
 * addresses and stored texts it produces. Play addresses are put together from the global panel
 * values, while preferences and lists go through StorageRepository. Preferences live in the core
 * store and the lists in the store of the selected playlist, which is why both must be opened
 * before a test body runs. The lists are kept as comma-separated text, and the tests compare that
 * text directly, so a change of format would break lists already saved. Write operations answer
 * true or false, and the last tests cover a store that is closed or was not opened.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>
#include <functional>
#include <limits>

#include "TestUtil.h"
#include "models/ProgramModel.h"
#include "platform/kvstore/KvEngine.h"
#include "platform/kvstore/KvStore.h"
#include "repositories/PlayerRepository.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"

namespace {

// A PlayerRepository over real stores in a temporary data folder, with playlist "1" selected and
// the panel values of a logged-in panel.
class PlayerRepositoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    // The globals are shared by the whole process, so they are copied before being changed and put
    // back in TearDown.
    m_saved = globals();
    // Must be set before the stores are opened, because they are opened under this folder.
    globals().dataFolder = m_folder.path();
    globals().panelUrl = QStringLiteral("http://panel.test:8080");
    globals().panelUsername = QStringLiteral("alice");
    globals().panelPassword = QStringLiteral("s3cret");
    globals().panelTimeOffset = 0;
    // Opening is asynchronous. A fatal failure in SetUp makes the framework skip the test body, so
    // no test runs on a store that did not open.
    ASSERT_TRUE(testutil::await(m_storage.initCoreStorage()));
    ASSERT_TRUE(testutil::await(m_storage.initDataStroage(QStringLiteral("1"))));
  }
  void TearDown() override {
    // The stores are closed while the folder still exists; the folder is removed later, when the
    // fixture's members are destroyed.
    KvEngine::closeAll();
    globals() = m_saved;
  }

  // A key that was not written reads as an empty text, which the tests use to show that a list was
  // left alone.
  QString stored(const char* key) const { return m_storage.getStringData(QString::fromLatin1(key)); }
  void store(const char* key, const QString& value) { m_storage.saveStringData(QString::fromLatin1(key), value); }

  // Members are destroyed in reverse order, so with the folder declared first it goes last, after
  // the objects that use files in it. The repositories further down also depend on this order, as
  // each is built from the ones above it.
  QTemporaryDir m_folder{testutil::tempRoot() + QStringLiteral("/player-repo-XXXXXX")};
  AppGlobals m_saved;
  StorageRepository m_storage;
  UtilRepository m_util{m_storage};
  PlayerRepository m_repo{m_util, m_storage};
};

// A wall-clock text read as the panel's clock is read at login (as UTC), in epoch seconds.
qint64 wallEpoch(const char* text) {
  // The parsed time is local at first. setTimeSpec keeps the clock digits and changes only what
  // zone they mean; a conversion to UTC would shift the hours and tie the tests to the machine's
  // time zone.
  QDateTime wall = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  wall.setTimeSpec(Qt::UTC);
  return wall.toSecsSinceEpoch();
}

TEST_F(PlayerRepositoryTest, PlayUrls) {
  struct Case {
    QString panelUrl, kind, id, extension, expected;
  };
  // Live addresses end in ".ts" whatever extension is passed, even an empty one; movies and series
  // use the extension given.
  const QList<Case> cases = {
      {"http://panel.test:8080", "live", "123", "m3u8", "http://panel.test:8080/live/alice/s3cret/123.ts"},
      {"http://panel.test:8080", "live", "123", "", "http://panel.test:8080/live/alice/s3cret/123.ts"},
      {"http://panel.test:8080", "movie", "456", "mkv", "http://panel.test:8080/movie/alice/s3cret/456.mkv"},
      {"http://panel.test:8080", "series", "789", "mp4", "http://panel.test:8080/series/alice/s3cret/789.mp4"},
      // A panel in a sub-folder: its base ends in "/", so two slashes follow the segment.
      {"http://panel.test/portal/", "movie", "5", "avi", "http://panel.test/portal//movie/alice/s3cret/5.avi"},
      // Nothing is validated or encoded.
      {"", "movie", "a b", "mkv", "/movie/alice/s3cret/a b.mkv"},
  };
  for (const Case& c : cases) {
    // The repository is not built again between rows, so it has to read the panel address at the
    // time of each call.
    globals().panelUrl = c.panelUrl;
    EXPECT_EQ(m_repo.getPlayUrl(c.kind, c.id, c.extension), c.expected);
  }
}

TEST_F(PlayerRepositoryTest, CatchUpUrlUsesThePanelClock) {
  const QString base =
      QStringLiteral("http://panel.test:8080/streaming/timeshift.php?username=alice&password=s3cret&stream=42&start=");
  // 20:00 to 21:30 panel time, panel clock equal to the device's.
  EXPECT_EQ(m_repo.getProgramPlayUrl(QStringLiteral("42"), wallEpoch("2024-03-05 20:00:00"),
                                     wallEpoch("2024-03-05 21:30:00")),
            base + QStringLiteral("2024-03-05:20-00&duration=90"));

  // An offset of one hour: a programme at 21:00 true time starts at 20:00 on the panel's wall clock.
  globals().panelTimeOffset = 3600;
  struct Case {
    qint64 seconds;
    int minutes;
  };
  // Minutes are cut towards zero: 3599 seconds give 59, 119 give 1 and -61 give -1. A stop before
  // the start still gives an address, with a negative duration.
  for (const Case c : {Case{3599, 59}, Case{0, 0}, Case{60, 1}, Case{119, 1}, Case{-61, -1}}) {
    const qint64 start = wallEpoch("2024-03-05 21:00:00");
    EXPECT_EQ(m_repo.getProgramPlayUrl(QStringLiteral("42"), start, start + c.seconds),
              base + QStringLiteral("2024-03-05:20-00&duration=%1").arg(c.minutes))
        << c.seconds;
  }

  // From a guide record (timestamps as text).
  ProgramModel program;
  program.startTimestamp = QString::number(wallEpoch("2024-12-31 23:45:00"));
  program.stopTimestamp = QString::number(wallEpoch("2025-01-01 00:15:00"));
  // A negative offset moves the start forward: 23:45 plus 7200 seconds is 01:45 on the next day,
  // so the date and the year in the address change as well.
  globals().panelTimeOffset = -7200;
  EXPECT_EQ(m_repo.getProgramPlayUrl(QStringLiteral("7"), program),
            QStringLiteral("http://panel.test:8080/streaming/timeshift.php?username=alice&password=s3cret&stream=7"
                           "&start=2025-01-01:01-45&duration=30"));
}

// Extreme guide times or panel clocks (outside input) give no address rather than wrapped arithmetic.
TEST_F(PlayerRepositoryTest, CatchUpUrlOfTimesOutside64BitsIsEmpty) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  struct Case {
    const char* name;
    qint64 offset;
    qint64 start;
    qint64 stop;
  };
  // The first two rows overflow in start minus offset, the last two in stop minus start. In the
  // first row, subtracting a value close to the minimum adds about 9.2e18 to the start and passes
  // the maximum. Both differences therefore need a check before they are computed.
  const Case cases[] = {
      {"offset near the lowest value", kMin + 10, 1'700'000'000, 1'700'003'600},
      {"offset near the highest value, start before the epoch", kMax - 10, -1'000'000, 0},
      {"stop far after start", 0, kMin + 5, kMax - 5},
      {"start far after stop", 0, kMax - 5, kMin + 5},
  };
  for (const Case& c : cases) {
    globals().panelTimeOffset = c.offset;
    EXPECT_EQ(m_repo.getProgramPlayUrl(QStringLiteral("42"), c.start, c.stop), QString()) << c.name;
  }
}

TEST_F(PlayerRepositoryTest, PlaybackPreferences) {
  // Nothing stored: the defaults.
  EXPECT_DOUBLE_EQ(m_repo.getSubtitleSize(), 40.0);
  // The argument chooses between the text colour (false) and the background colour (true). The
  // defaults are opaque white on a black that is slightly see-through.
  EXPECT_EQ(m_repo.getSubtitleColor(false), QColor(255, 255, 255, 255));
  EXPECT_EQ(m_repo.getSubtitleColor(true), QColor(0, 0, 0, 0xDD));
  EXPECT_TRUE(m_repo.getSubtitleEnabled());
  EXPECT_EQ(m_repo.getPicturePostion(), 0);

  m_storage.saveCoreData(QStringLiteral("subtitle-size"), QStringLiteral("52.5"));
  // A colour is saved as the decimal text of 0xAARRGGBB. Here alpha is 0x80, red 0xFF, green 0x80
  // and blue 0x00, while QColor takes alpha last. The number is larger than a signed 32-bit
  // integer can hold, so it must be read with a wider or unsigned type.
  m_storage.saveCoreData(QStringLiteral("subtitle-color"), QString::number(0x80FF8000u));  // 2164228096
  // An alpha of zero must not wipe out the other channels: 0x12, 0x34 and 0x56 still come back.
  m_storage.saveCoreData(QStringLiteral("subtitle-background-color"), QString::number(0x00123456));
  m_storage.saveCoreData(QStringLiteral("pip-position"), QStringLiteral("2"));
  EXPECT_DOUBLE_EQ(m_repo.getSubtitleSize(), 52.5);
  EXPECT_EQ(m_repo.getSubtitleColor(false), QColor(0xFF, 0x80, 0x00, 0x80));
  EXPECT_EQ(m_repo.getSubtitleColor(true), QColor(0x12, 0x34, 0x56, 0x00));
  EXPECT_EQ(m_repo.getPicturePostion(), 2);

  // An empty text counts as not set and gives the default, which is enabled. Otherwise "1" enables
  // and the others tried here do not, not even "true".
  for (const auto& [text, enabled] :
       {std::pair{"1", true}, std::pair{"0", false}, std::pair{"", true}, std::pair{"true", false}}) {
    m_storage.saveCoreData(QStringLiteral("subtitle-enabled"), QString::fromLatin1(text));
    EXPECT_EQ(m_repo.getSubtitleEnabled(), enabled) << text;
  }
}

TEST_F(PlayerRepositoryTest, WatchedListKeepsFirstViewingOrder) {
  EXPECT_TRUE(m_repo.watched(ContentsType::channel, QStringLiteral("3")));
  EXPECT_EQ(stored("watched-channels"), QStringLiteral("3"));  // alone, no comma
  EXPECT_TRUE(m_repo.watched(ContentsType::channel, QStringLiteral("4")));
  EXPECT_TRUE(m_repo.watched(ContentsType::channel, QStringLiteral("5")));
  // New ids go to the front, so the latest first viewing comes first.
  EXPECT_EQ(stored("watched-channels"), QStringLiteral("5,4,3"));
  // Seeing channel 3 again does not move it to the front. The call still answers true, since the
  // list already holds what was asked for.
  EXPECT_TRUE(m_repo.watched(ContentsType::channel, QStringLiteral("3")));
  EXPECT_EQ(stored("watched-channels"), QStringLiteral("5,4,3"));

  // Each type has its own list; an episode is listed as series id "-" episode id.
  EXPECT_TRUE(m_repo.watched(ContentsType::movie, QStringLiteral("12")));
  EXPECT_TRUE(m_repo.watched(ContentsType::series, QStringLiteral("77")));
  EXPECT_TRUE(m_repo.watched(ContentsType::episod, QStringLiteral("77-1203")));
  EXPECT_EQ(stored("watched-movies"), QStringLiteral("12"));
  EXPECT_EQ(stored("watched-series"), QStringLiteral("77"));
  EXPECT_EQ(stored("watched-episods"), QStringLiteral("77-1203"));
  EXPECT_EQ(m_storage.getWatchedContents(ContentsType::channel), QStringList({"5", "4", "3"}));
}

// The favourite list follows the wanted state: asking twice for the same state changes nothing (two
// pages of one movie that each asked for "liked" must not leave it out of the list).
TEST_F(PlayerRepositoryTest, FavouriteListFollowsTheWantedState) {
  store("favorite-movies", QStringLiteral("1,7,9"));
  struct Step {
    bool liked;
    const char* expected;
  };
  // Removing 7 from "1,7,9" leaves "1,9", and adding it again puts it at the end: "1,9,7".
  // Favourites grow at the back, unlike the watched lists, which grow at the front.
  for (const Step& step : {Step{false, "1,9"}, Step{false, "1,9"}, Step{true, "1,9,7"}, Step{true, "1,9,7"}}) {
    EXPECT_TRUE(m_repo.liked(ContentsType::movie, QStringLiteral("7"), step.liked));
    EXPECT_EQ(stored("favorite-movies"), QString::fromUtf8(step.expected)) << step.liked;
  }

  EXPECT_TRUE(m_repo.liked(ContentsType::episod, QStringLiteral("77-1203"), true));
  EXPECT_EQ(stored("favorite-episods"), QStringLiteral("77-1203"));
  EXPECT_TRUE(m_repo.liked(ContentsType::episod, QStringLiteral("77-1203"), true));
  EXPECT_EQ(stored("favorite-episods"), QStringLiteral("77-1203"));
  EXPECT_TRUE(m_repo.liked(ContentsType::episod, QStringLiteral("77-1203"), false));
  EXPECT_EQ(stored("favorite-episods"), QString());
  // The empty text must read as an empty list, not as a list with one empty id, which a plain
  // split at commas would give.
  EXPECT_TRUE(m_storage.getFavoriteContents(ContentsType::episod).isEmpty());
}

TEST_F(PlayerRepositoryTest, UnsupportedTypesChangeNothing) {
  // These types have no list of their own, so the calls answer false, and the loop below makes
  // sure that nothing landed in another type's list.
  for (ContentsType type : {ContentsType::program, ContentsType::none, ContentsType::m3u}) {
    EXPECT_FALSE(m_repo.watched(type, QStringLiteral("3"))) << contentsTypeName(type).toStdString();
    EXPECT_FALSE(m_repo.liked(type, QStringLiteral("3"), true)) << contentsTypeName(type).toStdString();
  }
  for (const char* key : {"watched-movies", "watched-episods", "watched-series", "watched-channels", "favorite-movies",
                          "favorite-episods", "favorite-series", "favorite-channels"}) {
    EXPECT_EQ(stored(key), QString()) << key;
  }
}

TEST_F(PlayerRepositoryTest, ContinueWatchingEntries) {
  store("continue-watch-movies", QStringLiteral("8-0.10,12-0.20"));
  // An entry is the key, a "-" and the progress. Saving 12 again replaces its 0.20 and moves it to
  // the front, while the entry for 8 keeps its text unchanged.
  EXPECT_TRUE(m_repo.saveToContinueWatching(ContentsType::movie, QStringLiteral("12"), 0.5));
  EXPECT_EQ(stored("continue-watch-movies"), QStringLiteral("12-0.50,8-0.10"));

  // Two decimals, rounded; one entry per key, newest first.
  EXPECT_TRUE(m_repo.saveToContinueWatching(ContentsType::movie, QStringLiteral("1234"), 0.3749));
  EXPECT_TRUE(m_repo.saveToContinueWatching(ContentsType::movie, QStringLiteral("8"), 1.0));
  EXPECT_EQ(stored("continue-watch-movies"), QStringLiteral("8-1.00,1234-0.37,12-0.50"));
  // A key is the text before the first "-": "1" does not match "12" or "1234".
  EXPECT_TRUE(m_repo.saveToContinueWatching(ContentsType::movie, QStringLiteral("1"), 0.0));
  EXPECT_EQ(stored("continue-watch-movies"), QStringLiteral("1-0.00,8-1.00,1234-0.37,12-0.50"));

  // Episodes go to their own list only.
  EXPECT_TRUE(m_repo.saveToContinueWatching(ContentsType::episod, QStringLiteral("77:1203"), 0.52));
  EXPECT_TRUE(m_repo.saveToContinueWatching(ContentsType::episod, QStringLiteral("77:1204"), 0.05));
  EXPECT_TRUE(m_repo.saveToContinueWatching(ContentsType::episod, QStringLiteral("77:1203"), 0.61));
  EXPECT_EQ(stored("continue-watch-episods"), QStringLiteral("77:1203-0.61,77:1204-0.05"));
  EXPECT_EQ(stored("continue-watch-movies"), QStringLiteral("1-0.00,8-1.00,1234-0.37,12-0.50"));

  EXPECT_TRUE(m_repo.removeFromContinueWatching(QStringLiteral("1234")));
  // Removing a key that is not listed changes nothing and still answers true; false is left for
  // writes that could not be made.
  EXPECT_TRUE(m_repo.removeFromContinueWatching(QStringLiteral("999")));
  EXPECT_EQ(stored("continue-watch-movies"), QStringLiteral("1-0.00,8-1.00,12-0.50"));
  EXPECT_TRUE(m_repo.removeFromContinueWatching(QStringLiteral("1")));
  EXPECT_TRUE(m_repo.removeFromContinueWatching(QStringLiteral("8")));
  EXPECT_TRUE(m_repo.removeFromContinueWatching(QStringLiteral("12")));
  EXPECT_EQ(stored("continue-watch-movies"), QString());
}

// The selected playlist's store closed under the repository (deleting that playlist closes its
// store): the store refuses every write, and every list operation answers false.
TEST_F(PlayerRepositoryTest, ListWritesTheStoreRefusesAnswerFalse) {
  store("favorite-movies", QStringLiteral("7"));
  store("continue-watch-movies", QStringLiteral("12-0.20"));
  // The texts saved above must have been written out before the store closes, because they are
  // compared again after it is reopened.
  ASSERT_TRUE(m_storage.dataStore()->waitForWrites());
  // A store is identified by its name together with its folder, so both must match what SetUp
  // opened.
  KvEngine::close(StorageRepository::setBoxName(QStringLiteral("1")), m_folder.path());
  ASSERT_FALSE(m_storage.dataStore()->isOpen());

  // Each operation would really change its list: 8 is not yet a favourite, and 12 is in the
  // continue list. A call with nothing to change could answer true without needing the store.
  const struct {
    const char* name;
    std::function<bool()> write;
  } cases[] = {
      {"watched", [&] { return m_repo.watched(ContentsType::channel, QStringLiteral("3")); }},
      {"liked", [&] { return m_repo.liked(ContentsType::movie, QStringLiteral("8"), true); }},
      {"liked episode", [&] { return m_repo.liked(ContentsType::episod, QStringLiteral("77-1203"), true); }},
      {"continue movie", [&] { return m_repo.saveToContinueWatching(ContentsType::movie, QStringLiteral("5"), 0.5); }},
      {"continue episode",
       [&] { return m_repo.saveToContinueWatching(ContentsType::episod, QStringLiteral("77:1"), 0.5); }},
      {"remove continue", [&] { return m_repo.removeFromContinueWatching(QStringLiteral("12")); }},
  };
  for (const auto& c : cases) EXPECT_FALSE(c.write()) << c.name;

  // The store kept its previous text.
  ASSERT_TRUE(testutil::await(m_storage.initDataStroage(QStringLiteral("1"))));
  EXPECT_EQ(stored("favorite-movies"), QStringLiteral("7"));
  EXPECT_EQ(stored("continue-watch-movies"), QStringLiteral("12-0.20"));
  EXPECT_EQ(stored("watched-channels"), QString());
  // The same repository object works again without being rebuilt, because it reaches the store
  // through m_storage on each call.
  EXPECT_TRUE(m_repo.liked(ContentsType::movie, QStringLiteral("8"), true)) << "an open store takes the write again";
}

TEST(PlayerRepositoryNoStore, ListOperationsFailWithoutAPlaylistStore) {
  // Neither init call is made here, so there is no playlist store and no core store behind the
  // repositories.
  StorageRepository storage;
  UtilRepository util(storage);
  PlayerRepository repo(util, storage);
  // With no store to write to, the list operations must answer false rather than crash or claim
  // success.
  EXPECT_FALSE(repo.watched(ContentsType::movie, QStringLiteral("1")));
  EXPECT_FALSE(repo.liked(ContentsType::movie, QStringLiteral("1"), true));
  EXPECT_FALSE(repo.saveToContinueWatching(ContentsType::movie, QStringLiteral("1"), 0.5));
  EXPECT_FALSE(repo.removeFromContinueWatching(QStringLiteral("1")));
  // Preferences still answer their defaults.
  EXPECT_DOUBLE_EQ(repo.getSubtitleSize(), 40.0);
  EXPECT_EQ(repo.getPicturePostion(), 0);
}

}  // namespace
