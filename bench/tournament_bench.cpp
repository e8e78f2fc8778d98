#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "batch/parallel_work.h"
#include "batch/tournament/round_robin.h"
#include "batch/tournament/tournament_match.h"
#include "batch/tournament/tournament_runs.h"
#include "batch/tournament/tournament_streams.h"
#include "store/sample_squads.h"
#include "store/sample_teams.h"
#include "store/team_record.h"

namespace longroom::bench {
namespace {

constexpr int kSides = 10;
constexpr long kRuns = 10'000;

// The eight sample teams and two more under names and codes of their own.
std::vector<BatchSide> cupSides() {
  std::vector<BatchSide> sides;
  for (int n = 0; n < kSides; ++n) {
    const SampleTeam& sample = sampleTeams()[static_cast<std::size_t>(n) % sampleTeams().size()];
    TeamFile file = *sampleTeamFile(sample.code);
    std::string code = sample.code;
    if (n >= static_cast<int>(sampleTeams().size())) {
      code = "T" + std::to_string(n);
      TeamRecord header = file.record(kHeaderRecord);
      header.name = TeamRecord::field("Team " + std::to_string(n), 20);
      header.batStyle = TeamRecord::field(code, 20);
      file.setRecord(kHeaderRecord, header);
    }
    sides.push_back({loadSide(file), code, code + ".src"});
  }
  return sides;
}

int cores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

TournamentRunsPlan cupPlan(std::uint64_t seed) {
  TournamentRunsPlan plan;
  plan.shape = {TournamentFormat::Cup, kSides, 1, 50};
  plan.seed = seed;
  plan.runs = kRuns;
  plan.threads = cores();
  return plan;
}

// A 10-team cup (45 league matches, two semi-finals, the final) run 10,000 times on every core.
void TournamentCup(benchmark::State& state) {
  const std::vector<BatchSide> sides = cupSides();
  std::uint64_t seed = 1;
  for (auto _ : state) {
    TournamentTally tally = runTournaments(sides, cupPlan(seed++));
    benchmark::DoNotOptimize(tally.runs);
  }
  state.SetItemsProcessed(state.iterations() * kRuns);
  state.counters["threads"] = cores();
}

// The matches alone that the cup plays, as many and on as many cores: fixtures × runs headless
// matches over the league's pairings (the last three standing for the semi-finals and final),
// each on its own streams, with no table, bracket or tally.
void MatchesOfTheCup(benchmark::State& state) {
  const std::vector<BatchSide> sides = cupSides();
  std::vector<Pairing> pairings = roundRobinFixtures(kSides, 1);
  const std::vector<Pairing> finals(pairings.begin(), pairings.begin() + 3);
  pairings.insert(pairings.end(), finals.begin(), finals.end());
  const long perRun = static_cast<long>(pairings.size());
  std::uint64_t seed = 1;
  for (auto _ : state) {
    const TournamentRunsPlan plan = cupPlan(seed++);
    std::vector<long> runs(static_cast<std::size_t>(plan.threads), 0);
    doInParallel(kRuns * perRun, plan.threads, [&](int thread, long item) {
      const long run = (item - 1) / perRun + 1;
      const int fixture = static_cast<int>((item - 1) % perRun) + 1;
      const Pairing& p = pairings[static_cast<std::size_t>(fixture - 1)];
      const TournamentMatches matches{&sides, 50, plan.pitchChoice,
                                      tournamentRunSeed(plan.seed, run)};
      FixtureResult r = playTournamentMatch(matches, fixture, p.team1, p.team2);
      runs[static_cast<std::size_t>(thread)] += r.winner;
    });
    benchmark::DoNotOptimize(runs.data());
  }
  state.SetItemsProcessed(state.iterations() * kRuns * perRun);
  state.counters["threads"] = cores();
}

BENCHMARK(TournamentCup)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(MatchesOfTheCup)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace longroom::bench
