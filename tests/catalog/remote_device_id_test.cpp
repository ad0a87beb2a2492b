/*
 * Follows the device identifier from its parts to the whole: command output fed straight to
 * parseGetmacOutput, real programs run through SystemProcess, then getDeviceId on top of a store.
 * That last call takes the stored identifier if there is one, otherwise the address from getmac,
 * otherwise the machine identifier, and stores what it derived. The fixture changes PATH and
 * globals(), which the whole process shares, so its tests cannot run side by side in one process.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TestUtil.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/SystemProcess.h"
#include "platform/kvstore/KvEngine.h"
#include "repositories/StorageRepository.h"
#include "repositories/UtilRepository.h"
#include "shared/config/Globals.h"

namespace {

TEST(RemoteDeviceId, GetmacOutputTable) {
  struct Case {
    const char* name;
    QString output;
    std::optional<QString> expected;
  };
  // The parser sees these lines too. The titles are parted by several spaces like a real row, so
  // the first column has to look like an address to count.
  const QString heading = QStringLiteral(
      "\r\nPhysical Address    Transport Name\r\n"
      "=================== ==========================================================\r\n");
  // Dashes in the address come back as colons. Disconnected rows are passed over whatever their
  // letter case, while an address with no second column stops the scan, so 11-22-33-44-55-66 on
  // the next row is not reached.
  const QList<Case> cases = {
      {"connected adapter",
       heading + QStringLiteral("00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{4F2A7C1E-0B9D-4C55-9E0A-1B2C3D4E5F60}\r\n"),
       QStringLiteral("00:1A:2B:3C:4D:5E")},
      {"disconnected first, then connected",
       heading + QStringLiteral("0A-00-27-00-00-11   Media disconnected\r\n"
                                "00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{4F2A7C1E}\r\n"),
       QStringLiteral("00:1A:2B:3C:4D:5E")},
      {"only disconnected adapters",
       heading + QStringLiteral("0A-00-27-00-00-11   Media disconnected\r\n"
                                "0A-00-27-00-00-12   MEDIA DISCONNECTED\r\n"),
       std::nullopt},
      {"adapter without address", heading + QStringLiteral("N/A                 Hardware not present\r\n"),
       std::nullopt},
      {"address without a second column ends the scan",
       heading + QStringLiteral("00-1A-2B-3C-4D-5E\r\n11-22-33-44-55-66   \\Device\\Tcpip_{X}\r\n"), std::nullopt},
      {"single space is not a column break", QStringLiteral("00-1A-2B-3C-4D-5E \\Device\\Tcpip_{X}\n"), std::nullopt},
      {"indented line, LF only", QStringLiteral("   00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{X}   \n"),
       QStringLiteral("00:1A:2B:3C:4D:5E")},
      {"empty output", QString(), std::nullopt},
      {"headings only", heading, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DeviceInfo::parseGetmacOutput(c.output), c.expected) << c.name;
}

TEST(RemoteSystemProcess, CapturesOutputAndExitCodeWithoutAShell) {
  using namespace std::chrono_literals;
  // The text err goes to standard error and must stay out of standardOutput. Exit code 3 leaves
  // finished true but makes succeeded() false.
  auto ran = testutil::await(SystemProcess::run(
      QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo out; echo err >&2; exit 3")}));
  EXPECT_TRUE(ran.started && ran.finished);
  EXPECT_EQ(ran.exitCode, 3);
  EXPECT_EQ(ran.standardOutput, QByteArray("out\n"));
  EXPECT_FALSE(ran.succeeded());

  // Arguments reach the program as they are: nothing is expanded.
  ran = testutil::await(SystemProcess::run(QStringLiteral("/bin/echo"), {QStringLiteral("$HOME;ls *")}));
  EXPECT_TRUE(ran.succeeded());
  EXPECT_EQ(ran.standardOutput, QByteArray("$HOME;ls *\n"));

  ran = testutil::await(SystemProcess::run(QStringLiteral("no-such-program-here"), {}));
  EXPECT_FALSE(ran.started);
  EXPECT_FALSE(ran.succeeded());

  // A 10 s program under a 200 ms limit: started is true and finished false, which tells a
  // time-out from a program that could not be launched.
  ran = testutil::await(SystemProcess::run(QStringLiteral("/bin/sleep"), {QStringLiteral("10")}, 200ms));
  EXPECT_TRUE(ran.started);
  EXPECT_FALSE(ran.finished);
  EXPECT_FALSE(ran.succeeded());
}

// getDeviceId against a real store, with a stand-in `getmac` put on the search path (there is no
// such command here). The stand-in records each run in a file next to it.
class RemoteDeviceIdFlow : public ::testing::Test {
 protected:
  // Saves the old values before overwriting them, and sets the temporary data folder before
  // initCoreStorage opens the store.
  void SetUp() override {
    ASSERT_TRUE(m_data.isValid() && m_bin.isValid());
    m_savedFolder = globals().dataFolder;
    m_savedPath = qgetenv("PATH");
    m_savedId = globals().deviceId;
    globals().dataFolder = m_data.path();
    globals().deviceId.clear();
    // The stand-in's folder first; the system folders stay for the tools the stand-in uses.
    qputenv("PATH", m_bin.path().toLocal8Bit() + ":/usr/bin:/bin");
    ASSERT_TRUE(testutil::await(m_storage.initCoreStorage()));
  }
  void TearDown() override {
    // Closes the store while its folder still exists: m_data deletes the folder when the fixture
    // is destroyed, after TearDown.
    KvEngine::closeAll();
    globals().dataFolder = m_savedFolder;
    globals().deviceId = m_savedId;
    qputenv("PATH", m_savedPath);
  }

  // Writes a shell script that notes its run, prints output and ends with exitCode. The quoted
  // 'EOF' keeps the shell from altering backslashes or $ in output. A second call replaces the
  // script but leaves the runs file.
  void installGetmac(const QByteArray& output, int exitCode) {
    QFile script(m_bin.filePath(QStringLiteral("getmac")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho run >> \"$(dirname \"$0\")/runs\"\ncat <<'EOF'\n" + output + "\nEOF\nexit " +
                 QByteArray::number(exitCode) + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  bool getmacRan() const { return QFile::exists(m_bin.filePath(QStringLiteral("runs"))); }

  QTemporaryDir m_data{testutil::tempRoot() + QStringLiteral("/device-data-XXXXXX")};
  QTemporaryDir m_bin{testutil::tempRoot() + QStringLiteral("/device-bin-XXXXXX")};
  StorageRepository m_storage;
  // Members are built in the order of declaration, so m_storage has to stay above m_util, which is
  // built from it.
  UtilRepository m_util{m_storage};
  QString m_savedFolder;
  QByteArray m_savedPath;
  QString m_savedId;
};

TEST_F(RemoteDeviceIdFlow, StoredIdentifierIsUsedWithoutRunningTheCommand) {
  // The script offers a different, usable address, so a mix-up of the two sources would show in
  // deviceId.
  installGetmac("00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{X}", 0);
  m_storage.saveCoreData(QStringLiteral("device-id"), QStringLiteral("norvane_AA:BB:CC:DD:EE:FF"));
  EXPECT_TRUE(testutil::await(m_util.getDeviceId()));
  EXPECT_EQ(globals().deviceId, QStringLiteral("norvane_AA:BB:CC:DD:EE:FF"));
  EXPECT_FALSE(getmacRan());
}

TEST_F(RemoteDeviceIdFlow, FirstConnectedAdapterGivesTheIdentifier) {
  installGetmac(
      "\nPhysical Address    Transport Name\n=================== ===========\n"
      "0A-00-27-00-00-11   Media disconnected\n00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{X}",
      0);
  EXPECT_TRUE(testutil::await(m_util.getDeviceId()));
  EXPECT_TRUE(getmacRan());
  EXPECT_EQ(globals().deviceId, QStringLiteral("norvane_00:1A:2B:3C:4D:5E"));
  EXPECT_EQ(m_storage.getCoreData(QStringLiteral("device-id")), QStringLiteral("norvane_00:1A:2B:3C:4D:5E"));

  // Derived once: a later run keeps it even when the adapters change.
  installGetmac("11-22-33-44-55-66   \\Device\\Tcpip_{Y}", 0);
  // The copy in memory is cleared but the stored one is not, so the old identifier has to come
  // from the store.
  globals().deviceId.clear();
  EXPECT_TRUE(testutil::await(m_util.getDeviceId()));
  EXPECT_EQ(globals().deviceId, QStringLiteral("norvane_00:1A:2B:3C:4D:5E"));
}

// No usable adapter, a failing command, or no command at all: the machine identifier, braces removed.
TEST_F(RemoteDeviceIdFlow, FallsBackToTheMachineIdentifier) {
  const QString machine = DeviceInfo::machineIdentifier();
  EXPECT_FALSE(machine.contains(QLatin1Char('{')) || machine.contains(QLatin1Char('}')));
  struct Case {
    const char* name;
    // Output and exit code of the script; nullopt means that no getmac is installed.
    std::optional<std::pair<QByteArray, int>> getmac;
  };
  // The second case prints a usable address, so its exit code 1 alone has to cause the fallback.
  for (const Case& c :
       {Case{"only disconnected", std::pair<QByteArray, int>{"0A-00-27-00-00-11   Media disconnected", 0}},
        Case{"non-zero exit code", std::pair<QByteArray, int>{"00-1A-2B-3C-4D-5E   \\Device\\X", 1}},
        Case{"command missing", std::nullopt}}) {
    QFile::remove(m_bin.filePath(QStringLiteral("getmac")));
    if (c.getmac) installGetmac(c.getmac->first, c.getmac->second);
    // An empty stored value counts as none. Without this reset the second case would find the
    // identifier saved by the first and pass without trying getmac.
    m_storage.saveCoreData(QStringLiteral("device-id"), QString());
    globals().deviceId.clear();
    const bool ok = testutil::await(m_util.getDeviceId());
    if (machine.isEmpty()) {
      // A machine without an identifier gets none rather than one shared with every such machine.
      EXPECT_FALSE(ok) << c.name;
      EXPECT_TRUE(globals().deviceId.isEmpty()) << c.name;
      continue;
    }
    EXPECT_TRUE(ok) << c.name;
    EXPECT_EQ(globals().deviceId, QStringLiteral("norvane_") + machine) << c.name;
    EXPECT_EQ(m_storage.getCoreData(QStringLiteral("device-id")), globals().deviceId) << c.name;
  }
}

}  // namespace
