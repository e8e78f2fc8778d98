#include "engine/next_bowler.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "base/clock.h"
#include "base/random.h"
#include "engine/bowling_kinds.h"
#include "engine/draws.h"
#include "engine/match_state.h"
#include "engine/outcome_fixture.h"
#include "engine/runs_a_ball.h"

namespace longroom::testing {
namespace {

// The slots' kinds read from the style texts a test has set, as loading the slots does.
void readStyles(MatchState& m) {
  for (int s = 1; s <= kSlots; ++s) readBowlingKinds(m.fielding[s]);
}

// Eleven fast-medium bowlers averaging 30, slot 7 the keeper; slot 8 opened, slot 9 bowled
// at the other end, and slot 10 has just bowled the 10th over of 50.
MatchState bowlingSide() {
  MatchState m;
  m.oversPerInnings = 50;
  m.inningsBallLimit = 300;
  m.bowlerBallLimit = 60;
  for (int s = 1; s <= kSlots; ++s) {
    m.fielding[s].bowlStyle = "Right Arm Fast Medium";
    m.fielding[s].bowlingAverage = 30;
  }
  m.fielding[7].bowlStyle = "Keeper";
  m.fielding[7].bowlingAverage = 99;
  m.keeperSlot = 7;
  m.openingBowlerSlot = 8;
  m.otherEndBowlerSlot = 9;
  m.bowlerSlot = 10;
  m.inningsBalls = 60;
  readStyles(m);
  return m;
}

double candidateU(int c) { return (c - 3 + 0.5) / 11; }

TEST(NextBowler, CandidateDrawFavoursSlotSeven) {
  struct Case {
    double u;
    int roll1;
    int expected;
  };
  const Case cases[] = {{0.0, 0, 3},
                        {candidateU(11), 0, 11},
                        {candidateU(12), 1, 7},
                        {candidateU(12), 0, 1},
                        {candidateU(13), 1, 1},
                        {candidateU(13), 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    ScriptedDraws draws;
    draws.uniforms({c.u}).answer(1, {c.roll1});
    EXPECT_EQ(drawBowlerCandidate(draws), c.expected);
  }

  Random random(99);
  RandomDraws draws(random);
  const int n = 220000;
  std::array<int, kSlots + 1> counts{};
  for (int i = 0; i < n; ++i) ++counts[drawBowlerCandidate(draws)];
  for (int s = 1; s <= kSlots; ++s) {
    SCOPED_TRACE(s);
    const double p = s == 7 ? 3.0 / 22 : s == 2 ? 1.0 / 22 : 1.0 / 11;
    EXPECT_NEAR(static_cast<double>(counts[s]) / n, p, 4.5 * std::sqrt(p * (1 - p) / n));
  }
}

// Each case scripts the first candidate and the rolls; when that candidate is rejected, the
// second attempt draws slot 6, which every case leaves acceptable.
TEST(NextBowler, CriteriaDecideInOrder) {
  struct Case {
    std::string label;
    std::function<void(MatchState&)> setUp;
    RollAnswers answers;
    int expected;
  };
  const std::vector<Case> cases = {
      {"a good bowler on roll(2)", [](MatchState&) {}, {{2, {1}}}, 5},
      {"the keeper's text fails the gate",
       [](MatchState& m) { m.fielding[5].bowlStyle = "keeper"; },
       {{2, {1}}},
       6},
      {"a non-bowler fails the gate",
       [](MatchState& m) { m.fielding[5].bowlingAverage = 81, m.fielding[5].ballsBowled = 54; },
       {{2, {1}}},
       6},
      {"an average of 80 passes it",
       [](MatchState& m) { m.fielding[5].bowlingAverage = 80, m.fielding[5].ballsBowled = 54; },
       {{2, {1}}},
       5},
      {"an exhausted bowler fails it",
       [](MatchState& m) { m.fielding[5].ballsBowled = 60; },
       {{2, {1}}},
       6},
      {"a spinner under 35 without a roll",
       [](MatchState& m) {
         m.fielding[5].bowlStyle = "Right Arm Off Spin", m.fielding[5].bowlingAverage = 34;
       },
       {},
       5},
      {"but not in the first overs",
       [](MatchState& m) {
         m.fielding[5].bowlStyle = "Leg Break", m.fielding[5].bowlingAverage = 34,
         m.inningsBalls = 42;
       },
       {{2, {0, 1}}},
       6},
      {"n overrides f",
       [](MatchState& m) { m.fielding[5].bowlingAverage = 38; },
       {{4, {1}}, {1, {1}}, {2, {1}}},
       6},
      {"f without n", [](MatchState& m) { m.fielding[5].bowlingAverage = 38; }, {{4, {1}}}, 5},
      {"k rejects an expensive bowler without a wicket",
       [](MatchState& m) { m.fielding[5].ballsBowled = 18, m.fielding[5].runsConceded = 19; },
       {{2, {1}}, {1, {1}}},
       6},
      {"p keeps the opener's overs",
       [](MatchState& m) { m.openingBowlerSlot = 5, m.fielding[5].ballsBowled = 36; },
       {{2, {1}}},
       6},
      {"until 60 per cent of the innings",
       [](MatchState& m) {
         m.openingBowlerSlot = 5, m.fielding[5].ballsBowled = 36, m.inningsBalls = 180;
       },
       {{2, {1}}},
       5},
      {"q the same for the other end",
       [](MatchState& m) { m.otherEndBowlerSlot = 5, m.fielding[5].ballsBowled = 36; },
       {{2, {1}}},
       6},
      {"r gives the other-end bowler the second over",
       [](MatchState& m) { m.inningsBalls = 6, m.bowlerSlot = 8, m.fielding[8].ballsBowled = 6; },
       {{2, {1}}},
       9},
      {"r not when he bowled the first",
       [](MatchState& m) { m.inningsBalls = 6, m.bowlerSlot = 9, m.fielding[9].ballsBowled = 6; },
       {{2, {1}}},
       5},
      {"w one over of his quota left",
       [](MatchState& m) { m.fielding[5].bowlingAverage = 60, m.fielding[5].ballsBowled = 54; },
       {{1, {0}}},
       5},
      {"u the opener for the last over",
       [](MatchState& m) {
         m.inningsBalls = 294, m.openingBowlerSlot = 5, m.fielding[5].bowlingAverage = 60;
       },
       {},
       5},
      {"a bowler after a non-bowler's over is refused",
       [](MatchState& m) { m.fielding[10].bowlingAverage = 99; },
       {{2, {1}}},
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MatchState m = bowlingSide();
    c.setUp(m);
    readStyles(m);
    ScriptedDraws draws = scripted(c.answers);
    draws.uniforms({candidateU(5), candidateU(6)});
    if (c.expected < 0) {
      // Only the fallback after 10,200 attempts ends it; the script's later candidates are slot 3.
      EXPECT_EQ(chooseNextBowler(m, draws), 3);
      EXPECT_GE(std::count(draws.log.begin(), draws.log.end(), 0.0), 10200);
    } else {
      EXPECT_EQ(chooseNextBowler(m, draws), c.expected);
    }
  }
}

TEST(NextBowler, TheLastOverGoesToAnOpenerOrTheBestRestedBowler) {
  struct Case {
    std::string label;
    std::function<void(MatchState&)> setUp;
    int expected;
  };
  const std::vector<Case> cases = {
      {"the opening bowler", [](MatchState&) {}, 8},
      {"the other-end bowler when the opener is done",
       [](MatchState& m) { m.fielding[8].ballsBowled = 60; }, 9},
      {"the best rested bowler when both are done, later slot on a tie",
       [](MatchState& m) {
         m.fielding[8].ballsBowled = 60, m.fielding[9].ballsBowled = 60;
         m.fielding[2].bowlingAverage = 20, m.fielding[4].bowlingAverage = 20;
       },
       4},
      {"a bowler with one over left is not rested",
       [](MatchState& m) {
         m.fielding[8].ballsBowled = 60, m.fielding[9].ballsBowled = 60;
         m.fielding[2].bowlingAverage = 20, m.fielding[4].bowlingAverage = 20;
         m.fielding[4].ballsBowled = 54;
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MatchState m = bowlingSide();
    m.inningsBalls = 294;
    m.fielding[5].bowlingAverage = 60;  // accepted by no earlier criterion
    c.setUp(m);
    readStyles(m);
    ScriptedDraws draws;
    draws.uniforms({candidateU(5)}).answer(1, {0, 1});  // n keeps him out, then x
    EXPECT_EQ(chooseNextBowler(m, draws), c.expected);
  }
}

// Past 70 per cent of the innings an opening bowler is taken when his runs a ball are under the
// side's runs over the match's overs, over six; both tests are made in whole numbers. Slot 5
// opened and no other criterion takes him; when he is refused, the second attempt takes slot 6.
TEST(NextBowler, TheLateTestsOfTheOpenersAreExact) {
  struct Case {
    std::string label;
    int overs;
    int inningsBalls;
    int openerBalls, openerRuns;
    int sideRuns;
    int expected;
  };
  const Case cases[] = {
      {"126 balls of 180 are not more than 70 per cent", 30, 126, 12, 12, 300, 6},
      {"132 are", 30, 132, 12, 12, 300, 5},
      {"210 balls of 300 are not", 50, 210, 12, 12, 300, 6},
      {"216 are", 50, 216, 12, 12, 300, 5},
      {"runs a ball equal to the bound are not under it", 36, 156, 6, 11, 11, 6},
      {"a run less is", 36, 156, 6, 10, 11, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MatchState m = bowlingSide();
    m.oversPerInnings = c.overs;
    m.inningsBallLimit = 6 * c.overs;
    m.bowlerBallLimit = 60;
    m.inningsBalls = c.inningsBalls;
    m.batsmenRuns = c.sideRuns;
    m.openingBowlerSlot = 5;
    m.fielding[5].bowlingAverage = 60;
    m.fielding[5].ballsBowled = c.openerBalls;
    m.fielding[5].runsConceded = c.openerRuns;
    ScriptedDraws draws;
    // Slot 6's criterion e on his attempt's third roll(2); every other roll refuses.
    draws.uniforms({candidateU(5), candidateU(6)}).answer(2, {0, 0, 0, 0, 0, 1});
    EXPECT_EQ(chooseNextBowler(m, draws), c.expected);
  }
}

TEST(NextBowler, TheThousandthTryIsSlotEleven) {
  MatchState m = bowlingSide();
  m.fielding[3].bowlStyle = "Keeper";  // every scripted candidate is slot 3 and refused
  readStyles(m);
  ScriptedDraws draws;
  draws.answer(2, {1});
  EXPECT_EQ(chooseNextBowler(m, draws), 11);
  EXPECT_EQ(std::count(draws.log.begin(), draws.log.end(), 0.0), 1000);
}

struct SideOfPlayer {
  const char* style;
  int average;
};

using Side = std::array<SideOfPlayer, kSlots + 1>;

const Side kRealSide = {{{"", 0},
                         {"Right Arm Medium", 99},
                         {"Right Arm Off Spin", 55},
                         {"Right Arm Medium", 99},
                         {"Leg Break Googly", 45},
                         {"Left Arm Spin", 32},
                         {"Right Arm Fast Medium", 40},
                         {"Wicket Keeper", 99},
                         {"Right Arm Fast", 24},
                         {"Left Arm Fast Medium", 27},
                         {"Right Arm Off Spin", 29},
                         {"Right Arm Fast", 33}}};

Side nonBowlers() {
  Side side{};
  for (int s = 1; s <= kSlots; ++s) side[s] = {"Right Arm Medium", 99};
  side[11] = {"Keeper", 99};
  return side;
}

// Bowls a whole innings over by over with the automatic choice, checking every choice.
void bowlInnings(const Side& side, int overs, int opener, int otherEnd, int keeper,
                 std::uint64_t seed) {
  MatchState m;
  m.oversPerInnings = overs;
  m.inningsBallLimit = overs * 6;
  m.bowlerBallLimit = static_cast<int>(std::lround(overs * 2 / 10.0)) * 6;
  for (int s = 1; s <= kSlots; ++s) {
    m.fielding[s].bowlStyle = side[s].style;
    m.fielding[s].bowlingAverage = side[s].average;
  }
  readStyles(m);
  m.keeperSlot = keeper;
  m.openingBowlerSlot = opener;
  m.otherEndBowlerSlot = otherEnd;
  m.bowlerSlot = opener;
  Random random(seed);
  for (int over = 1; over < overs; ++over) {
    FieldingSlot& bowler = m.bowler();
    bowler.ballsBowled += 6;
    const int runs = pick(random, 12) - 1;
    bowler.runsConceded += runs;
    m.batsmenRuns += runs;
    if (pick(random, 4) == 1 && m.wicketsDown < 9) ++bowler.wickets, ++m.wicketsDown;
    m.inningsBalls = over * 6;
    const int c = chooseNextBowler(m, random);
    ASSERT_GE(c, 1);
    ASSERT_LE(c, kSlots);
    ASSERT_NE(c, m.bowlerSlot) << "over " << over;
    ASSERT_NE(c, m.keeperSlot) << "over " << over;
    ASSERT_LT(m.fielding[c].ballsBowled, m.bowlerBallLimit) << "over " << over;
    if (over == 1 && m.bowler().bowlingAverage <= 98) {
      ASSERT_EQ(c, otherEnd);
    }
    m.bowlerSlot = c;
  }
}

TEST(NextBowler, NeverTheLastBowlerTheKeeperOrPastTheQuota) {
  for (int overs : {25, 33, 50}) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(::testing::Message() << overs << " overs, seed " << seed);
      bowlInnings(kRealSide, overs, 8, 9, 7, seed);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(NextBowler, ASideOfNonBowlersStillGetsItsOversBowled) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    bowlInnings(nonBowlers(), 50, 4, 5, 11, seed);
    if (HasFatalFailure()) return;
  }
}

// The criteria's runs-a-ball bounds are tested in whole numbers; for every pair of figures a
// bowler can reach they must answer as the quotient in floating point does.
TEST(NextBowler, RunsABallBoundsInWholeNumbersAnswerAsTheQuotientDoes) {
  struct Bound {
    double value;
    int hundredths;
  };
  const Bound bounds[] = {{0.7, 70}, {0.83, 83}, {0.67, 67}, {0.6, 60}, {1, 100}, {0.85, 85}};
  for (const Bound& b : bounds) {
    SCOPED_TRACE(b.value);
    int disagreements = 0;
    for (int balls = 1; balls <= 360; ++balls) {
      for (int runs = 0; runs <= 6 * balls + 100; ++runs) {
        const double perBall = static_cast<double>(runs) / balls;
        disagreements += runsABallUnder(runs, balls, b.hundredths) != (perBall < b.value);
        disagreements += runsABallOver(runs, balls, b.hundredths) != (perBall > b.value);
      }
    }
    EXPECT_EQ(disagreements, 0);
  }
}

// A fielding side in a random state of an innings: random kinds, averages and figures, a random
// keeper, openers and last bowler; after the first over the other-end bowler has not bowled.
MatchState randomState(Random& random) {
  static const char* const kStyles[] = {
      "Right Arm Fast", "Left Arm Medium", "Right Arm Off Spin",   "Leg Break Googly",
      "Left Arm Spin",  "Wicket Keeper",   "Right Arm Fast Medium"};
  MatchState m;
  m.oversPerInnings = 20 + pick(random, 31) - 1;
  m.inningsBallLimit = 6 * m.oversPerInnings;
  m.bowlerBallLimit = static_cast<int>(std::lround(m.oversPerInnings * 2 / 10.0)) * 6;
  m.inningsBalls = 6 * pick(random, m.oversPerInnings - 1);
  for (int s = 1; s <= kSlots; ++s) {
    FieldingSlot& f = m.fielding[s];
    f.bowlStyle = kStyles[pick(random, 7) - 1];
    f.bowlingAverage = 14 + pick(random, 85);
    f.ballsBowled = std::min(6 * (pick(random, 12) - 1), m.bowlerBallLimit);
    f.runsConceded = pick(random, 2 * f.ballsBowled + 1) - 1;
    f.wickets = pick(random, 4) - 1;
    m.batsmenRuns += f.runsConceded;
  }
  readStyles(m);
  m.legByes = pick(random, 10) - 1;
  std::array<int, kSlots> slots{};
  for (int s = 1; s <= kSlots; ++s) slots[s - 1] = s;
  for (int s = kSlots - 1; s > 0; --s) std::swap(slots[s], slots[pick(random, s + 1) - 1]);
  m.keeperSlot = slots[0];
  m.openingBowlerSlot = slots[1];
  m.otherEndBowlerSlot = slots[2];
  m.bowlerSlot = slots[pick(random, kSlots) - 1];
  if (pick(random, 10) == 1) m.inningsBalls = 6;
  if (pick(random, 10) == 1) m.inningsBalls = m.inningsBallLimit - 6;
  if (m.inningsBalls == 6) {
    m.bowlerSlot = pick(random, 4) == 1 ? m.otherEndBowlerSlot : m.openingBowlerSlot;
    // Now and then a quota of one over or two, and the other end's bowler with overs of it
    // bowled already, so that his own figures can decide the second over.
    if (pick(random, 5) == 1) m.bowlerBallLimit = 6 * pick(random, 2);
    FieldingSlot& otherEnd = m.fielding[m.otherEndBowlerSlot];
    otherEnd.ballsBowled = pick(random, 3) == 1 ? 6 * (pick(random, m.bowlerBallLimit / 6) - 1) : 0;
    otherEnd.runsConceded = std::min(otherEnd.runsConceded, 2 * otherEnd.ballsBowled);
  }
  return m;
}

// Chooses with both ways and checks that they agree: the same bowler, or both refusing the
// choice, and the generators left at the same point. False when both refused it.
bool bothChooseAlike(MatchState& m, Random& byVerdicts, Random& oneByOne) {
  int expected = 0;
  try {
    expected = chooseNextBowlerAttemptByAttempt(m, oneByOne);
  } catch (const std::logic_error&) {
    EXPECT_THROW(chooseNextBowler(m, byVerdicts), std::logic_error);
    return false;
  }
  EXPECT_EQ(chooseNextBowler(m, byVerdicts), expected);
  EXPECT_TRUE(byVerdicts.sameStateAs(oneByOne));
  return true;
}

// Chooses both ways in `count` random states, each first changed by `adjust`, with seeded streams
// from `firstSeed` on and, where `unseededToo`, in every third state with the clock's reseeds as
// well. The number of states in which the seeded choices chose a bowler.
template <typename Adjust>
int chooseAlikeInRandomStates(std::uint64_t statesSeed, int count, std::uint64_t firstSeed,
                              bool unseededToo, Adjust adjust) {
  Random states(statesSeed);
  int chosen = 0;
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    MatchState m = randomState(states);
    adjust(m);
    Random byVerdicts(firstSeed + i), oneByOne(firstSeed + i);
    chosen += bothChooseAlike(m, byVerdicts, oneByOne);
    if (unseededToo && i % 3 == 0) {
      VirtualClock clockOfVerdicts, clockOneByOne;
      Random unseededByVerdicts(std::nullopt, clockOfVerdicts);
      Random unseededOneByOne(std::nullopt, clockOneByOne);
      bothChooseAlike(m, unseededByVerdicts, unseededOneByOne);
    }
    if (::testing::Test::HasFailure()) break;
  }
  return chosen;
}

// Where no rule can change the candidate, the choice reads each candidate's verdict from his
// figures instead of trying the criteria one by one: it must choose the same bowler and leave the
// stream where the criteria tried one by one leave it, with a seed and with the clock's reseeds.
TEST(NextBowler, TheVerdictsChooseAsTheCriteriaTriedOneByOne) {
  EXPECT_GT(chooseAlikeInRandomStates(5, 3000, 1000, true, [](MatchState&) {}), 2500);
}

// The innings' last over with both openers at their quota and the last over's bowler the best
// rested one: the last over's rule then draws a bowler at random, whom criteria a to j on his own
// figures may take where the drawn candidate's did not.
TEST(NextBowler, TheLastOverWithNoOpenerLeftDrawsABowlerAsTheCriteriaTriedOneByOne) {
  const int chosen = chooseAlikeInRandomStates(11, 1000, 7000, false, [](MatchState& m) {
    m.inningsBalls = m.inningsBallLimit - 6;
    m.fielding[m.openingBowlerSlot].ballsBowled = m.bowlerBallLimit;
    m.fielding[m.otherEndBowlerSlot].ballsBowled = m.bowlerBallLimit;
    int best = 1;
    for (int s = 1; s <= kSlots; ++s) {
      const FieldingSlot& f = m.fielding[s];
      if (f.bowlingAverage <= m.fielding[best].bowlingAverage &&
          f.ballsBowled < m.bowlerBallLimit - 6)
        best = s;
    }
    m.bowlerSlot = best;
  });
  EXPECT_GT(chosen, 900);
}

// A side of which few pass the gate: most attempts fail it and go on past the thousandth, to the
// attempts where anyone past the gate is taken and to the fallback that takes whoever may bowl.
TEST(NextBowler, ASideThatFewPassTheGateChoosesAsTheCriteriaTriedOneByOne) {
  Random averages(3);
  const int chosen = chooseAlikeInRandomStates(17, 150, 9000, true, [&](MatchState& m) {
    // None, one or two slots, anywhere in the order, may pass the gate, and their averages have
    // them refused on half the rolls.
    const int first = pick(averages, kSlots), second = pick(averages, kSlots);
    const int passing = pick(averages, 3) - 1;
    for (int s = 1; s <= kSlots; ++s) {
      const bool mayPass = (passing >= 1 && s == first) || (passing == 2 && s == second);
      m.fielding[s].bowlingAverage =
          mayPass ? 36 + pick(averages, 44) - 1 : 81 + pick(averages, 18) - 1;
    }
  });
  EXPECT_GT(chosen, 120);
}

}  // namespace
}  // namespace longroom::testing
