#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace longroom {

// What `longroom simulate` was asked for.
struct SimulateOptions {
  std::string code1, code2;
  long matches = 1000;
  int overs = 50;
  // As the pitch menu numbers it: 1 excellent, 2 normal, 3 poor, 4 random.
  int pitchChoice = 2;
  std::optional<std::uint64_t> seed;
  // 0: one thread per core.
  int threads = 0;
  bool json = false;
  std::optional<std::string> dataDir;
  // --export: the folder every match is written into as <k>.json.
  std::optional<std::string> exportFolder;
};

inline constexpr const char* kSimulateUsage =
    "usage: longroom [--dir DIR] simulate CODE1 CODE2 [--matches N] [--overs N] "
    "[--pitch excellent|normal|poor|random] [--seed S] [--threads T] [--json] "
    "[--export DIR]";

// Reads the words after "simulate"; on a fault returns nothing and puts one line into `error`.
std::optional<SimulateOptions> parseSimulateOptions(const std::vector<std::string>& words,
                                                    std::string& error);

}  // namespace longroom
