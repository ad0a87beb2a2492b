// The GUI thread asks a core whether it has a render context before each load, while the scene
// graph's render thread may be creating one (compiling mpv's shaders takes long on software OpenGL).

#include <gtest/gtest.h>

#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "platform/media/MpvCore.h"
#include "platform/media/MpvRenderContext.h"

using namespace std::chrono_literals;

TEST(MpvCore, AsksAboutTheRenderContextWithoutWaitingForItsCreation) {
  std::setlocale(LC_NUMERIC, "C");
  auto core = MpvCore::create();
  ASSERT_TRUE(core);

  std::mutex lock;
  std::condition_variable changed;
  bool creating = false;
  bool release = false;
  std::atomic<bool> created{false};
  // A creation that lasts until the test lets it end (or 10 s pass, so nothing can hang).
  std::thread render([&] {
    core->renderContextForCurrentGl(core, [&](std::shared_ptr<MpvCore>) -> std::shared_ptr<MpvRenderContext> {
      std::unique_lock guard(lock);
      creating = true;
      changed.notify_all();
      changed.wait_for(guard, 10s, [&] { return release; });
      created = true;
      return nullptr;
    });
  });
  {
    std::unique_lock guard(lock);
    ASSERT_TRUE(changed.wait_for(guard, 10s, [&] { return creating; }));
  }

  // Asked from here (the GUI thread's place), on another thread so that a wait shows as one.
  auto answer = std::async(std::launch::async, [&] { return core->hasRenderContext(); });
  const bool answered = answer.wait_for(5s) == std::future_status::ready;
  EXPECT_TRUE(answered) << "the question waited for the render thread's creation";
  EXPECT_FALSE(created.load()) << "answered only after the creation ended";
  {
    std::lock_guard guard(lock);
    release = true;
  }
  changed.notify_all();
  render.join();
  EXPECT_FALSE(answer.get());
}
