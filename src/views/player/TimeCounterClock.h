#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class MyApp;

// The player clock's text: the local time in the user's 12- or 24-hour format, taken again every
// ten seconds, so a new minute shows at most ten seconds late. The refresh ends with the object.
class TimeCounterClock : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The application root whose settings give the time format (24-hour without one).
  Q_PROPERTY(MyApp* app READ app WRITE setApp NOTIFY appChanged)
  Q_PROPERTY(QString text READ text NOTIFY textChanged)

 public:
  static constexpr int kRefreshMs = 10000;

  explicit TimeCounterClock(QObject* parent = nullptr);

  MyApp* app() const { return m_app; }
  void setApp(MyApp* app);
  QString text() const { return m_text; }
  bool refreshing() const { return m_timer.isActive(); }
  int refreshInterval() const { return m_timer.interval(); }
  // Tests give the time; the program reads the system clock.
  void setNow(std::function<QDateTime()> now);
  void refresh();

 signals:
  void appChanged();
  void textChanged();

 private:
  QPointer<MyApp> m_app;
  QTimer m_timer;
  QString m_text;
  std::function<QDateTime()> m_now;
};
