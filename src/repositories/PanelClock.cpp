/*
 * Converts between a panel's fixed-width wall-clock text and epoch seconds by calendar arithmetic
 * in UTC, so the device's time zone never enters. Reading is strict: shape first, then digits,
 * then ranges, and the first mismatch gives nothing.
 */
#include "repositories/PanelClock.h"

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

namespace panelclock {

namespace {

// The value of the `count` ASCII digits at `at`, or -1.
int digits(QStringView text, qsizetype at, int count) {
  // The text must reach at least to at + count; wallClockSeconds ensures this with its length
  // test.
  int value = 0;
  for (int i = 0; i < count; ++i) {
    const char16_t c = text[at + i].unicode();
    if (c < u'0' || c > u'9') return -1;
    value = value * 10 + int(c - u'0');
  }
  return value;
}

}  // namespace

std::optional<qint64> wallClockSeconds(QStringView text) {
  // yyyy-MM-dd HH:mm:ss
  // 0123456789012345678
  if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':' ||
      text[16] != u':')
    return std::nullopt;
  const int year = digits(text, 0, 4);
  const int month = digits(text, 5, 2);
  const int day = digits(text, 8, 2);
  const int hour = digits(text, 11, 2);
  const int minute = digits(text, 14, 2);
  const int second = digits(text, 17, 2);
  if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
  if (!QDate::isValid(year, month, day) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  constexpr qint64 kUnixEpochJulianDay = 2440588;
  // The day count is 64-bit, which keeps the sum below in 64 bits: 1970-01-02 00:01:00 is day 1,
  // so 86400 + 60 = 86460.
  const qint64 days = QDate(year, month, day).toJulianDay() - kUnixEpochJulianDay;
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

QString wallClockText(qint64 seconds, const QString& pattern) {
  return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).toString(pattern);
}

}  // namespace panelclock
