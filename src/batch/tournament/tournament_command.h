#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace longroom {

class Clock;

// `longroom tournament`: the words after "tournament", the data folder and seed of the command
// line (either may also be given after "tournament"). Prints the report to `out`, a progress bar
// to `err` when `errIsTerminal` and there are many runs; returns the exit status (2 for bad
// arguments, with nothing written). Writes files only with --record.
int runTournamentCommand(const std::vector<std::string>& words, const std::string& dataDir,
                         std::optional<std::uint64_t> seed, Clock& clock, std::FILE* out,
                         std::FILE* err, bool errIsTerminal);

}  // namespace longroom
