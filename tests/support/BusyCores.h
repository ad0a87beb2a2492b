#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace testutil {

// Keeps every core (at least two) busy while it lives, so that a race is tried the way it happens on
// a loaded machine: worker threads, mpv's threads and the event loop interleave differently there.
class BusyCores {
 public:
  BusyCores() {
    const unsigned count = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < count; ++i) {
      m_threads.emplace_back([this] {
        volatile unsigned long spin = 0;
        while (!m_stop.load(std::memory_order_relaxed)) spin = spin + 1;
      });
    }
  }
  ~BusyCores() {
    m_stop = true;
    for (auto& thread : m_threads) thread.join();
  }
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

 private:
  std::atomic<bool> m_stop{false};
  std::vector<std::thread> m_threads;
};

}  // namespace testutil
