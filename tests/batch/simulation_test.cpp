#include "batch/simulation.h"

#include <gtest/gtest.h>

#include "batch/batch_fixture.h"
#include "batch/report_json.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::loadBothSquads;
using testing::ScratchDir;
using testing::writeBothSquads;

constexpr int kBatsmanRuns[] = {0, 1, 2, 3, 4, 6, 0, 0, 0, 0, 0, 0};
constexpr int kTeamRuns[] = {0, 1, 2, 3, 4, 6, 0, 1, 1, 1, 1, 4};

TEST(Simulation, TheReportAgreesWithTheMatchesPlayed) {
  ScratchDir scratch;
  DataDir dir(scratch.path());
  writeBothSquads(dir);
  SimulationPlan plan{200, 25, 4, 77, 4};
  std::vector<MatchFigures> each;
  BatchReport r = runSimulation(loadBothSquads(dir), plan, {}, &each);

  ASSERT_EQ(r.matches, 200);
  ASSERT_EQ(each.size(), 200u);
  long long totals[2] = {0, 0}, deliveries = 0;
  int topRuns = -1, battingFirstWins = 0;
  for (std::size_t n = 0; n < each.size(); ++n) {
    const MatchFigures& f = each[n];
    SCOPED_TRACE(n + 1);
    EXPECT_EQ(f.number, static_cast<long>(n + 1));
    long long fromOutcomes = 0, batsmen = 0, fours = 0, sixes = 0, wickets = 0;
    for (std::size_t c = 0; c < f.outcomes.size(); ++c) {
      fromOutcomes += f.outcomes[c] * kTeamRuns[c];
      batsmen += f.outcomes[c] * kBatsmanRuns[c];
      deliveries += f.outcomes[c];
    }
    fours = f.outcomes[static_cast<std::size_t>(outcomeIndex("4"))];
    sixes = f.outcomes[static_cast<std::size_t>(outcomeIndex("6"))];
    wickets = f.outcomes[static_cast<std::size_t>(outcomeIndex("W"))];
    int matchRuns = 0, matchBatsmen = 0, matchFours = 0, matchSixes = 0, matchWickets = 0;
    for (int i = 0; i < 2; ++i) {
      const InningsFigures& in = f.innings[static_cast<std::size_t>(i)];
      EXPECT_EQ(in.total, in.batsmenRuns + in.extras);
      EXPECT_LE(in.wickets, 10);
      EXPECT_LE(in.legalBalls, 25 * 6);
      EXPECT_TRUE(in.wickets == 10 || in.legalBalls == 150 || i == 1);
      totals[i] += in.total;
      matchRuns += in.total;
      matchBatsmen += in.batsmenRuns;
      matchFours += in.fours;
      matchSixes += in.sixes;
      matchWickets += in.wickets;
    }
    EXPECT_EQ(f.innings[0].side, f.battingFirst);
    EXPECT_EQ(f.innings[1].side, 3 - f.battingFirst);
    // Every run and wicket of the cards is a delivery's outcome, and the other way round.
    EXPECT_EQ(matchRuns, fromOutcomes);
    EXPECT_EQ(matchBatsmen, batsmen);
    EXPECT_EQ(matchFours, fours);
    EXPECT_EQ(matchSixes, sixes);
    EXPECT_EQ(matchWickets, wickets);
    const int t1 = f.innings[0].total, t2 = f.innings[1].total;
    EXPECT_EQ(f.winner, t2 > t1 ? f.innings[1].side : t2 == t1 ? 0 : f.innings[0].side);
    if (f.winner != 0 && f.winner == f.battingFirst) ++battingFirstWins;
    topRuns = std::max(topRuns, f.topScore.runs);
    EXPECT_GE(f.topScore.runs, 0);
  }
  for (int side = 1; side <= 2; ++side) {
    const SideResults& s = r.sides[side];
    EXPECT_EQ(s.wins + s.ties + s.losses, 200);
    EXPECT_EQ(s.battedFirst + s.chased, 200);
    EXPECT_EQ(s.winsBattingFirst + s.winsChasing, s.wins);
  }
  EXPECT_EQ(r.sides[1].wins, r.sides[2].losses);
  EXPECT_EQ(r.battingFirstWins, battingFirstWins);
  EXPECT_EQ(r.battingFirstWins + r.chasingWins + r.ties, 200);
  EXPECT_GT(r.sides[1].wins, 0);
  EXPECT_GT(r.sides[2].wins, 0);
  for (int i = 0; i < 2; ++i) {
    const InningsSpreads& in = r.innings[static_cast<std::size_t>(i)];
    EXPECT_EQ(in.total.count, 200);
    EXPECT_EQ(in.total.sum, totals[i]);
    EXPECT_DOUBLE_EQ(in.total.mean(), totals[i] / 200.0);
    EXPECT_GT(in.total.deviation(), 0);
    EXPECT_LE(in.total.min, in.total.mean());
    EXPECT_GE(in.total.max, in.total.mean());
  }
  EXPECT_EQ(r.deliveries(), deliveries);
  EXPECT_EQ(r.topScore.runs, topRuns);
  EXPECT_FALSE(r.topScore.name.empty());
  EXPECT_EQ(each[static_cast<std::size_t>(r.topScore.match - 1)].topScore.runs, topRuns);
}

TEST(Simulation, TheSameSeedGivesTheSameReportOnAnyNumberOfThreads) {
  ScratchDir scratch;
  DataDir dir(scratch.path());
  writeBothSquads(dir);
  BatchTeams teams = loadBothSquads(dir);
  auto report = [&](std::uint64_t seed, int threads) {
    return reportJson(runSimulation(teams, SimulationPlan{24, 25, 4, seed, threads}));
  };
  const std::string one = report(9, 1);
  EXPECT_EQ(one, report(9, 4));
  EXPECT_EQ(one, report(9, 24));
  EXPECT_NE(one, report(10, 4));
}

TEST(Simulation, EachMatchHasItsOwnStreams) {
  ScratchDir scratch;
  DataDir dir(scratch.path());
  writeBothSquads(dir);
  BatchTeams teams = loadBothSquads(dir);
  MatchFigures a = playBatchMatch(teams, 25, 2, 5, 1), b = playBatchMatch(teams, 25, 2, 5, 2);
  EXPECT_NE(a.outcomes, b.outcomes);
  EXPECT_EQ(a.outcomes, playBatchMatch(teams, 25, 2, 5, 1).outcomes);
}

}  // namespace
}  // namespace longroom
