/*
 * Stateless helpers for QML: one formats ratings, the others forward to UtilRepository.
 */
#include "views/widgets/UiHelpers.h"

#include <cmath>

#include "repositories/UtilRepository.h"

QString UiHelpers::formatRating(const QString& rating) {
  bool ok = false;
  const double value = rating.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return QStringLiteral("0.0");
  return QString::number(value, 'f', 1);
}

bool UiHelpers::isLargeWindow(qreal width, qreal height) {
  return UtilRepository::isLargeWindow(QSizeF(width, height));
}

bool UiHelpers::isSvgFile(const QString& path) {
  return UtilRepository::isSvgFile(path);
}
