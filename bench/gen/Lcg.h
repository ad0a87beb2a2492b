#pragma once

#include <cstdint>

// A small deterministic generator: the same seed gives the same data on every machine.
class Lcg {
 public:
  explicit Lcg(uint64_t seed) : m_state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}

  uint32_t next() {
    m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
    return uint32_t(m_state >> 33);
  }
  // 0 .. bound-1
  uint32_t below(uint32_t bound) { return uint32_t((uint64_t(next()) * bound) >> 31); }  // next() has 31 bits
  bool chance(uint32_t percent) { return below(100) < percent; }

 private:
  uint64_t m_state;
};
