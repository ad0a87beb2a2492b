#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickWindow>
#include <QRect>
#include <QSize>

// The shapes the program gives its one window: the normal window and the picture-in-picture window
// in a corner of the screen.
namespace windowshape {

inline constexpr QSize kPictureSize{350, 220};
inline constexpr QSize kPictureMinimum{200, 150};
inline constexpr QSize kPictureMaximum{1200, 800};
inline constexpr QSize kWindowSize{1300, 800};

// Top-left corner of a window of `size` placed at picture-in-picture `corner` (0 bottom right and
// any unknown code, 1 top right, 2 top left, 3 bottom left) of the screen's `available` area.
QPoint cornerPosition(int corner, QSize size, const QRect& available);

}  // namespace windowshape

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

  // Full screen (no frame, over the task bar) and back to the maximised window.
  static bool isFullScreen(const QQuickWindow* window);
  static void toggleFullScreen(QQuickWindow* window);
  // The small always-on-top window at picture-in-picture `corner` of the screen, and back to the
  // normal window (centred at its default size, then maximised).
  static void showAsPicture(QQuickWindow* window, int corner);
  static void showAsMainWindow(QQuickWindow* window);
  // The window at its default size, centred on its screen (leaving a stretched picture).
  static void centreAtDefaultSize(QQuickWindow* window);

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
