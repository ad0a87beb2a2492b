#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct mpv_handle;
class MpvRenderContext;
class QOpenGLContext;

// One libmpv core, owned jointly by the MediaPlayer that drives it and by the render contexts of
// the video views that draw it. mpv requires every render context to be freed before its core is
// destroyed; because each render context holds a reference to the core, the core goes last no
// matter whether the player or the video view is torn down first.
//
// The last owner may be the scene graph's render thread (in the middle of drawing, or while the GUI
// thread waits for it to synchronise) or the GUI thread. Neither may wait for mpv to shut down (it
// stops its playback and network threads first), so the core is terminated on a thread of its own.
class MpvCore {
 public:
  // A new core with mpv's defaults; nullptr when libmpv cannot create one (for instance when the
  // numeric locale is not "C", which libmpv refuses).
  static std::shared_ptr<MpvCore> create();
  ~MpvCore();

  MpvCore(const MpvCore&) = delete;
  MpvCore& operator=(const MpvCore&) = delete;

  mpv_handle* handle() const { return m_handle; }

  // The render context of this core for the OpenGL context current on the calling thread: the
  // existing one when it was made on that OpenGL context, a new one when there is none, nullptr when
  // it cannot be had (mpv allows one render context per core, and another OpenGL context holds it, or
  // creation failed). Called on render threads only. `make` creates a new one (tests slow it down).
  using RenderContextFactory = std::function<std::shared_ptr<MpvRenderContext>(std::shared_ptr<MpvCore>)>;
  std::shared_ptr<MpvRenderContext> renderContextForCurrentGl(const std::shared_ptr<MpvCore>& self,
                                                              const RenderContextFactory& make = {});

  // Whether a render context of this core exists now (any thread). Never waits: the GUI thread asks
  // while a render thread may be busy creating one.
  bool hasRenderContext() const { return m_renderContexts.load() > 0; }

  // Cores created by this process so far (the zapping benchmark checks that it stays put).
  static int createdCount() { return s_created.load(); }
  // Cores whose termination has finished, and the thread that terminated the last of them.
  static int terminatedCount() { return s_terminated.load(); }
  static std::thread::id lastTerminationThread();

 private:
  friend class MpvRenderContext;
  friend class MpvTerminator;
  explicit MpvCore(mpv_handle* handle) : m_handle(handle) {}

  mpv_handle* m_handle = nullptr;
  // Render threads of different windows may ask at the same time; the GUI thread never takes it.
  std::mutex m_renderLock;
  std::weak_ptr<MpvRenderContext> m_renderContext;
  // Render contexts alive (0 or 1), kept by MpvRenderContext itself.
  std::atomic<int> m_renderContexts{0};

  static std::atomic<int> s_created;
  static std::atomic<int> s_terminated;
};
