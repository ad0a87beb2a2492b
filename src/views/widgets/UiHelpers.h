#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QSizeF>
#include <QString>

// Small display rules the shared controls need, kept in C++ so that the QML only binds.
class UiHelpers : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  // The rating with one decimal; a text that is not a number shows "0.0".
  Q_INVOKABLE static QString formatRating(const QString& rating);

  // UtilRepository's rules, for QML. `width` and `height` are the whole window's.
  Q_INVOKABLE static bool isLargeWindow(qreal width, qreal height);
  Q_INVOKABLE static bool isSvgFile(const QString& path);
};
