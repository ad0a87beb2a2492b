#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>

// Window operations of our own title bar: minimise, maximise/restore and moving the frameless window.
// Where the system has no window manager to honour "maximised" (a bare X server), the window is made
// to fill the screen's available area instead, and restoring gives back its earlier geometry.
class WindowShell : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
  Q_PROPERTY(bool maximized READ maximized NOTIFY maximizedChanged)

 public:
  explicit WindowShell(QObject* parent = nullptr);

  QQuickWindow* window() const { return m_window; }
  void setWindow(QQuickWindow* window);
  bool maximized() const;

  Q_INVOKABLE void minimize();
  Q_INVOKABLE void toggleMaximized();
  // Starts moving the window with the pointer pressed at `globalPos`; the system move is used when
  // the platform offers it, else dragTo() moves the window by hand.
  Q_INVOKABLE void beginMove(QPointF globalPos);
  Q_INVOKABLE void dragTo(QPointF globalPos);
  Q_INVOKABLE void endMove();
  // Once the window is shown maximised: fills the available area when nothing maximised it.
  Q_INVOKABLE void settleMaximized();

  // Maximises `window`, filling the available screen area when maximising has no visible effect.
  static void maximize(QQuickWindow* window);
  static void restore(QQuickWindow* window);
  static bool isMaximized(const QQuickWindow* window);
  // The fall-back of maximize(): stretches `window` over the available area unless it already fills
  // it, some time after a maximise request.
  static void fillLater(QQuickWindow* window);

 signals:
  void windowChanged();
  void maximizedChanged();

 private:
  QPointer<QQuickWindow> m_window;
  QMetaObject::Connection m_stateConnection;
  QMetaObject::Connection m_watcherConnection;
  bool m_manualMove = false;
  QPointF m_pressGlobal;
  QPoint m_pressWindowPos;
};
