#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/tournament/tournament_plan.h"

namespace longroom {

// What `longroom tournament` was asked for.
struct TournamentOptions {
  // The codes as given, or the one word "all".
  std::vector<std::string> codes;
  TournamentFormat format = TournamentFormat::Cup;
  std::optional<int> rounds;
  long runs = 1;
  int overs = 50;
  // As the pitch menu numbers it: 1 excellent, 2 normal, 3 poor, 4 random.
  int pitchChoice = 2;
  std::optional<std::uint64_t> seed;
  // 0: one thread per core.
  int threads = 0;
  std::optional<std::string> recordName;
  bool force = false;
  // Finishes the recording of this name that stopped part way.
  bool resume = false;
  bool json = false;
  std::optional<std::string> dataDir;

  bool allTeams() const;
};

inline constexpr const char* kTournamentUsage =
    "usage: longroom [--dir DIR] tournament CODE1 CODE2 ... [--format league|knockout|cup] "
    "[--rounds N] "
    "[--runs N] [--overs N] [--pitch excellent|normal|poor|random] [--seed S] [--threads T] "
    "[--record NAME [--force|--resume]] [--json]";

inline constexpr int kMostSides = 16;

// Reads the words after "tournament"; on a fault returns nothing and puts one line into `error`.
// The codes themselves are tested against the data folder later.
std::optional<TournamentOptions> parseTournamentOptions(const std::vector<std::string>& words,
                                                        std::string& error);

}  // namespace longroom
