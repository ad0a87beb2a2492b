// StorageRepository over real stores in a temporary data folder.
#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "platform/kvstore/KvStore.h"
#include "repositories/StorageRepository.h"
#include "shared/config/Globals.h"

using storetest::Folder;

namespace {

// Points the global data folder at a temporary folder for the length of one test and puts the
// saved folder back afterwards. The repositories are locals of the test bodies, so they are
// already gone when TearDown runs.
class StorageRepositoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedFolder = globals().dataFolder;
    globals().dataFolder = m_folder.path();
  }
  void TearDown() override {
    // Closes the stores while the data folder setting still names the temporary folder. m_folder
    // is destroyed after this, and the directory goes with it.
    KvEngine::closeAll();
    globals().dataFolder = m_savedFolder;
  }
  Folder m_folder;
  QString m_savedFolder;
};

}  // namespace

TEST_F(StorageRepositoryTest, CoreDataDefaultsAndPersists) {
  StorageRepository repo;
  EXPECT_FALSE(repo.coreStore());
  EXPECT_EQ(repo.getCoreData(QStringLiteral("visible-archive-icon"), QStringLiteral("1")), QStringLiteral("1"))
      << "before the core store is open the default applies";
  ASSERT_TRUE(testutil::await(repo.initCoreStorage()));
  // With the store open, a missing key and no default given read as empty text.
  EXPECT_EQ(repo.getCoreData(QStringLiteral("device-key")), QString());
  EXPECT_EQ(repo.getCoreData(QStringLiteral("visible-archive-icon"), QStringLiteral("1")), QStringLiteral("1"));
  repo.saveCoreData(QStringLiteral("visible-archive-icon"), QStringLiteral("0"));
  repo.saveCoreData(QStringLiteral("device-key"), QString());
  EXPECT_EQ(repo.getCoreData(QStringLiteral("visible-archive-icon"), QStringLiteral("1")), QStringLiteral("0"));
  // A stored empty text is a value, not a missing key.
  EXPECT_EQ(repo.getCoreData(QStringLiteral("device-key"), QStringLiteral("x")), QString());

  // A store that stays open is handed out again as the same handle, so without this close `again`
  // could be answered from memory and the test would prove nothing about the file.
  storetest::closeStore(repo.coreStore());
  StorageRepository again;
  ASSERT_TRUE(testutil::await(again.initCoreStorage()));
  EXPECT_EQ(again.getCoreData(QStringLiteral("visible-archive-icon"), QStringLiteral("1")), QStringLiteral("0"));
  EXPECT_TRUE(QFile::exists(m_folder.data(StorageRepository::coreStoreName())));
}

TEST_F(StorageRepositoryTest, CoreValueOfAnotherTypeReadsAsTheDefault) {
  StorageRepository repo;
  ASSERT_TRUE(testutil::await(repo.initCoreStorage()));
  // Goes past the repository, straight to the store, because saveCoreData is given text here and
  // an integer is needed under this key.
  repo.coreStore()->put("lock-code", KvValue::integer(1234));
  // The default differs from the stored number on purpose: "4826" shows that the integer was
  // passed over, where a conversion to text would give "1234".
  EXPECT_EQ(repo.getCoreData(QStringLiteral("lock-code"), QStringLiteral("4826")), QStringLiteral("4826"));
}

// Characters that don't fit are dropped, not replaced: "a b.c\d:e" loses the space, dot, backslash
// and colon and becomes "abcde". An empty id leaves the bare prefix "talv-".
TEST_F(StorageRepositoryTest, BoxNameKeepsOnlyPlainFileNameCharacters) {
  const struct {
    const char* id;
    const char* name;
  } cases[] = {
      {"42", "talv-42"},
      {"ab-C_9", "talv-ab-C_9"},
      {"../../etc/passwd", "talv-etcpasswd"},
      {"a b.c\\d:e", "talv-abcde"},
      {"", "talv-"},
  };
  // The id is streamed so that a failure names its row of the table.
  for (const auto& c : cases) EXPECT_EQ(StorageRepository::setBoxName(QString::fromUtf8(c.id)), c.name) << c.id;
}

TEST_F(StorageRepositoryTest, SelectingAPlaylistAgainFindsItsData) {
  StorageRepository repo;
  ASSERT_TRUE(testutil::await(repo.initCoreStorage()));
  ASSERT_TRUE(testutil::await(repo.initDataStroage(QStringLiteral("42"))));
  EXPECT_TRUE(QFile::exists(m_folder.data(QStringLiteral("talv-42"))));
  // Playlist 42 gets a list that 43 lacks, so the reads below tell the two stores apart.
  repo.saveListData(QStringLiteral("favorite-movies"), {QStringLiteral("7"), QStringLiteral("9")});
  const auto first = repo.dataStore();

  ASSERT_TRUE(testutil::await(repo.initDataStroage(QStringLiteral("43"))));
  // The same key in a newly selected playlist is empty: saves and reads go to the selected store
  // alone.
  EXPECT_TRUE(repo.getFavoriteContents(ContentsType::movie).isEmpty());
  EXPECT_TRUE(first->isOpen()) << "the previous playlist's store stays open";

  // Selects 42 while its store is still open from the first time. The handle must match `first`,
  // and the list saved before the detour through 43 must be back.
  ASSERT_TRUE(testutil::await(repo.initDataStroage(QStringLiteral("42"))));
  EXPECT_EQ(repo.dataStore(), first) << "an open store is returned as the same handle";
  EXPECT_EQ(repo.getFavoriteContents(ContentsType::movie), (QStringList{QStringLiteral("7"), QStringLiteral("9")}));
}

TEST_F(StorageRepositoryTest, FailedOpenKeepsThePreviousSelection) {
  StorageRepository repo;
  ASSERT_TRUE(testutil::await(repo.initDataStroage(QStringLiteral("1"))));
  const auto selected = repo.dataStore();
  // Another holder of the lock file makes the open fail.
  KvFile lock;
  // The name has to be the one the engine locks for playlist "2", that is the box name "talv-2"
  // with ".lock"; with another name the open below would succeed.
  ASSERT_TRUE(lock.open(m_folder.file(QStringLiteral("talv-2.lock")), true));
  ASSERT_TRUE(lock.tryLock(nullptr));
  EXPECT_FALSE(testutil::await(repo.initDataStroage(QStringLiteral("2"))));
  // The selection changes only after a successful open, so later saves still land in playlist 1.
  EXPECT_EQ(repo.dataStore(), selected);
}

TEST_F(StorageRepositoryTest, ListReadersTreatEmptyAndMissingAsTheKeyTableSays) {
  StorageRepository repo;
  ASSERT_TRUE(testutil::await(repo.initDataStroage(QStringLiteral("p"))));
  // getListData: the raw split, one empty item for a missing key or an empty text.
  EXPECT_EQ(repo.getListData(QStringLiteral("category-order-movie")), QStringList{QString()});
  // An empty list doesn't survive the round trip: it is saved as empty text, and splitting that
  // gives one empty item.
  repo.saveListData(QStringLiteral("category-order-movie"), {});
  EXPECT_EQ(repo.getListData(QStringLiteral("category-order-movie")), QStringList{QString()});
  repo.saveListData(QStringLiteral("category-order-movie"), {QStringLiteral("3"), QStringLiteral("1")});
  // The list is held as one comma-joined text in the order given, which is what getStringData
  // shows.
  EXPECT_EQ(repo.getStringData(QStringLiteral("category-order-movie")), QStringLiteral("3,1"));
  EXPECT_EQ(repo.getListData(QStringLiteral("category-order-movie")),
            (QStringList{QStringLiteral("3"), QStringLiteral("1")}));

  // The per-type readers: missing and empty both give the empty list; empty items are kept.
  EXPECT_TRUE(repo.getLockedCategories(ContentsType::movie).isEmpty());
  repo.saveStringData(QStringLiteral("locked-movies"), QString());
  EXPECT_TRUE(repo.getLockedCategories(ContentsType::movie).isEmpty());
  // Two commas in a row enclose an empty item, so this text reads as three items, not two.
  repo.saveStringData(QStringLiteral("watched-episods"), QStringLiteral("5-9,,6-1"));
  EXPECT_EQ(repo.getWatchedContents(ContentsType::episod),
            (QStringList{QStringLiteral("5-9"), QString(), QStringLiteral("6-1")}));
}

TEST_F(StorageRepositoryTest, PerTypeReadersUseTheirKeys) {
  StorageRepository repo;
  ASSERT_TRUE(testutil::await(repo.initDataStroage(QStringLiteral("p"))));
  // Each key gets its own name as value, with a dot for the hyphen: "locked-movies" holds
  // "locked.movies". A reader that uses the wrong key thus shows in the failure which one it read.
  const QStringList prefixes{QStringLiteral("locked"), QStringLiteral("watched"), QStringLiteral("favorite")};
  const QStringList suffixes{QStringLiteral("movies"), QStringLiteral("series"), QStringLiteral("channels"),
                             QStringLiteral("episods")};
  for (const QString& prefix : prefixes) {
    for (const QString& suffix : suffixes) repo.saveStringData(prefix + '-' + suffix, prefix + '.' + suffix);
  }
  // An empty string in a row means that the reader must give an empty list. The episod row has one
  // under `locked` although "locked-episods" was written above: the reader must not pick that key
  // up.
  const struct {
    ContentsType type;
    const char* locked;
    const char* watched;
    const char* favorite;
  } cases[] = {
      {ContentsType::movie, "locked.movies", "watched.movies", "favorite.movies"},
      {ContentsType::series, "locked.series", "watched.series", "favorite.series"},
      {ContentsType::channel, "locked.channels", "watched.channels", "favorite.channels"},
      {ContentsType::episod, "", "watched.episods", "favorite.episods"},
      {ContentsType::program, "", "", ""},
      {ContentsType::none, "", "", ""},
      {ContentsType::m3u, "", "", ""},
  };
  // Turns "" into a list of no items; a list holding one empty text would not compare equal to it.
  const auto one = [](const char* text) { return *text ? QStringList{QString::fromUtf8(text)} : QStringList(); };
  for (const auto& c : cases) {
    EXPECT_EQ(repo.getLockedCategories(c.type), one(c.locked)) << contentsTypeName(c.type).toStdString();
    EXPECT_EQ(repo.getWatchedContents(c.type), one(c.watched)) << contentsTypeName(c.type).toStdString();
    EXPECT_EQ(repo.getFavoriteContents(c.type), one(c.favorite)) << contentsTypeName(c.type).toStdString();
  }
}

// No init call is made, so there is no store to use: the save is dropped and the reads fall back
// to empty results. getListData still gives one empty item, as it does for a missing key.
TEST_F(StorageRepositoryTest, PerPlaylistCallsBeforeASelectionDoNothing) {
  StorageRepository repo;
  repo.saveStringData(QStringLiteral("user-agent"), QStringLiteral("x"));
  EXPECT_EQ(repo.getStringData(QStringLiteral("user-agent")), QString());
  EXPECT_EQ(repo.getListData(QStringLiteral("watched-movies")), QStringList{QString()});
  EXPECT_TRUE(repo.getRawData(QStringLiteral("saved-movies")).isEmpty());
}

TEST_F(StorageRepositoryTest, RawCatalogueDataIsSharedNotCopied) {
  StorageRepository repo;
  ASSERT_TRUE(testutil::await(repo.initDataStroage(QStringLiteral("raw"))));
  QByteArray catalogue(3 << 20, 'x');
  // Eight bytes give way to seven, so the catalogue is 3145727 bytes long, one less than 3 << 20.
  catalogue.replace(0, 8, "[{\"a\":1");
  repo.saveRawData(QStringLiteral("saved-movies"), catalogue);
  const QByteArray read = repo.getRawData(QStringLiteral("saved-movies"));
  // Comparing addresses works because QByteArray shares its buffer until one side is changed.
  // constData() doesn't detach; writing to `catalogue` after the save would.
  EXPECT_EQ(read.constData(), catalogue.constData()) << "the stored value shares the caller's buffer";
  // Characters are compared with bytes here, which holds because the content is plain ASCII.
  EXPECT_EQ(repo.getStringData(QStringLiteral("saved-movies")).size(), catalogue.size());

  // Forces the reads below to come from the file instead of the shared buffer.
  storetest::closeStore(repo.dataStore());
  StorageRepository again;
  ASSERT_TRUE(testutil::await(again.initDataStroage(QStringLiteral("raw"))));
  EXPECT_EQ(again.getRawData(QStringLiteral("saved-movies")), catalogue);
  // Data saved through the raw call is stored as text, not as bytes, so the string reader and the
  // raw reader can serve the same key.
  EXPECT_EQ(again.dataStore()->value(QStringLiteral("saved-movies")).type(), KvType::text);
  EXPECT_TRUE(again.getRawData(QStringLiteral("saved-series")).isEmpty());
}
