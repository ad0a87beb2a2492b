/*
 * Turns a wanted or not-wanted switch into platform requests to keep the display on.
 * setInhibited() records the wish and calls grant() or release(), for which the build picks one of
 * three pairs; their outcomes pass through setGranted() and fail(), which keep the state and emit
 * the signals. With D-Bus the answer arrives later through the event loop, so the wish, the
 * pending request and the cookie are tracked separately.
 */
#include "platform/media/ScreenSaverInhibitor.h"

#include <QCoreApplication>
#include <QPointer>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(NV_HAVE_QTDBUS)
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QUuid>
#endif

namespace {

#if !defined(Q_OS_WIN) && defined(NV_HAVE_QTDBUS)
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
#endif

}  // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QObject* parent, const QString& busAddress)
    : QObject(parent), m_busAddress(busAddress) {}

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
  m_wanted = false;
  release();
}

void ScreenSaverInhibitor::setInhibited(bool wanted) {
  // A refused request leaves m_wanted true, so repeating true does nothing; the wish has to drop
  // to false before another attempt.
  if (wanted == m_wanted) return;
  m_wanted = wanted;
  if (wanted) {
    grant();
  } else {
    release();
  }
}

void ScreenSaverInhibitor::setGranted(bool granted) {
  if (granted) m_failure.clear();
  if (granted == m_inhibited) return;
  m_inhibited = granted;
  emit inhibitedChanged(m_inhibited);
}

void ScreenSaverInhibitor::fail(const QString& reason) {
  // Stored before a signal goes out, so slots can read failure(); failed() is emitted even when
  // nothing had been granted and setGranted() returns early.
  m_failure = reason;
  setGranted(false);
  emit failed(reason);
}

#if defined(Q_OS_WIN)

void ScreenSaverInhibitor::grant() {
  // Per thread: the GUI thread asks, and the request lasts until it is withdrawn below.
  if (SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED | ES_SYSTEM_REQUIRED) == 0) {
    fail(QStringLiteral("SetThreadExecutionState refused the request"));
    return;
  }
  setGranted(true);
}

void ScreenSaverInhibitor::release() {
  // Withdraws only what was granted, so m_inhibited has to be read before setGranted() clears it.
  if (m_inhibited) SetThreadExecutionState(ES_CONTINUOUS);
  setGranted(false);
}

#elif defined(NV_HAVE_QTDBUS)

namespace {

QDBusConnection busFor(const QString& address, QString& connectionName) {
  if (address.isEmpty()) return QDBusConnection::sessionBus();
  // The name is kept in the caller's member, so release() reaches the same connection that grant()
  // opened.
  if (connectionName.isEmpty()) connectionName = QStringLiteral("screensaver-") + QUuid::createUuid().toString();
  return QDBusConnection::connectToBus(address, connectionName);
}

}  // namespace

void ScreenSaverInhibitor::grant() {
  if (m_cookie != 0) {
    setGranted(true);
    return;
  }
  // Going true, false, true before the answer comes sends one Inhibit: the second grant() stops
  // here, and the reply then finds m_wanted true.
  if (m_requestPending) return;
  QDBusConnection bus = busFor(m_busAddress, m_connectionName);
  if (!bus.isConnected()) {
    fail(QStringLiteral("no D-Bus session bus to reach the screensaver"));
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
  call << QCoreApplication::applicationName() << QStringLiteral("Playing video");
  m_requestPending = true;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
    finished->deleteLater();
    m_requestPending = false;
    QDBusPendingReply<quint32> reply = *finished;
    if (reply.isError()) {
      fail(reply.error().message());
      return;
    }
    m_cookie = reply.value();
    // The video may have stopped while the request was on its way.
    if (m_wanted) {
      setGranted(true);
    } else {
      // Gives the fresh cookie straight back; the earlier release() found it still 0 and had
      // nothing to send.
      release();
    }
  });
}

void ScreenSaverInhibitor::release() {
  if (m_cookie != 0) {
    QDBusConnection bus = busFor(m_busAddress, m_connectionName);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    call << m_cookie;
    bus.send(call);
    m_cookie = 0;
  }
  setGranted(false);
}

#else

void ScreenSaverInhibitor::grant() {
  // Refuses at once, so failed() is emitted before setInhibited() returns.
  fail(QStringLiteral("keeping the screen awake is not supported on this platform"));
}

void ScreenSaverInhibitor::release() {
  setGranted(false);
}

#endif
