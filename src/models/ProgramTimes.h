#pragma once

#include <QtGlobal>
#include <optional>
#include <utility>

#include "models/ProgramModel.h"

// The one reading of a programme's times, for every page that asks what is on the air.
namespace programs {

// Start and end in seconds since the epoch; nothing when either is not a whole number (blanks
// around it are allowed).
std::optional<std::pair<qint64, qint64>> span(const ProgramModel& program);

// On the air at `now` (seconds since the epoch): started before it and ending after it, both
// strictly, so that at a boundary neither the ending nor the starting programme is on the air.
bool onAirAt(const ProgramModel& program, qint64 now);

}  // namespace programs
