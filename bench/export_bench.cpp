#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "batch/export_folder.h"
#include "batch/simulation.h"
#include "bench_fixture.h"

namespace longroom::bench {
namespace {

using Clock = std::chrono::steady_clock;

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// simulate on one core with --export and without it, the same matches side by side: the time
// is that of the run with the export, `ratio` its cost per match over that of the run without.
void SimulateWithExport(benchmark::State& state) {
  const BatchTeams teams = fixtureTeams();
  constexpr long kMatches = 200;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("longroom-export-bench-" + std::to_string(::getpid()));
  std::uint64_t seed = 1;
  double plain = 0, exported = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    ExportFolder exportTo;
    exportTo.folder = folder;
    exportTo.date = {6, 15, 2026};
    const auto start = Clock::now();
    BatchReport without = runSimulation(teams, SimulationPlan{kMatches, 50, 2, seed, 1});
    const auto middle = Clock::now();
    BatchReport with = runSimulation(teams, SimulationPlan{kMatches, 50, 2, seed, 1, &exportTo});
    const auto end = Clock::now();
    benchmark::DoNotOptimize(without.matches + with.matches);
    if (exportTo.unwritten > 0) state.SkipWithError("an exported match could not be written");
    plain += secondsOf(middle - start);
    exported += secondsOf(end - middle);
    state.SetIterationTime(secondsOf(end - middle));
    ++seed;
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * kMatches);
  const double matches = static_cast<double>(state.iterations() * kMatches);
  state.counters["us_a_match"] = exported / matches * 1e6;
  state.counters["us_without"] = plain / matches * 1e6;
  state.counters["ratio"] = plain > 0 ? exported / plain : 0;
}
BENCHMARK(SimulateWithExport)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace longroom::bench
