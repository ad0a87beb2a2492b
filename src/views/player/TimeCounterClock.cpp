#include "views/player/TimeCounterClock.h"

#include "repositories/UtilRepository.h"
#include "shared/config/ServiceRegistry.h"

TimeCounterClock::TimeCounterClock(QObject* parent)
    : QObject(parent), m_now([] { return QDateTime::currentDateTime(); }) {
  m_timer.setInterval(kRefreshMs);
  connect(&m_timer, &QTimer::timeout, this, &TimeCounterClock::refresh);
  m_timer.start();
  refresh();
}

void TimeCounterClock::setNow(std::function<QDateTime()> now) {
  m_now = std::move(now);
  refresh();
}

void TimeCounterClock::refresh() {
  auto& registry = ServiceRegistry::instance();
  const QDateTime now = m_now();
  const QString text = registry.isRegistered<UtilRepository>() ? registry.get<UtilRepository>().formatTime(now, false)
                                                               : now.toString(QStringLiteral("HH:mm"));
  if (text == m_text) return;
  m_text = text;
  emit textChanged();
}
