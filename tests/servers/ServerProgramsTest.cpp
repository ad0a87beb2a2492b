// The two server programs as a person runs them: options from a config file and flags, a real
// restart of the backend process with its database kept, and mistakes reported before serving.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QProcess>

#include "servers/ServerTestSupport.h"
#include "support/TestUtil.h"

using namespace servertest;

namespace {

// The binary folder is joined to the rest as adjacent string literals at compile time, so the
// macro has to expand to a quoted string.
const QString kBackend = QStringLiteral(NORVANE_BINARY_DIR "/tools/server/backend/norvane-backend");
const QString kPanel = QStringLiteral(NORVANE_BINARY_DIR "/tools/server/panel/norvane-panel");

// A server program running for the length of a test.
class Program {
 public:
  // start() returns without waiting for the program to be up, so a constructed Program proves
  // nothing yet; tests call answers() before sending requests. Merging the channels lets output()
  // return stderr along with stdout.
  Program(const QString& path, const QStringList& args) {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(path, args);
  }
  // kill() gives the program no chance to shut down in order. Waiting for its end, ten seconds at
  // most, frees the port and the data folder before the next statement runs.
  ~Program() {
    m_process.kill();
    m_process.waitForFinished(10000);
  }
  // Whether it answers on `port` within the time (the panel makes its clips first).
  bool answers(int port) {
    // Any HTTP status counts, even an error page, since only listening matters here. The state
    // check keeps a program that has already exited from passing because something else answers on
    // the port.
    return testutil::waitUntil(
        [&] {
          return m_process.state() == QProcess::Running &&
                 get(QStringLiteral("http://127.0.0.1:%1/").arg(port)).status > 0;
        },
        std::chrono::seconds(120));
  }
  // Reading drains the buffer, so a second call returns only what was printed since the first.
  QString output() { return QString::fromUtf8(m_process.readAll()); }

 private:
  QProcess m_process;
};

// The file is flushed and closed when `file` goes out of scope, so the text is on disk before a
// program is started with the returned path. The check is an EXPECT because ASSERT macros need a
// void function.
QString writeConfig(const QString& dir, const QString& name, const QString& text) {
  const QString path = dir + QLatin1Char('/') + name;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
  return path;
}

class ServerProgramsTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so missing binaries fail at once
  // instead of running into the long start timeout.
  void SetUp() override {
    if (!QFile::exists(kBackend) || !QFile::exists(kPanel)) {
      GTEST_FAIL() << "build norvane-backend and norvane-panel first";
    }
  }
};

TEST_F(ServerProgramsTest, BackendKeepsItsDevicesAcrossARestart) {
  const QString dir = freshFolder(QStringLiteral("backend-program"));
  const int port = freePort();
  // Both runs read this one file, so they share the port and the data folder; the UUID in the
  // folder name means the first run starts without a database.
  const QString config = writeConfig(dir, "backend.conf",
                                     QStringLiteral("port = %1\ndata = %2/data\nlatest-version = 9.9.9\n"
                                                    "starter-playlist = Starter|http://127.0.0.1:1/list.m3u\n")
                                         .arg(port)
                                         .arg(dir));
  const QString api = QStringLiteral("http://127.0.0.1:%1/api/").arg(port);
  QJsonObject first;
  {
    // The inner scope ends the first process before the second one needs the same port. The key is
    // passed only as a flag here and is in no file.
    Program backend(kBackend, {"--config", config, "--tmdb-key", "from-the-flag"});
    ASSERT_TRUE(backend.answers(port)) << backend.output().toStdString();
    // An answer that cannot be decoded becomes an empty object, so the checks below fail with
    // readable values instead of reading an empty optional.
    first = unscramble(postScrambled(api + "authenticate", authPayload("norvane_program"))).value_or(QJsonObject());
    EXPECT_EQ(first.value("windows").toObject().value("version").toString(), "9.9.9");
    EXPECT_EQ(first.value("tmdbKey").toString(), "from-the-flag");
    EXPECT_EQ(first.value("urls").toArray().size(), 1);
  }  // killed, not asked to stop
  Program again(kBackend, {"--config", config});
  ASSERT_TRUE(again.answers(port));
  const auto second = unscramble(postScrambled(api + "authenticate", authPayload("norvane_program")));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->value("device_key"), first.value("device_key"));
  EXPECT_EQ(second->value("mac_address"), first.value("mac_address"));
  // The second run got no key flag, so finding one here would mean the flag had been stored with
  // the data.
  EXPECT_FALSE(second->contains("tmdbKey"));
}

TEST_F(ServerProgramsTest, PanelServesTheCatalogueItsOptionsDescribe) {
  const QString dir = freshFolder(QStringLiteral("panel-program"));
  const int port = freePort();
  // Movies come from the file and channels from the flag, so the counts 7 and 3 below show that
  // both sources apply in one run. The shared media folder saves making the clips again.
  const QString config =
      writeConfig(dir, "panel.conf",
                  QStringLiteral("port = %1\ndata = %2\nusername = u\npassword = p\nmovies = 7\nutc-offset = -03:30\n")
                      .arg(port)
                      .arg(mediaFolder()));
  Program panel(kPanel, {"--config", config, "--channels", "3"});
  ASSERT_TRUE(panel.answers(port)) << panel.output().toStdString();
  const QString api = QStringLiteral("http://127.0.0.1:%1/player_api.php?username=u&password=p").arg(port);
  EXPECT_EQ(get(api + "&action=get_vod_streams").json()->toArray().size(), 7);
  EXPECT_EQ(get(api + "&action=get_live_streams").json()->toArray().size(), 3);
  EXPECT_EQ(get(api).jsonObject()->value("server_info").toObject().value("timezone").toString(), "UTC-03:30");
}

TEST_F(ServerProgramsTest, MistakesAreReportedBeforeServing) {
  struct Case {
    QString program;
    QStringList args;
    int exitCode;
    const char* message;
  };
  const QString scratch = freshFolder(QStringLiteral("bad-config"));
  const QString conf = writeConfig(scratch, "x.conf", "just words\n");
  // Should a mistake slip through, the program serves on a spare port from a scratch folder.
  const QStringList panelBase{"--port", QString::number(freePort()), "--data", scratch};
  const QStringList backendBase{"--port", QString::number(freePort()), "--data", scratch};
  const std::vector<Case> cases = {
      {kBackend, {"--help"}, 0, "usage: norvane-backend"},
      {kPanel, {"--help"}, 0, "usage: norvane-panel"},
      {kBackend, backendBase + QStringList{"--prot", "1"}, 2, "unknown option(s): prot"},
      {kBackend, {"--port", "http"}, 2, "--port"},
      {kBackend, backendBase + QStringList{"--starter-playlist", "no bar here"}, 2, "NAME|URL"},
      {kBackend, backendBase + QStringList{"--starter-playlist", "X|ftp://x.test/"}, 2, "http://"},
      {kBackend, QStringList{"--config", conf} + backendBase, 2, "not a \"name = value\" line"},
      {kPanel, panelBase + QStringList{"--username", "u"}, 2, "--password are required"},
      {kPanel, panelBase + QStringList{"--username", "u", "--password", "p", "--utc-offset", "+25:00"}, 2,
       "--utc-offset"},
      {kPanel, panelBase + QStringList{"--username", "u", "--password", "p", "--utc-offset", "-13:00"}, 2,
       "--utc-offset"},
      {kPanel, panelBase + QStringList{"--username", "u", "--password", "p", "--movies", "-4"}, 2, "--movies"},
  };
  for (const Case& c : cases) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(c.program, c.args);
    // False means the program did not start or was still running after 30 seconds, as it would be
    // if it accepted the mistake and served. The ASSERT then ends the whole test, and the QProcess
    // destructor kills the child.
    ASSERT_TRUE(process.waitForFinished(30000)) << c.args.join(' ').toStdString();
    EXPECT_EQ(process.exitCode(), c.exitCode) << c.args.join(' ').toStdString();
    EXPECT_TRUE(process.readAll().contains(c.message)) << c.args.join(' ').toStdString();
  }
}

}  // namespace
