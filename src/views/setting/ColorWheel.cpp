/*
 * Paints the wheel from a cached image and answers colour lookups with the same colorAt that
 * filled it, so a picked colour follows the drawn one.
 */
#include "views/setting/ColorWheel.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

ColorWheel::ColorWheel(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
}

QColor ColorWheel::colorAt(QPointF point, QSizeF size) {
  const qreal radius = std::min(size.width(), size.height()) / 2;
  if (radius <= 0) return {};
  const qreal dx = point.x() - size.width() / 2;
  // Item coordinates grow downwards, so y is flipped: a point straight above the centre gives 90
  // degrees, not 270.
  const qreal dy = size.height() / 2 - point.y();
  const qreal distance = std::hypot(dx, dy);
  if (distance > radius) return {};
  qreal degrees = qRadiansToDegrees(std::atan2(dy, dx));
  if (degrees < 0) degrees += 360;
  return QColor::fromHsvF(std::fmod(degrees, 360.0) / 360.0, std::min<qreal>(distance / radius, 1.0), 1.0);
}

void ColorWheel::paint(QPainter* painter) {
  const QSize pixels = size().toSize();
  if (pixels.isEmpty()) return;
  // The pixel loop runs only when the rounded size changes; other repaints reuse the picture.
  if (m_picture.size() != pixels) {
    m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_picture.fill(Qt::transparent);
    for (int y = 0; y < pixels.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(m_picture.scanLine(y));
      for (int x = 0; x < pixels.width(); ++x) {
        // The half-pixel offset samples each pixel at its centre.
        const QColor color = colorAt(QPointF(x + 0.5, y + 0.5), size());
        if (color.isValid()) line[x] = color.rgba();
      }
    }
  }
  painter->drawImage(QPointF(0, 0), m_picture);
}
