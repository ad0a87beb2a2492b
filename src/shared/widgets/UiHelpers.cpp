/*
 * Small stateless helpers for the views: a rating's text, a size test and a file name test.
 */
#include "shared/widgets/UiHelpers.h"

#include <cmath>

QString UiHelpers::formatRating(const QString& rating) {
  bool ok = false;
  const double value = rating.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return QStringLiteral("0.0");
  return QString::number(value, 'f', 1);
}

bool UiHelpers::isFullScreen(qreal width, qreal height) {
  // Both bounds are exclusive: 1400 by 900 does not count.
  return width > 1400 && height > 800;
}

bool UiHelpers::isSvgFile(const QString& path) {
  return path.toLower().endsWith(QStringLiteral(".svg"));
}
