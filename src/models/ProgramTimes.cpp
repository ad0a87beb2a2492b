/*
 * Parses a programme's textual times and tests a moment against them.
 */
#include "models/ProgramTimes.h"

namespace programs {

std::optional<std::pair<qint64, qint64>> span(const ProgramModel& program) {
  bool startOk = false;
  bool stopOk = false;
  const qint64 start = program.startTimestamp.trimmed().toLongLong(&startOk);
  const qint64 stop = program.stopTimestamp.trimmed().toLongLong(&stopOk);
  // toLongLong() gives 0 on failure, so only the flags tell a real 0 from bad text.
  if (!startOk || !stopOk) return std::nullopt;
  return std::make_pair(start, stop);
}

bool onAirAt(const ProgramModel& program, qint64 now) {
  const auto times = span(program);
  // For 100 to 200, both 101 and 199 are on the air, 100 and 200 are not.
  return times && times->first < now && now < times->second;
}

}  // namespace programs
