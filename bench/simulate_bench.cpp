#include <benchmark/benchmark.h>

#include <thread>

#include "batch/simulation.h"
#include "bench_fixture.h"

namespace longroom::bench {
namespace {

void SimulateThroughput(benchmark::State& state) {
  const BatchTeams teams = fixtureTeams();
  const int threads = static_cast<int>(state.range(0));
  // Long enough a run (some 0.1 s) that starting the threads and the last match's wait are no
  // part of the figure: the throughput is that of a real batch.
  const long matches = 2000L * threads;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    BatchReport r = runSimulation(teams, SimulationPlan{matches, 50, 2, seed++, threads});
    benchmark::DoNotOptimize(r.matches);
  }
  state.SetItemsProcessed(state.iterations() * matches);
  state.counters["threads"] = threads;
}

void threadCounts(benchmark::internal::Benchmark* b) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int t : {1, 2, 4}) {
    if (t < cores) b->Arg(t);
  }
  b->Arg(cores);
}
BENCHMARK(SimulateThroughput)->Apply(threadCounts)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace longroom::bench
