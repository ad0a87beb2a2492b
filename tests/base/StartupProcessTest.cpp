#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "TestUtil.h"

// The real program, started with a data location that cannot hold the data folder, must end its
// start with a clear message and a non-zero exit code instead of showing a window.
TEST(StartupProcess, UnusableDataFolderEndsStartWithAMessage) {
  const QString program = QStringLiteral(NORVANE_BINARY_DIR "/src/norvane-player");
  ASSERT_TRUE(QFile::exists(program));
  QTemporaryDir dir(testutil::tempRoot() + "/startup-XXXXXX");
  ASSERT_TRUE(dir.isValid());
  QFile blocker(dir.filePath("data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  QProcess process;
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_DATA_HOME", dir.filePath("data"));  // a file, not a folder
  process.setProcessEnvironment(env);
  process.start(program, {});
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_NE(process.exitCode(), 0);
  EXPECT_TRUE(process.readAllStandardError().contains("cannot create the data folder"));
}
