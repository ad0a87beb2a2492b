/*
 * Ties one mpv core to the OpenGL context current at creation and draws its pictures into
 * framebuffer objects the caller supplies. mpv's update callback ends in a queued redraw request
 * on each registered relay; the scene graph later calls for render() on its own thread, where the
 * drawing happens. Both sides touch the listener list, so a mutex guards it.
 */
#include "platform/media/MpvRenderContext.h"

#include <mpv/render_gl.h>

#include <QOpenGLContext>
#include <algorithm>

#include "platform/media/MpvCore.h"

std::atomic<int> MpvRenderContext::s_created{0};

namespace {

// mpv looks up OpenGL functions through this, so the context must be current on the calling
// thread; without one the lookup yields null.
void* procAddress(void*, const char* name) {
  QOpenGLContext* gl = QOpenGLContext::currentContext();
  return gl ? reinterpret_cast<void*>(gl->getProcAddress(name)) : nullptr;
}

}  // namespace

std::shared_ptr<MpvRenderContext> MpvRenderContext::create(std::shared_ptr<MpvCore> core) {
  QOpenGLContext* gl = QOpenGLContext::currentContext();
  if (!core || !gl) return nullptr;
  mpv_opengl_init_params glInit{&procAddress, nullptr};
  const char* apiType = MPV_RENDER_API_TYPE_OPENGL;
  mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(apiType)},
                               {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
                               {MPV_RENDER_PARAM_INVALID, nullptr}};
  mpv_render_context* context = nullptr;
  if (mpv_render_context_create(&context, core->handle(), params) < 0 || !context) return nullptr;
  ++s_created;
  std::shared_ptr<MpvRenderContext> made(new MpvRenderContext(std::move(core), context, gl));
  // mpv gets a bare pointer that owns nothing; it stays valid because the destructor frees mpv's
  // context before the members go.
  mpv_render_context_set_update_callback(context, &MpvRenderContext::onUpdate, made.get());
  return made;
}

MpvRenderContext::MpvRenderContext(std::shared_ptr<MpvCore> core, mpv_render_context* context, QOpenGLContext* gl)
    : m_core(std::move(core)), m_context(context), m_gl(gl) {
  ++m_core->m_renderContexts;
}

MpvRenderContext::~MpvRenderContext() {
  // After this returns mpv calls onUpdate no more; the OpenGL context it was made on is current here
  // (the scene graph frees its renderers with it bound). The core is released after, by m_core.
  mpv_render_context_free(m_context);
  // Counted down after the free, while m_core is still alive, so hasRenderContext() stays true
  // until mpv has let go.
  --m_core->m_renderContexts;
}

void MpvRenderContext::onUpdate(void* self) {
  // mpv's thread: only flag and wake, never render here.
  auto* me = static_cast<MpvRenderContext*>(self);
  me->wakeListeners();
}

bool MpvRenderContext::render(unsigned int fbo, int width, int height) {
  // Tells whether a new frame is due; the drawing below happens either way, so a resized view gets
  // the last picture again.
  const uint64_t flags = mpv_render_context_update(m_context);
  const bool newFrame = (flags & MPV_RENDER_UPDATE_FRAME) != 0;
  mpv_opengl_fbo target{static_cast<int>(fbo), width, height, 0};
  int flipY = 0;
  int blockForTargetTime = 0;  // never stall the scene graph's thread waiting for a display time
  mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                               {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                               {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime},
                               {MPV_RENDER_PARAM_INVALID, nullptr}};
  mpv_render_context_render(m_context, params);
  return newFrame;
}

void MpvRenderContext::addListener(const std::shared_ptr<ThreadRelay>& relay) {
  std::lock_guard lock(m_listenersLock);
  m_listeners.push_back(relay);
}

void MpvRenderContext::removeListener(const std::shared_ptr<ThreadRelay>& relay) {
  std::lock_guard lock(m_listenersLock);
  m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), relay), m_listeners.end());
}

void MpvRenderContext::wakeListeners() {
  std::lock_guard lock(m_listenersLock);
  // Waking only queues a call, so the lock is held briefly; holding it also means a relay is no
  // longer woken from here once removeListener() has returned.
  for (const auto& relay : m_listeners) relay->wake();
}
