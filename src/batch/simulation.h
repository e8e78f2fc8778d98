#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "batch/batch_report.h"

namespace longroom {

struct BatchTeams;
struct ExportFolder;

struct SimulationPlan {
  long matches = 1000;
  int overs = 50;
  int pitchChoice = 2;
  std::uint64_t seed = 0;
  int threads = 1;
  // When given, every match is written there as <k>.json.
  ExportFolder* exportTo = nullptr;
};

// Plays the matches of the plan on its threads and gathers the report; the report depends on
// the plan's seed alone, never on the thread count. `progress` is called on the calling thread
// with the number of matches done; `each`, when given, receives every match's figures in order.
BatchReport runSimulation(const BatchTeams& teams, const SimulationPlan& plan,
                          const std::function<void(long)>& progress = {},
                          std::vector<MatchFigures>* each = nullptr);

}  // namespace longroom
