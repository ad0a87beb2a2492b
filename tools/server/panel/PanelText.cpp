/*
 * Formats an epoch second as panel-local text by adding the offset, then reading the sum as UTC.
 */
#include "server/panel/PanelText.h"

#include <QDateTime>

namespace paneltext {

std::string wallClock(std::int64_t epoch, int utcOffsetMinutes) {
  const QDateTime t = QDateTime::fromSecsSinceEpoch(epoch + utcOffsetMinutes * 60LL, Qt::UTC);
  return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

}  // namespace paneltext
