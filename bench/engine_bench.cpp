#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "bench_fixture.h"
#include "engine/ball_outcome.h"
#include "engine/match_engine.h"
#include "engine/next_bowler.h"
#include "engine/quiet_hooks.h"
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

// Match `seed` of the benchmarks, from the state its setup leaves, with both its streams.
struct SeededMatch {
  SeededMatch(const MatchState& start, std::uint64_t s)
      : seed(s), m(start), random(s), words(wordsSeed(s)) {
    playHeadlessMatch(m, random, words);
  }
  // How many draws the match made of both streams.
  long draws() const { return drawsMade(random, seed) + drawsMade(words, wordsSeed(seed)); }

  std::uint64_t seed;
  MatchState m;
  Random random, words;
};

void HeadlessMatch(benchmark::State& state) {
  const MatchState start = testing::setUpMatch(50);
  long matches = 0;
  for (auto _ : state) {
    const SeededMatch played(start, static_cast<std::uint64_t>(matches++ % kSeeds) + 1);
    benchmark::DoNotOptimize(played.m.matchWinner);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(HeadlessMatch);

// n draws, each turned into a roll of k, summed. Out of line and aligned, so that where the
// loop falls among the rest of the program does not change its speed: inlined, the same loop
// ran at 1.0 or 1.1 ns a draw as the code around it moved. The loop is bound by the integer
// units, so each instruction of it counts: the rolls are summed in the width the conversion
// gives them, none widened, four draws a turn of the loop (together some 9 per cent faster than
// a 64-bit sum a draw at a time; eight a turn, or two sums, are no faster). The sum of a match's
// draws, some 20,000 rolls of 6, is far inside an int.
[[gnu::noinline, gnu::aligned(64)]] long rollsSummed(Random& random, long n, double k) {
  int sum = 0;
  for (; n >= 4; n -= 4) {
    sum += roll(random, k);
    sum += roll(random, k);
    sum += roll(random, k);
    sum += roll(random, k);
  }
  for (; n > 0; --n) sum += roll(random, k);
  return sum;
}

// The floor of the matches above: the same number of draws from both streams, counted from the
// matches themselves, made the cheapest way, each turned into a roll as the rules turn a draw
// and the rolls summed as whole numbers.
std::vector<long> drawsOfTheMatches(const MatchState& start) {
  std::vector<long> draws;
  for (int i = 1; i <= kSeeds; ++i) draws.push_back(SeededMatch(start, i).draws());
  return draws;
}

void FloorOfAHeadlessMatch(benchmark::State& state) {
  const std::vector<long> draws = drawsOfTheMatches(testing::setUpMatch(50));
  long total = 0;
  for (long d : draws) total += d;
  double k = 6;
  benchmark::DoNotOptimize(k);
  long matches = 0;
  for (auto _ : state) {
    const std::size_t i = static_cast<std::size_t>(matches++ % kSeeds);
    Random random(i + 1);
    benchmark::DoNotOptimize(rollsSummed(random, draws[i], k));
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["draws_per_match"] = static_cast<double>(total) / kSeeds;
}
BENCHMARK(FloorOfAHeadlessMatch);

// CPU time of the calling thread: a wait for a core is no part of either side.
double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double medianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The two benchmarks above in turn, round after round: each round plays the 64 matches and then
// makes their draws the cheapest way, so that both sides of a round's ratio meet the same load on
// a shared machine. The median over the rounds of the match, the floor and their ratio.
void MatchAgainstItsFloor(benchmark::State& state) {
  const MatchState start = testing::setUpMatch(50);
  const std::vector<long> draws = drawsOfTheMatches(start);
  double k = 6;
  benchmark::DoNotOptimize(k);
  std::vector<double> matchTimes, floorTimes, ratios;
  for (auto _ : state) {
    const double began = threadSeconds();
    for (int i = 1; i <= kSeeds; ++i) {
      const SeededMatch played(start, static_cast<std::uint64_t>(i));
      benchmark::DoNotOptimize(played.m.matchWinner);
    }
    const double played = threadSeconds();
    for (std::size_t i = 0; i < draws.size(); ++i) {
      Random random(i + 1);
      benchmark::DoNotOptimize(rollsSummed(random, draws[i], k));
    }
    const double drawn = threadSeconds();
    matchTimes.push_back((played - began) / kSeeds);
    floorTimes.push_back((drawn - played) / kSeeds);
    ratios.push_back((played - began) / (drawn - played));
    state.SetIterationTime(drawn - began);
  }
  state.counters["match_us"] = medianOf(matchTimes) * 1e6;
  state.counters["floor_us"] = medianOf(floorTimes) * 1e6;
  state.counters["ratio"] = medianOf(ratios);
}
BENCHMARK(MatchAgainstItsFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// The fielding side as it stands at every over's end of 64 headless matches that goes on to
// another over: the states the bowler choice meets in play.
class OverEnds : public QuietHooks {
 public:
  void commentate(int code, MatchState& m) override {
    if (code == -1 && m.inningsBalls < m.inningsBallLimit && m.wicketsDown < 10)
      states.push_back(m);
  }
  std::vector<MatchState> states;
};

std::vector<MatchState> overEndStates() {
  const MatchState start = testing::setUpMatch(50);
  OverEnds hooks;
  hooks.setUnwatched();
  for (int i = 1; i <= kSeeds; ++i) {
    Random random(static_cast<std::uint64_t>(i));
    MatchState m = start;
    loadInningsSlots(m, m.battingSide());
    MatchEngine(m, random, hooks).play();
  }
  return hooks.states;
}

// The automatic choice of the next over's bowler alone, at the over ends of real matches, and
// the same number of draws made the cheapest way.
void BowlerChoice(benchmark::State& state) {
  std::vector<MatchState> states = overEndStates();
  std::size_t i = 0;
  for (auto _ : state) {
    Random random(i + 1);
    benchmark::DoNotOptimize(chooseNextBowler(states[i], random));
    if (++i == states.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BowlerChoice);

void FloorOfABowlerChoice(benchmark::State& state) {
  std::vector<MatchState> states = overEndStates();
  std::vector<long> draws;
  for (std::size_t i = 0; i < states.size(); ++i) {
    Random random(i + 1);
    chooseNextBowler(states[i], random);
    draws.push_back(bench::drawsMade(random, i + 1));
  }
  double k = 6;
  benchmark::DoNotOptimize(k);
  std::size_t i = 0;
  for (auto _ : state) {
    Random random(i + 1);
    benchmark::DoNotOptimize(rollsSummed(random, draws[i], k));
    if (++i == states.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FloorOfABowlerChoice);

}  // namespace
}  // namespace longroom::bench
