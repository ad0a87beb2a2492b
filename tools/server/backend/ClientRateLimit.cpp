/*
 * Counts requests per address in fixed windows. A record in m_records has a matching entry in one
 * of two sets ordered by window start, so both ended windows and the next address to drop are
 * found at the front of a set.
 */
#include "server/backend/ClientRateLimit.h"

#include <algorithm>

ClientRateLimit::Verdict ClientRateLimit::admit(const std::string& address, Clock::time_point now) {
  std::lock_guard lock(m_mutex);
  dropEndedWindows(now);
  auto it = m_records.find(address);
  if (it == m_records.end()) {
    if (m_records.size() >= std::max<std::size_t>(m_limits.maxAddresses, 1)) {
      if (m_open.empty()) return {false, remaining(m_limited.begin()->first, now)};
      m_records.erase(m_open.begin()->second);
      m_open.erase(m_open.begin());
    }
    it = m_records.emplace(address, Record{0, now}).first;
    m_open.emplace(now, address);
  }
  Record& record = it->second;
  const int limit = std::max(m_limits.perWindow, 1);
  if (record.count >= limit) return {false, remaining(record.start, now)};
  // With a limit of 3, the third request moves the address to m_limited and is still served; the
  // fourth is refused above.
  if (++record.count == limit) {
    m_open.erase({record.start, address});
    m_limited.emplace(record.start, address);
  }
  return {};
}

std::size_t ClientRateLimit::size() {
  std::lock_guard lock(m_mutex);
  return m_records.size();
}

void ClientRateLimit::dropEndedWindows(Clock::time_point now) {
  for (ByStart* set : {&m_limited, &m_open}) {
    while (!set->empty() && now - set->begin()->first >= m_limits.window) {
      m_records.erase(set->begin()->second);
      set->erase(set->begin());
    }
  }
}

std::chrono::seconds ClientRateLimit::remaining(Clock::time_point start, Clock::time_point now) const {
  const auto left = std::chrono::ceil<std::chrono::seconds>(start + m_limits.window - now);
  return std::max(left, std::chrono::seconds(1));
}
