#include "platform/media/MpvCore.h"

#include <mpv/client.h>

#include <QOpenGLContext>
#include <condition_variable>
#include <deque>

#include "platform/media/MpvRenderContext.h"

std::atomic<int> MpvCore::s_created{0};
std::atomic<int> MpvCore::s_terminated{0};

// Terminates cores one after the other on a thread of its own, so that letting go of a core never
// waits for mpv. The thread starts with the first core to terminate; at exit it finishes what it
// was given before the process ends.
class MpvTerminator {
 public:
  static MpvTerminator& instance() {
    static MpvTerminator terminator;
    return terminator;
  }

  void terminate(mpv_handle* handle) {
    std::lock_guard lock(m_lock);
    m_handles.push_back(handle);
    if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
    m_wake.notify_one();
  }

  std::thread::id lastThread() {
    std::lock_guard lock(m_lock);
    return m_lastThread;
  }

  ~MpvTerminator() {
    {
      std::lock_guard lock(m_lock);
      m_stopping = true;
      m_wake.notify_one();
    }
    if (m_thread.joinable()) m_thread.join();
  }

 private:
  void run() {
    std::unique_lock lock(m_lock);
    for (;;) {
      m_wake.wait(lock, [this] { return m_stopping || !m_handles.empty(); });
      if (m_handles.empty()) return;
      mpv_handle* handle = m_handles.front();
      m_handles.pop_front();
      lock.unlock();
      mpv_terminate_destroy(handle);
      lock.lock();
      m_lastThread = std::this_thread::get_id();
      ++MpvCore::s_terminated;
    }
  }

  std::mutex m_lock;
  std::condition_variable m_wake;
  std::deque<mpv_handle*> m_handles;
  std::thread m_thread;
  std::thread::id m_lastThread;
  bool m_stopping = false;
};

std::shared_ptr<MpvCore> MpvCore::create() {
  mpv_handle* handle = mpv_create();
  if (!handle) return nullptr;
  ++s_created;
  return std::shared_ptr<MpvCore>(new MpvCore(handle));
}

MpvCore::~MpvCore() {
  // Every render context holds a reference to its core, so none is left at this point.
  if (m_handle) MpvTerminator::instance().terminate(m_handle);
}

std::thread::id MpvCore::lastTerminationThread() {
  return MpvTerminator::instance().lastThread();
}

std::shared_ptr<MpvRenderContext> MpvCore::renderContextForCurrentGl(const std::shared_ptr<MpvCore>& self,
                                                                     const RenderContextFactory& make) {
  std::lock_guard lock(m_renderLock);
  if (auto existing = m_renderContext.lock()) {
    // Only one render context per core: a second OpenGL context has to wait until the first lets go.
    return existing->glContext() == QOpenGLContext::currentContext() ? existing : nullptr;
  }
  auto created = make ? make(self) : MpvRenderContext::create(self);
  m_renderContext = created;
  return created;
}
