#pragma once

#include <cstdint>
#include <optional>

namespace longroom {

class Clock;
class Console;
class DataDir;

// One run of the interactive program on a console: start-up, the main menu, and the end.
// Returns the exit status.
int runProgram(Console& con, Clock& clock, const DataDir& dir, std::optional<std::uint64_t> seed);

}  // namespace longroom
