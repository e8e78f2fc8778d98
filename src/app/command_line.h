#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace longroom {

struct CommandLine {
  std::string dataDir = ".";
  std::optional<std::uint64_t> seed;
  bool sampleTeams = true;
  bool help = false;
  bool version = false;
  // The words after "simulate", when the batch mode was asked for.
  std::optional<std::vector<std::string>> simulate;
  // The words after "tournament", when a tournament was asked for.
  std::optional<std::vector<std::string>> tournament;
};

// Reads the arguments; on a fault returns nothing and puts one line into `error`.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

inline constexpr const char* kUsage =
    "usage: longroom [--dir DIR] [--seed N] [--no-sample-teams] [--help] [--version]";
inline constexpr const char* kVersion = "longroom 5.3";

}  // namespace longroom
