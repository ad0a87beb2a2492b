#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "TestUtil.h"

// A clone of the repository must build and test on its own: the samples the tests read live inside it.
TEST(SelfContained, TestSamplesLiveInsideTheRepository) {
  const QString source = QFileInfo(QStringLiteral(NORVANE_SOURCE_DIR)).canonicalFilePath();
  const QStringList samples = {QStringLiteral("m3u/iptvorg_streams_am_2022.m3u"),
                               QStringLiteral("m3u/kodinerds_dash_tv_kodiprop.m3u"),
                               QStringLiteral("tmdb/tmdb_movie_550_credits.json"),
                               QStringLiteral("tmdb/tmdb_person_movie_credits.json")};
  for (const QString& sample : samples) {
    const QFileInfo file(testutil::testData(sample));
    ASSERT_TRUE(file.isFile()) << sample.toStdString();
    EXPECT_TRUE(file.canonicalFilePath().startsWith(source + QLatin1Char('/'))) << file.canonicalFilePath().toStdString();
  }
}
