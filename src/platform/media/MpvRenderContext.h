#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/media/ThreadRelay.h"

struct mpv_render_context;
class MpvCore;
class QOpenGLContext;

// mpv's OpenGL render context for one core. It is created on a render thread with an OpenGL context
// current, shared by every video view that draws the same core in that OpenGL context, and freed
// (again with that OpenGL context current) when the last of them lets go. It keeps its core alive, so
// the core is always destroyed after it.
class MpvRenderContext {
 public:
  // Made through MpvCore::renderContextForCurrentGl(); nullptr when mpv refuses (no OpenGL, or the
  // core already has a render context).
  static std::shared_ptr<MpvRenderContext> create(std::shared_ptr<MpvCore> core);
  ~MpvRenderContext();

  MpvRenderContext(const MpvRenderContext&) = delete;
  MpvRenderContext& operator=(const MpvRenderContext&) = delete;

  QOpenGLContext* glContext() const { return m_gl; }

  // Draws the current picture into the framebuffer object `fbo` of the given size (device pixels).
  // Answers true when it was a new video frame rather than a redraw of the last one.
  bool render(unsigned int fbo, int width, int height);

  // Relays woken (from mpv's threads) when mpv wants a redraw; each relay posts to its video view.
  void addListener(const std::shared_ptr<ThreadRelay>& relay);
  void removeListener(const std::shared_ptr<ThreadRelay>& relay);
  // Asks every listener's target to redraw (QQuickItem::update through the relay).
  void wakeListeners();

  // Render contexts created by this process so far (zapping must not make new ones).
  static int createdCount() { return s_created.load(); }

 private:
  MpvRenderContext(std::shared_ptr<MpvCore> core, mpv_render_context* context, QOpenGLContext* gl);
  static void onUpdate(void* self);

  std::shared_ptr<MpvCore> m_core;
  mpv_render_context* m_context = nullptr;
  QOpenGLContext* m_gl = nullptr;
  std::mutex m_listenersLock;  // taken from mpv's threads and the render threads
  std::vector<std::shared_ptr<ThreadRelay>> m_listeners;

  static std::atomic<int> s_created;
};
