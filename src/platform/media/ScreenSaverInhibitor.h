#pragma once

#include <QObject>
#include <QString>

// Keeps the screen awake while video plays. mpv's own screensaver handling only acts on windows
// mpv makes itself; our video is drawn by the render API into a Qt window, so the platform is asked
// directly: the freedesktop ScreenSaver service over D-Bus on Linux (when the build has Qt DBus),
// SetThreadExecutionState on Windows. Where neither is available the request fails and says so.
class ScreenSaverInhibitor : public QObject {
  Q_OBJECT

 public:
  // `busAddress` names the D-Bus bus to ask on Linux; empty means the session bus.
  explicit ScreenSaverInhibitor(QObject* parent = nullptr, const QString& busAddress = {});
  ~ScreenSaverInhibitor() override;

  // Asks for (true) or gives up (false) the inhibition. The answer may come later: inhibited()
  // turns true only once the platform has granted it; failed() reports a refusal.
  void setInhibited(bool wanted);
  bool wanted() const { return m_wanted; }
  bool inhibited() const { return m_inhibited; }
  // Why the last request could not be granted; empty when it was.
  QString failure() const { return m_failure; }

 signals:
  void inhibitedChanged(bool inhibited);
  void failed(const QString& reason);

 private:
  void grant();
  void release();
  void setGranted(bool granted);
  void fail(const QString& reason);

  bool m_wanted = false;
  bool m_inhibited = false;
  bool m_requestPending = false;
  quint32 m_cookie = 0;
  QString m_failure;
  QString m_busAddress;
  QString m_connectionName;
};
