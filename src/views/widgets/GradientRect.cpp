/*
 * Paints a rounded box with an optional border from a handful of properties. Every setter goes
 * through assign, which emits the one shared signal on a real change; the constructor ties that
 * signal to update(), so paint runs later with all the new values together.
 */
#include "views/widgets/GradientRect.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

GradientRect::GradientRect(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &GradientRect::appearanceChanged, this, [this] { update(); });
}

template <class T>
void GradientRect::assign(T& field, const T& value) {
  // Equal values stop here, so a binding that writes the same value again causes no repaint.
  if (field == value) return;
  field = value;
  emit appearanceChanged();
}

void GradientRect::setColor(const QColor& value) {
  assign(m_color, value);
}
void GradientRect::setStartColor(const QColor& value) {
  assign(m_startColor, value);
}
void GradientRect::setEndColor(const QColor& value) {
  assign(m_endColor, value);
}
void GradientRect::setGradientEnabled(bool value) {
  assign(m_gradientEnabled, value);
}
void GradientRect::setRadius(qreal value) {
  assign(m_radius, value);
}
void GradientRect::setBorderColor(const QColor& value) {
  assign(m_borderColor, value);
}
void GradientRect::setBorderWidth(qreal value) {
  assign(m_borderWidth, value);
}

void GradientRect::paint(QPainter* painter) {
  // A stroke is centred on its path, so the path moves in by half the border to keep the stroke
  // inside the item. With a border of 4 on a 100 by 40 item the inset is 2, the box is 96 by 36,
  // and the stroke covers the outer 4 units.
  const qreal inset = m_borderWidth > 0 && m_borderColor.alpha() > 0 ? m_borderWidth / 2 : 0;
  const QRectF box = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
  if (box.isEmpty()) return;
  painter->setRenderHint(QPainter::Antialiasing, true);
  QPainterPath path;
  // Capped at half the shorter side: a radius of 50 on that 96 by 36 box becomes 18, which gives a
  // pill shape.
  const qreal r = std::min({m_radius, box.width() / 2, box.height() / 2});
  path.addRoundedRect(box, r, r);
  if (m_gradientEnabled) {
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, m_startColor);
    gradient.setColorAt(1, m_endColor);
    painter->fillPath(path, gradient);
  } else if (m_color.alpha() > 0) {
    painter->fillPath(path, m_color);
  }
  if (inset > 0) {
    QPen pen(m_borderColor, m_borderWidth);
    painter->strokePath(path, pen);
  }
}
