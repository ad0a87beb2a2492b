/*
 * Maximises, restores, moves and reshapes a window, and stretches it by hand where a maximise
 * request has no effect. The fill flag and the geometry to return to are dynamic properties of the
 * window, so the static functions and each bound shell work on the same state. maximize() records
 * the geometry and schedules a check; if the window is still too small by then, the check
 * stretches it and sets the flag, which isMaximized() and restore() read. For a move by hand,
 * beginMove() must come before dragTo().
 */
#include "views/shell/WindowShell.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "repositories/UtilRepository.h"

namespace {

// Dynamic properties kept on the window itself, so every shell bound to it sees the same state.
constexpr const char* kFilled = "_norvaneFilled";
constexpr const char* kNormalGeometry = "_norvaneNormalGeometry";

// Two pixels may be missing in each direction: on an area of 1920 by 1040, a window of 1918 by
// 1038 counts as filling it. Without a screen the answer is true, so fillLater() leaves the window
// alone.
bool fillsArea(const QQuickWindow* window) {
  const QScreen* screen = window->screen();
  if (!screen) return true;
  const QRect area = screen->availableGeometry();
  return window->width() >= area.width() - 2 && window->height() >= area.height() - 2;
}

// Reaches direct children only, the watcher among them; shells parented elsewhere hear of the
// change through their connection to that watcher.
void notifyShells(QQuickWindow* window) {
  for (WindowShell* shell : window->findChildren<WindowShell*>(QString(), Qt::FindDirectChildrenOnly))
    emit shell->maximizedChanged();
}

}  // namespace

WindowShell::WindowShell(QObject* parent) : QObject(parent) {}

void WindowShell::setWindow(QQuickWindow* window) {
  if (m_window == window) return;
  // Without dropping both connections, this shell would go on reporting changes of the window it
  // was bound to before.
  QObject::disconnect(m_stateConnection);
  QObject::disconnect(m_watcherConnection);
  m_window = window;
  if (m_window) {
    m_stateConnection = connect(m_window, &QWindow::windowStateChanged, this, &WindowShell::maximizedChanged);
    // One watcher parented to the window lets maximize() and restore() notify every bound shell.
    const QString watcherName = QStringLiteral("_norvaneWindowWatcher");
    auto* watcher = m_window->findChild<WindowShell*>(watcherName, Qt::FindDirectChildrenOnly);
    if (!watcher) {
      watcher = new WindowShell(m_window);
      watcher->setObjectName(watcherName);
    }
    m_watcherConnection = connect(watcher, &WindowShell::maximizedChanged, this, &WindowShell::maximizedChanged);
  }
  emit windowChanged();
  emit maximizedChanged();
}

bool WindowShell::maximized() const {
  return m_window && isMaximized(m_window);
}

bool WindowShell::isMaximized(const QQuickWindow* window) {
  if (!window) return false;
  if (window->property(kFilled).toBool()) return true;
  // The state flag alone is not enough, as it can be set while the window has kept its old size.
  return window->windowStates().testFlag(Qt::WindowMaximized) && fillsArea(window);
}

void WindowShell::maximize(QQuickWindow* window) {
  if (!window) return;
  // Recorded only while not maximised; a second call would otherwise overwrite the geometry to
  // return to with the filled one.
  if (!isMaximized(window)) window->setProperty(kNormalGeometry, window->geometry());
  window->showMaximized();
  fillLater(window);
}

void WindowShell::fillLater(QQuickWindow* window) {
  // A window manager maximises asynchronously; when nothing has happened after a moment there is
  // none, and the window is stretched over the available area by hand.
  QPointer<QQuickWindow> guard(window);
  QTimer::singleShot(300, window, [guard] {
    if (!guard || fillsArea(guard)) return;
    if (QScreen* screen = guard->screen()) {
      // settleMaximized() gets here without maximize(), so the geometry may not have been recorded
      // yet.
      if (!guard->property(kNormalGeometry).isValid()) guard->setProperty(kNormalGeometry, guard->geometry());
      // Set before the shells are notified, so that they read maximized() as true.
      guard->setProperty(kFilled, true);
      guard->setGeometry(screen->availableGeometry());
      notifyShells(guard);
    }
  });
}

void WindowShell::restore(QQuickWindow* window) {
  if (!window) return;
  // Read before the flag is cleared, because the choice of geometry below depends on it.
  const bool filled = window->property(kFilled).toBool();
  window->setProperty(kFilled, false);
  window->showNormal();
  const QRect normal = window->property(kNormalGeometry).toRect();
  if (filled || !normal.isEmpty()) {
    QRect target = normal;
    // A filled window without a usable recorded geometry goes to the origin at its minimum size.
    if (target.isEmpty()) target = QRect(QPoint(0, 0), window->minimumSize());
    window->setGeometry(target);
  }
  notifyShells(window);
}

void WindowShell::minimize() {
  if (m_window) m_window->showMinimized();
}

void WindowShell::toggleMaximized() {
  if (!m_window) return;
  if (isMaximized(m_window))
    restore(m_window);
  else
    maximize(m_window);
  emit maximizedChanged();
}

void WindowShell::beginMove(QPointF globalPos) {
  m_manualMove = false;
  if (!m_window) return;
  // Once the system has taken over the move, m_manualMove stays false and dragTo() does nothing.
  if (m_window->startSystemMove()) return;
  // No system move (no window manager): follow the pointer ourselves. A window stretched over the
  // screen stays where it is.
  if (isMaximized(m_window)) return;
  m_manualMove = true;
  m_pressGlobal = globalPos;
  m_pressWindowPos = m_window->position();
}

void WindowShell::dragTo(QPointF globalPos) {
  if (!m_manualMove || !m_window) return;
  // Measured from the press point, not from the previous event, so rounding does not add up.
  // Pressed at (500, 20) with the window at (100, 100), a pointer at (530, 25) puts the window at
  // (130, 105).
  const QPointF delta = globalPos - m_pressGlobal;
  m_window->setPosition(m_pressWindowPos + delta.toPoint());
}

void WindowShell::endMove() {
  m_manualMove = false;
}

void WindowShell::settleMaximized() {
  if (m_window && m_window->windowStates().testFlag(Qt::WindowMaximized)) fillLater(m_window);
}

namespace windowshape {

QPoint cornerPosition(int corner, QSize size, const QRect& available) {
  const int left = available.left();
  const int top = available.top();
  // Left plus width is used because QRect::right() is one less. For an area of 1920 by 1040 at the
  // origin and a size of 350 by 220, right is 1570 and bottom is 820, so corner 3 gives (0, 820).
  const int right = available.left() + available.width() - size.width();
  const int bottom = available.top() + available.height() - size.height();
  switch (corner) {
    case 1:
      return {right, top};
    case 2:
      return {left, top};
    case 3:
      return {left, bottom};
    default:
      return {right, bottom};
  }
}

}  // namespace windowshape

namespace {

QRect availableArea(const QQuickWindow* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

// An area of 1920 by 1040 at the origin has its centre at (959, 519), so a size of 1300 by 800
// lands at (309, 119).
QPoint centredAt(const QRect& area, QSize size) {
  return area.center() - QPoint(size.width() / 2, size.height() / 2);
}

}  // namespace

bool WindowShell::isFullScreen(const QQuickWindow* window) {
  return window && window->visibility() == QWindow::FullScreen;
}

void WindowShell::toggleFullScreen(QQuickWindow* window) {
  if (!window) return;
  if (isFullScreen(window)) {
    window->showNormal();
    maximize(window);
  } else {
    window->showFullScreen();
  }
}

void WindowShell::showAsPicture(QQuickWindow* window, int corner) {
  if (!window) return;
  const QRect available = availableArea(window);
  if (window->visibility() == QWindow::FullScreen || window->visibility() == QWindow::Maximized) window->showNormal();
  // Lowered before the resize, since showAsMainWindow() leaves a minimum far above the picture's
  // size.
  window->setMinimumSize(windowshape::kPictureMinimum);
  window->resize(windowshape::kPictureSize);
  window->setPosition(windowshape::cornerPosition(corner, windowshape::kPictureSize, available));
  window->setMaximumSize(windowshape::kPictureMaximum);
  window->setFlag(Qt::WindowStaysOnTopHint, true);
  window->show();
}

void WindowShell::showAsMainWindow(QQuickWindow* window) {
  if (!window) return;
  const QRect available = availableArea(window);
  window->setFlag(Qt::WindowStaysOnTopHint, false);
  window->setMinimumSize(windowshape::kWindowSize);
  window->resize(windowshape::kWindowSize);
  window->setPosition(centredAt(available, windowshape::kWindowSize));
  // expandedTo() keeps the maximum from falling below the minimum: a display of 1280 by 720 still
  // gives 1300 by 800.
  window->setMaximumSize(UtilRepository::getDisplaySize().expandedTo(windowshape::kWindowSize));
  window->show();
  maximize(window);
}

void WindowShell::centreAtDefaultSize(QQuickWindow* window) {
  if (!window) return;
  window->resize(windowshape::kWindowSize);
  if (QScreen* screen = window->screen())
    window->setPosition(centredAt(screen->availableGeometry(), windowshape::kWindowSize));
}
