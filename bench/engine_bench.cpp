#include <benchmark/benchmark.h>

#include <vector>

#include "bench_fixture.h"
#include "engine/ball_outcome.h"
#include "engine/match_engine.h"
#include "records/headless_hooks.h"

namespace longroom::bench {
namespace {

constexpr int kSeeds = 64;

void OutcomePerDelivery(benchmark::State& state) {
  Random setup(1), random(2);
  MatchState m = testing::inningsUnderWay(setup);
  m.inningsBalls = 1;
  m.ballInProgress = true;
  for (auto _ : state) {
    drawOutcome(m, random);
    benchmark::DoNotOptimize(m.ballCode);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OutcomePerDelivery);

void HeadlessMatch(benchmark::State& state) {
  const MatchState start = testing::setUpMatch(50);
  long matches = 0;
  for (auto _ : state) {
    const std::uint64_t seed = static_cast<std::uint64_t>(matches++ % kSeeds) + 1;
    Random random(seed), words(wordsSeed(seed));
    MatchState m = start;
    playHeadlessMatch(m, random, words);
    benchmark::DoNotOptimize(m.matchWinner);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HeadlessMatch);

// The floor of the matches above: the same number of draws from both streams, counted from the
// matches themselves, made the cheapest way, each turned into a roll as the rules turn a draw
// and the rolls summed as whole numbers.
void FloorOfAHeadlessMatch(benchmark::State& state) {
  const MatchState start = testing::setUpMatch(50);
  std::vector<long> draws;
  long total = 0;
  for (int i = 1; i <= kSeeds; ++i) {
    const std::uint64_t seed = static_cast<std::uint64_t>(i);
    Random random(seed), words(wordsSeed(seed));
    MatchState m = start;
    playHeadlessMatch(m, random, words);
    draws.push_back(drawsMade(random, seed) + drawsMade(words, wordsSeed(seed)));
    total += draws.back();
  }
  double k = 6;
  benchmark::DoNotOptimize(k);
  long matches = 0;
  for (auto _ : state) {
    const std::size_t i = static_cast<std::size_t>(matches++ % kSeeds);
    Random random(i + 1);
    long sum = 0;
    for (long n = draws[i]; n > 0; --n) sum += roll(random, k);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["draws_per_match"] = static_cast<double>(total) / kSeeds;
}
BENCHMARK(FloorOfAHeadlessMatch);

}  // namespace
}  // namespace longroom::bench
