// The catalogue command of norvane-cli, run as a program: loads back to back on busy cores, and its
// temporary data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <vector>

#include "BusyCores.h"
#include "support/TestUtil.h"

namespace {

const QString kCli = QStringLiteral(NORVANE_BINARY_DIR "/tools/norvane-cli");

QProcessEnvironment environmentWithTemp(const QString& temp) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("TMPDIR"), temp);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return env;
}

using testutil::BusyCores;

}  // namespace

// A load from the cache can publish its result before the command starts waiting for it; the
// command must not wait for a publication that already happened.
TEST(CatalogCommandTest, LoadsBackToBackOnBusyCoresWithoutHanging) {
  QTemporaryDir temp(testutil::tempRoot() + QStringLiteral("/cli-XXXXXX"));
  ASSERT_TRUE(temp.isValid());
  const QString playlist = testutil::testData(QStringLiteral("m3u/iptvorg_streams_am_2022.m3u"));
  BusyCores busy;
  for (int run = 0; run < 40; ++run) {
    QProcess cli;
    cli.setProcessEnvironment(environmentWithTemp(temp.path()));
    cli.start(kCli, {QStringLiteral("catalog"), QStringLiteral("m3u"), playlist, QStringLiteral("--json")});
    const bool finished = cli.waitForFinished(30000);
    if (!finished) {
      cli.kill();
      cli.waitForFinished(5000);
    }
    ASSERT_TRUE(finished) << "run " << run << " hung";
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QJsonObject catalogue = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    ASSERT_EQ(catalogue.value(QStringLiteral("channels")).toArray().size(), 25) << "run " << run;
  }
  EXPECT_TRUE(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      << "every run removed its temporary data folder";
}

// The stores' files must be closed, their writers done, before the folder holding them is removed
// (on Windows an open file cannot be deleted, and a writer would write into a removed folder). The
// order is read from the system calls the command makes.
TEST(CatalogCommandTest, ClosesItsStoresBeforeRemovingItsTemporaryFolder) {
  const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
  if (strace.isEmpty()) GTEST_SKIP() << "strace is not installed";
  QTemporaryDir temp(testutil::tempRoot() + QStringLiteral("/cli-XXXXXX"));
  ASSERT_TRUE(temp.isValid());
  const QString trace = temp.path() + QStringLiteral("/calls.txt");
  QProcess cli;
  cli.setProcessEnvironment(environmentWithTemp(temp.path()));
  cli.start(strace,
            {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-e"),
             QStringLiteral("trace=openat,close,rmdir"), QStringLiteral("-o"), trace, kCli, QStringLiteral("catalog"),
             QStringLiteral("m3u"), testutil::testData(QStringLiteral("m3u/iptvorg_streams_am_2022.m3u"))});
  ASSERT_TRUE(cli.waitForFinished(60000));
  if (cli.exitCode() != 0 && cli.readAllStandardError().contains("ptrace"))
    GTEST_SKIP() << "tracing is not allowed here";
  ASSERT_EQ(cli.exitCode(), 0);

  QFile file(trace);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Calls may be split in two lines when threads interleave ("<unfinished ...>", "<... resumed>").
  static const QRegularExpression line(QStringLiteral(R"re(^(\d+)\s+(.*)$)re"));
  static const QRegularExpression opened(QStringLiteral(R"re(^openat\([^"]*"([^"]+)".*\)\s*=\s*(\d+))re"));
  static const QRegularExpression closed(QStringLiteral(R"re(^close\((\d+)\)\s*=\s*0)re"));
  static const QRegularExpression removed(QStringLiteral(R"re(^rmdir\("([^"]+)"\)\s*=\s*0)re"));
  QHash<QString, QString> unfinished;  // by thread
  QHash<int, QString> openFiles;       // descriptor -> path, in the temporary data folder
  QString dataFolder;
  bool sawRemoval = false;
  while (!file.atEnd()) {
    const auto match = line.match(QString::fromUtf8(file.readLine()).trimmed());
    if (!match.hasMatch()) continue;
    const QString thread = match.captured(1);
    QString call = match.captured(2);
    if (call.endsWith(QLatin1String("<unfinished ...>"))) {
      unfinished.insert(thread, call.chopped(16));
      continue;
    }
    if (call.startsWith(QLatin1String("<... ")))
      call = unfinished.take(thread) + call.section(QLatin1String("resumed>"), 1);
    if (const auto o = opened.match(call); o.hasMatch() && o.captured(1).contains(QLatin1String("/norvane-cli-"))) {
      openFiles.insert(o.captured(2).toInt(), o.captured(1));
      if (dataFolder.isEmpty()) dataFolder = o.captured(1).section(QLatin1Char('/'), 0, -2);
    } else if (const auto c = closed.match(call); c.hasMatch()) {
      openFiles.remove(c.captured(1).toInt());
    } else if (const auto r = removed.match(call); r.hasMatch() && r.captured(1) == dataFolder) {
      sawRemoval = true;
      EXPECT_TRUE(openFiles.isEmpty()) << "still open when the folder went: "
                                       << QStringList(openFiles.values()).join(QStringLiteral(", ")).toStdString();
    }
  }
  EXPECT_FALSE(dataFolder.isEmpty()) << "the stores were opened in a temporary folder";
  EXPECT_TRUE(sawRemoval) << "the temporary folder was removed";
}
