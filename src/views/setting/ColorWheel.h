#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>

// A colour wheel: the hue runs around the centre, the saturation grows from white at the centre to
// the full colour at the rim (full brightness throughout). The subtitle panel's colour picker.
class ColorWheel : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit ColorWheel(QQuickItem* parent = nullptr);

  // The colour under `point` of a wheel drawn in `size`; invalid outside the disc. Angles are
  // measured counter-clockwise from the right, as on a drawn wheel (0 red, 120 green, 240 blue).
  static QColor colorAt(QPointF point, QSizeF size);

  Q_INVOKABLE QColor colorAt(qreal x, qreal y) const { return colorAt(QPointF(x, y), size()); }

  void paint(QPainter* painter) override;

 private:
  QImage m_picture;
};
