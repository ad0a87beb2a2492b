#pragma once

#include <QMetaObject>
#include <QObject>
#include <mutex>
#include <utility>

// Hands work from mpv's and the render thread's callbacks to a QObject on the GUI thread.
//
// The callbacks run on threads we do not own and may fire while the target is being destroyed, so
// the target pointer is guarded: the target detaches itself (in its destructor) before it dies, and a
// call already queued on it is dropped by Qt together with the object. This mutex sits only at that
// thread boundary; the program's own logic stays on the one event loop.
class ThreadRelay {
 public:
  explicit ThreadRelay(QObject* target) : m_target(target) {}

  // Called by the target on its own thread before it goes away.
  void detach() {
    std::lock_guard lock(m_lock);
    m_target = nullptr;
  }

  // Queues a call of the target's slot "update" (a redraw for a video view).
  void wake() {
    std::lock_guard lock(m_lock);
    if (m_target) QMetaObject::invokeMethod(m_target, "update", Qt::QueuedConnection);
  }

  // Queues `work` on the target's thread; nothing happens once the target has detached.
  template <typename Work>
  void post(Work&& work) {
    std::lock_guard lock(m_lock);
    if (m_target) QMetaObject::invokeMethod(m_target, std::forward<Work>(work), Qt::QueuedConnection);
  }

 private:
  std::mutex m_lock;
  QObject* m_target;
};
