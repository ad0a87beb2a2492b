/*
 * Checks start-up from settings text to data folder. SettingsAsset::load picks the text for a
 * folder and parse turns it into key/value pairs; Startup::loadSettings does the same job for the
 * running program, and its results are read back from globals(). Startup::prepareDataFolder is
 * tried on a fresh path, an existing one and an impossible one. Both Startup calls report failure
 * through their return value and fill the error string.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestUtil.h"
#include "shared/config/Globals.h"
#include "shared/config/SettingsAsset.h"
#include "app/Startup.h"

namespace {

// The ASSERT needs a void function and leaves only this helper, not the calling test. The file is
// closed when it goes out of scope, so the bytes are there for the code that reads it next.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

TEST(SettingsAsset, ParsesKeyValueLines) {
  const auto values = SettingsAsset::parse(
      "API_URL=https://api.example.test/v1/\r\n"
      "# a comment\n"
      "\n"
      "TMDB_KEY = \"abc=def\"\n"
      "not a setting\n"
      "APP_VERSION=1.2.3");
  EXPECT_EQ(values.value("API_URL"), "https://api.example.test/v1/");
  EXPECT_EQ(values.value("TMDB_KEY"), "abc=def");  // only the first '=' separates
  EXPECT_EQ(values.value("APP_VERSION"), "1.2.3");
  // The comment, the blank line and the line without '=' give no entry, so six lines yield three
  // values.
  EXPECT_EQ(values.size(), 3);
}

TEST(SettingsAsset, CompiledInAssetCarriesTheDefaults) {
  QTemporaryDir empty(testutil::tempRoot() + "/settings-XXXXXX");
  ASSERT_TRUE(empty.isValid());
  const auto text = SettingsAsset::load(empty.path());
  ASSERT_TRUE(text.has_value());
  const auto values = SettingsAsset::parse(*text);
  EXPECT_EQ(values.value("API_URL"), "http://127.0.0.1:8470/api/");
  EXPECT_EQ(values.value("APP_VERSION"), NORVANE_VERSION);
  EXPECT_EQ(values.value("IS_BUILD_FOR_STORE"), "0");
  EXPECT_FALSE(values.contains("TMDB_KEY"));  // no key is ever built in
}

TEST(SettingsAsset, FileBesideTheProgramWinsAndMissingKeysFallBack) {
  QTemporaryDir dir(testutil::tempRoot() + "/settings-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  writeFile(dir.filePath(".env"), "API_URL=http://127.0.0.1:9/base/\n");
  QString error;
  ASSERT_TRUE(Startup::loadSettings(dir.path(), &error)) << qPrintable(error);
  EXPECT_EQ(globals().apiUrl, "http://127.0.0.1:9/base/");
  // Keys that are missing are converted without a check: the text "null".
  EXPECT_EQ(globals().tmdbKey, "null");
  EXPECT_EQ(globals().appVersion, "null");
  // This key is missing from the file too, but it reads as "0" and not as "null".
  EXPECT_EQ(globals().storeBuildSetting, "0");
}

TEST(SettingsAsset, UnreadableAssetEndsStartUp) {
  QTemporaryDir dir(testutil::tempRoot() + "/settings-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  // A folder where the file should be cannot be read as the asset.
  ASSERT_TRUE(QDir(dir.path()).mkdir(".env"));
  QString error;
  EXPECT_FALSE(Startup::loadSettings(dir.path(), &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(DataFolder, CreatedWithParentsAndLeftUntouchedOnSecondStart) {
  QTemporaryDir dir(testutil::tempRoot() + "/data-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.filePath("a/b/c");
  QString error;
  const QString folder = Startup::prepareDataFolder(root, &error);
  ASSERT_EQ(folder, root + "/localData") << qPrintable(error);
  ASSERT_TRUE(QDir(folder).exists());
  // A marker: had the second call emptied or recreated the folder, this file would be gone.
  writeFile(folder + "/keep.txt", "kept");
  EXPECT_EQ(Startup::prepareDataFolder(root, &error), folder);
  QFile kept(folder + "/keep.txt");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "kept");
}

TEST(DataFolder, FailsWhenItCannotBeCreated) {
  QTemporaryDir dir(testutil::tempRoot() + "/data-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  // A plain file stands where the root folder is expected, so no folder can be made beneath it,
  // whatever rights the test runs with.
  writeFile(dir.filePath("plainfile"), "x");
  QString error;
  EXPECT_TRUE(Startup::prepareDataFolder(dir.filePath("plainfile"), &error).isEmpty());
  EXPECT_FALSE(error.isEmpty());
}
