/*
 * Tests that ScreenSaverInhibitor asks a desktop screensaver over D-Bus to hold off and gives the
 * hold back afterwards. Where QtDBus is available outside Windows, each test starts its own bus
 * daemon and hands its address to the inhibitor. A fake service in the test process records the
 * requests and the cookies returned to it. Calls and answers pass through the event loop, so the
 * tests wait before they look at the fake. Other builds run one test against whatever the platform
 * offers.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "platform/media/ScreenSaverInhibitor.h"
#include "support/TestUtil.h"

#if defined(NV_HAVE_QTDBUS) && !defined(Q_OS_WIN)

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>

using namespace std::chrono_literals;
using testutil::waitUntil;

namespace {

// Stands in for the desktop's screensaver: records what it is asked.
class FakeScreenSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  QStringList inhibits;
  QList<uint> released;
  // Raised before it is handed out, so the first request gets cookie 41 and the second 42, the
  // numbers the tests expect.
  uint lastCookie = 40;

 public slots:
  uint Inhibit(const QString& application, const QString& reason) {
    inhibits.append(application + QLatin1Char('|') + reason);
    return ++lastCookie;
  }
  void UnInhibit(uint cookie) { released.append(cookie); }
};

// A private D-Bus daemon for the test, so nothing of the machine's own session is touched.
class PrivateBus {
 public:
  // A constructor cannot report failure to the test, so each early return leaves m_address empty
  // and SetUp() checks for that.
  PrivateBus() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty()) return;
    // Without forking, the daemon stays the child that the destructor kills; the printed address
    // arrives on its standard output.
    m_daemon.start(daemon,
                   {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(5000)) return;
    // Waits for a whole line, so that a partly written address is never taken.
    if (!testutil::waitUntil([&] { return m_daemon.canReadLine(); }, 5s)) return;
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
  }
  ~PrivateBus() {
    m_daemon.kill();
    m_daemon.waitForFinished(3000);
  }
  QString address() const { return m_address; }

 private:
  QProcess m_daemon;
  QString m_address;
};

class ScreenSaverInhibitorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_bus = std::make_unique<PrivateBus>();
    ASSERT_FALSE(m_bus->address().isEmpty()) << "dbus-daemon (package dbus-daemon) is needed for these tests";
  }
  // Offers the fake screensaver on the private bus.
  void offerService() {
    // Qt keeps the connection under its name, so it outlives this local handle until TearDown()
    // closes it by the same name.
    QDBusConnection service = QDBusConnection::connectToBus(m_bus->address(), QStringLiteral("fake-screensaver"));
    ASSERT_TRUE(service.isConnected());
    // The object goes up before the service name, so whoever sees the name can already call it.
    ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &m_fake,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
  }
  // Runs before the members are destroyed, so the connection closes while the daemon is still up.
  void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("fake-screensaver")); }

  std::unique_ptr<PrivateBus> m_bus;
  FakeScreenSaver m_fake;
};

}  // namespace

TEST_F(ScreenSaverInhibitorTest, AsksTheScreenSaverAndGivesTheCookieBack) {
  offerService();
  auto inhibitor = std::make_unique<ScreenSaverInhibitor>(nullptr, m_bus->address());
  QSignalSpy changes(inhibitor.get(), &ScreenSaverInhibitor::inhibitedChanged);

  inhibitor->setInhibited(true);
  EXPECT_TRUE(inhibitor->wanted());
  ASSERT_TRUE(waitUntil([&] { return inhibitor->inhibited(); }, 5s)) << inhibitor->failure().toStdString();
  ASSERT_EQ(m_fake.inhibits.size(), 1);
  EXPECT_EQ(m_fake.inhibits.first(), QCoreApplication::applicationName() + QStringLiteral("|Playing video"));
  EXPECT_TRUE(inhibitor->failure().isEmpty());

  inhibitor->setInhibited(false);
  // Reads false at once, without waiting for the bus; the cookie reaches the fake later, hence the
  // wait below.
  EXPECT_FALSE(inhibitor->inhibited());
  ASSERT_TRUE(waitUntil([&] { return m_fake.released.size() == 1; }, 5s));
  EXPECT_EQ(m_fake.released.first(), 41u);
  // One change for the grant and one for the release.
  EXPECT_EQ(changes.count(), 2);

  // Asking again gets a new cookie; going away gives it back.
  inhibitor->setInhibited(true);
  ASSERT_TRUE(waitUntil([&] { return inhibitor->inhibited(); }, 5s));
  inhibitor.reset();
  ASSERT_TRUE(waitUntil([&] { return m_fake.released.size() == 2; }, 5s));
  EXPECT_EQ(m_fake.released.last(), 42u);
  EXPECT_EQ(m_fake.inhibits.size(), 2);
}

// The fake still grants cookie 41 to a request nobody wants any more. The inhibitor must return
// that cookie, and since it never counted as inhibited, no change is signalled.
TEST_F(ScreenSaverInhibitorTest, WithdrawnBeforeTheAnswerItIsReleased) {
  offerService();
  ScreenSaverInhibitor inhibitor(nullptr, m_bus->address());
  QSignalSpy changes(&inhibitor, &ScreenSaverInhibitor::inhibitedChanged);
  inhibitor.setInhibited(true);
  inhibitor.setInhibited(false);  // the video stopped while the request was on its way
  ASSERT_TRUE(waitUntil([&] { return m_fake.released.size() == 1; }, 5s));
  EXPECT_EQ(m_fake.inhibits.size(), 1);
  EXPECT_EQ(m_fake.released.first(), 41u);
  EXPECT_FALSE(inhibitor.inhibited());
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(ScreenSaverInhibitorTest, SaysSoWhenItCannot) {
  // Two different failures: a working bus without the service, and a socket path that cannot be
  // connected to.
  const QString addresses[] = {m_bus->address(),  // a bus where no screensaver listens
                               QStringLiteral("unix:path=/nonexistent/norvane-bus")};
  for (const QString& address : addresses) {
    SCOPED_TRACE(address.toStdString());
    ScreenSaverInhibitor inhibitor(nullptr, address);
    QSignalSpy failed(&inhibitor, &ScreenSaverInhibitor::failed);
    inhibitor.setInhibited(true);
    ASSERT_TRUE(waitUntil([&] { return failed.count() == 1; }, 5s));
    EXPECT_FALSE(inhibitor.inhibited());
    EXPECT_FALSE(inhibitor.failure().isEmpty());
    EXPECT_EQ(failed.first().first().toString(), inhibitor.failure());
  }
}

#include "ScreenSaverInhibitorTest.moc"

#else

TEST(ScreenSaverInhibitor, ReportsWhetherTheRequestWasGranted) {
  ScreenSaverInhibitor inhibitor;
  QSignalSpy failed(&inhibitor, &ScreenSaverInhibitor::failed);
  inhibitor.setInhibited(true);
  // The result can be ignored: after a timeout both sides of the check below are false, so it
  // fails there.
  testutil::waitUntil([&] { return inhibitor.inhibited() || failed.count() > 0; });
  // Granted, or refused with a reason: never both, never silently neither.
  EXPECT_NE(inhibitor.inhibited(), failed.count() > 0);
}

#endif
