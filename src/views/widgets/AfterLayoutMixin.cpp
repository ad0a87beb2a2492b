/*
 * Waits for a window, listens for its next swapped frame and emits the signal once. Completion and
 * later scene changes both lead to watch(), which replaces the earlier connection.
 */
#include "views/widgets/AfterLayoutMixin.h"

#include <QQuickWindow>

AfterLayoutMixin::AfterLayoutMixin(QQuickItem* parent) : QQuickItem(parent) {}

void AfterLayoutMixin::componentComplete() {
  QQuickItem::componentComplete();
  m_complete = true;
  watch(window());
}

void AfterLayoutMixin::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemSceneChange && m_complete) watch(data.window);
}

void AfterLayoutMixin::watch(QQuickWindow* window) {
  QObject::disconnect(m_frame);
  if (m_done || !window) return;
  // frameSwapped is emitted on the render thread with the threaded loop; hop back to ours.
  m_frame = connect(window, &QQuickWindow::frameSwapped, this, &AfterLayoutMixin::fire, Qt::QueuedConnection);
  // Requests a frame, as an idle window might not draw one.
  window->update();
}

void AfterLayoutMixin::fire() {
  // A second queued call may already be waiting when the first disconnects.
  if (m_done) return;
  m_done = true;
  QObject::disconnect(m_frame);
  emit afterFirstLayout();
}
