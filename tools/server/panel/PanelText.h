#pragma once

#include <cstdint>
#include <string>

// Small pieces of text that several of the panel's answer formats write the same way.
namespace paneltext {

// "7" -> "07": dates, durations, episode codes and zone offsets.
inline std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// A rating kept in tenths as panels print it: 73 -> "7.3", 80 -> "8.0".
inline std::string ratingText(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// Epoch second `epoch` on a wall clock `utcOffsetMinutes` east of UTC, as "yyyy-MM-dd HH:mm:ss".
std::string wallClock(std::int64_t epoch, int utcOffsetMinutes);

}  // namespace paneltext
