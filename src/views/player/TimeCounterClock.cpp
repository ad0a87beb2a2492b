/*
 * Reads the time on a repeating timer and publishes it as text, signalling just when the text
 * differs from the last one. The constructor, setNow() and setApp() refresh at once instead of
 * waiting for the next tick.
 */
#include "views/player/TimeCounterClock.h"

#include "repositories/UtilRepository.h"
#include "views/shell/MyApp.h"

TimeCounterClock::TimeCounterClock(QObject* parent)
    : QObject(parent), m_now([] { return QDateTime::currentDateTime(); }) {
  m_timer.setInterval(kRefreshMs);
  connect(&m_timer, &QTimer::timeout, this, &TimeCounterClock::refresh);
  m_timer.start();
  refresh();
}

void TimeCounterClock::setNow(std::function<QDateTime()> now) {
  m_now = std::move(now);
  // Calls the new source right away, so an empty function would throw here.
  refresh();
}

void TimeCounterClock::setApp(MyApp* app) {
  if (m_app == app) return;
  m_app = app;
  emit appChanged();
  refresh();
}

void TimeCounterClock::refresh() {
  const QDateTime now = m_now();
  UtilRepository* util = servicesOf(m_app).util;
  // Without the service the text falls back to 24-hour time, such as 21:05.
  const QString text = util ? util->formatTime(now, false) : now.toString(QStringLiteral("HH:mm"));
  if (text == m_text) return;
  m_text = text;
  emit textChanged();
}
