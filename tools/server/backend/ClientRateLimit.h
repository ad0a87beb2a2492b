#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

// Requests of one kind per client address: at most `perWindow` of them in a window that opens with
// the address's first request and lasts `window`. An address that has used up its window is refused
// until the window ends.
//
// The table of addresses is bounded. A new address takes the place of the oldest one still below its
// limit; an address at its limit is never dropped before its window ends, and when every place holds
// one, a new address is refused rather than let through uncounted (that would be a way past the
// limit: come from a fresh address once the table is full).
class ClientRateLimit {
 public:
  using Clock = std::chrono::steady_clock;

  struct Limits {
    int perWindow = 60;
    std::chrono::seconds window{15 * 60};
    std::size_t maxAddresses = 20000;
  };

  struct Verdict {
    bool admitted = true;
    // How long a refused address waits before its window ends (zero when admitted, or when the
    // table was full of other addresses' windows: then the earliest of those ends first).
    std::chrono::seconds retryAfter{0};
  };

  explicit ClientRateLimit(Limits limits) : m_limits(limits) {}

  // Counts a request from `address` and says whether it may be served. Checking and counting are
  // one step, so parallel requests cannot slip past the limit.
  Verdict admit(const std::string& address, Clock::time_point now = Clock::now());

  // Addresses in the table, for tests and diagnostics.
  std::size_t size();

 private:
  struct Record {
    int count = 0;
    Clock::time_point start;
  };
  using ByStart = std::set<std::pair<Clock::time_point, std::string>>;

  void dropEndedWindows(Clock::time_point now);
  std::chrono::seconds remaining(Clock::time_point start, Clock::time_point now) const;

  const Limits m_limits;
  std::mutex m_mutex;
  std::map<std::string, Record> m_records;
  ByStart m_open;     // below the limit, oldest window first: the ones to drop for room
  ByStart m_limited;  // at the limit, oldest first; kept until their window ends
};
