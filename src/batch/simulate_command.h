#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace longroom {

class Clock;

// `longroom simulate`: the words after "simulate", the data folder and seed of the command line
// (either may also be given after "simulate"). Prints the report to `out`, a progress bar to
// `err` when `errIsTerminal`; returns the exit status (2 for bad arguments). Writes no file.
int runSimulateCommand(const std::vector<std::string>& words, const std::string& dataDir,
                       std::optional<std::uint64_t> seed, Clock& clock, std::FILE* out,
                       std::FILE* err, bool errIsTerminal);

}  // namespace longroom
