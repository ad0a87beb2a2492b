#include "platform/media/MpvCore.h"

#include <mpv/client.h>

#include <QOpenGLContext>

#include "platform/media/MpvRenderContext.h"

std::atomic<int> MpvCore::s_created{0};

std::shared_ptr<MpvCore> MpvCore::create() {
  mpv_handle* handle = mpv_create();
  if (!handle) return nullptr;
  ++s_created;
  return std::shared_ptr<MpvCore>(new MpvCore(handle));
}

MpvCore::~MpvCore() {
  // Every render context holds a reference to its core, so none is left at this point.
  if (m_handle) mpv_terminate_destroy(m_handle);
}

bool MpvCore::hasRenderContext() {
  std::lock_guard lock(m_renderLock);
  return !m_renderContext.expired();
}

std::shared_ptr<MpvRenderContext> MpvCore::renderContextForCurrentGl(const std::shared_ptr<MpvCore>& self) {
  std::lock_guard lock(m_renderLock);
  if (auto existing = m_renderContext.lock()) {
    // Only one render context per core: a second OpenGL context has to wait until the first lets go.
    return existing->glContext() == QOpenGLContext::currentContext() ? existing : nullptr;
  }
  auto created = MpvRenderContext::create(self);
  m_renderContext = created;
  return created;
}
