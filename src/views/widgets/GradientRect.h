#pragma once

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QQuickPaintedItem>

// A rounded face filled either with one colour or with a diagonal gradient from the top-left to the
// bottom-right corner (the gold of hovered and selected controls), with an optional border.
// Qt Quick's Rectangle only draws vertical or horizontal gradients.
class GradientRect : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
  Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY appearanceChanged)
  Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY appearanceChanged)
  Q_PROPERTY(bool gradientEnabled READ gradientEnabled WRITE setGradientEnabled NOTIFY appearanceChanged)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
  Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY appearanceChanged)
  Q_PROPERTY(qreal borderWidth READ borderWidth WRITE setBorderWidth NOTIFY appearanceChanged)

 public:
  explicit GradientRect(QQuickItem* parent = nullptr);

  void paint(QPainter* painter) override;

  QColor color() const { return m_color; }
  void setColor(const QColor& value);
  QColor startColor() const { return m_startColor; }
  void setStartColor(const QColor& value);
  QColor endColor() const { return m_endColor; }
  void setEndColor(const QColor& value);
  bool gradientEnabled() const { return m_gradientEnabled; }
  void setGradientEnabled(bool value);
  qreal radius() const { return m_radius; }
  void setRadius(qreal value);
  QColor borderColor() const { return m_borderColor; }
  void setBorderColor(const QColor& value);
  qreal borderWidth() const { return m_borderWidth; }
  void setBorderWidth(qreal value);

 signals:
  void appearanceChanged();

 private:
  template <class T>
  void assign(T& field, const T& value);

  QColor m_color = Qt::transparent;
  QColor m_startColor = QColor(0xEF, 0xBF, 0x07);
  QColor m_endColor = QColor(0xBA, 0x96, 0x0E);
  bool m_gradientEnabled = false;
  qreal m_radius = 0;
  QColor m_borderColor = Qt::transparent;
  qreal m_borderWidth = 0;
};
