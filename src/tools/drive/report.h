// The lines pelvoro-drive prints for a run, one JSON object each, without the
// line end: shared with the tests that hash them, so both see the same text.
#pragma once

#include <string>

#include "drive.h"

namespace pelvoro::drive {

// A --trace line: the tick, its message and the state after it.
std::string traceLine(const Simulation& sim, long tick, const TickResult& result);
// The final line: the outcome of the run, the state at its end, the scale and
// the verdict's record.
std::string finalLine(const Simulation& sim, const DriveOutcome& outcome);

}  // namespace pelvoro::drive
