#include "engine/ball_outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "base/random.h"
#include "engine/draws.h"
#include "engine/match_state.h"
#include "engine/outcome_fixture.h"

namespace longroom::testing {
namespace {

// A first-innings delivery: striker slot 1, non-striker 2, bowler slot 4, all averages 30.
MatchState quietMatch() {
  MatchState m;
  m.oversPerInnings = 50;
  m.inningsBallLimit = 300;
  m.inningsBalls = 1;
  m.bowlerSlot = 4;
  for (int s = 1; s <= kSlots; ++s) {
    m.batting[s].battingAverage = 30;
    m.fielding[s].bowlingAverage = 30;
  }
  return m;
}

TEST(DrawOutcome, ReadsItsInputsFromTheMatch) {
  MatchState m = quietMatch();
  m.strikerSlot = 3;
  m.nonStrikerSlot = 5;
  BattingSlot& striker = m.batting[3];
  striker.runs = 12, striker.ballsFaced = 20, striker.fours = 2, striker.battingAverage = 45;
  m.batting[5].battingAverage = 33;
  m.bowlerSlot = 7;
  FieldingSlot& bowler = m.fielding[7];
  bowler.ballsBowled = 30, bowler.wickets = 2, bowler.runsConceded = 25, bowler.bowlingAverage = 28;
  m.oversPerInnings = 40;
  m.inningsBalls = 100;
  m.wicketsDown = 3;
  m.fallOfWicket[3] = "87/3";
  m.fallOfWicketRuns[3] = 87;
  m.batsmenRuns = 90;
  m.wides = 3, m.noBalls = 2, m.byes = 1, m.legByes = 4;
  m.firstInningsTotal = 180;
  m.inningsNumber = 2;
  m.pitchCondition = -1;
  m.previousBallCode = "W";

  const OutcomeInputs in = outcomeInputs(m);
  EXPECT_EQ(in.A, 45);
  EXPECT_EQ(in.R, 12);
  EXPECT_EQ(in.F, 20);
  EXPECT_EQ(in.X, 2);
  EXPECT_EQ(in.S, 3);
  EXPECT_EQ(in.A2, 33);
  EXPECT_EQ(in.B, 28);
  EXPECT_EQ(in.BB, 30);
  EXPECT_EQ(in.BW, 2);
  EXPECT_EQ(in.BR, 25);
  EXPECT_EQ(in.n, 100);
  EXPECT_EQ(in.ov, 40);
  EXPECT_EQ(in.left, 140);
  EXPECT_EQ(in.wk, 3);
  EXPECT_EQ(in.bat, 90);
  EXPECT_EQ(in.tot, 100);
  EXPECT_EQ(in.part, 13);
  EXPECT_EQ(in.first, 180);
  EXPECT_EQ(in.inn, 2);
  EXPECT_EQ(in.pitch, -1);
  EXPECT_TRUE(in.previousWasWicket);

  m.wicketsDown = 0;
  EXPECT_EQ(outcomeInputs(m).part, 100);
}

TEST(DrawOutcome, ReseedsDrawsTheSituationAndWritesTheCode) {
  struct Case {
    std::string label;
    int d;
    std::function<void(MatchState&)> setUp;
    RollAnswers answers;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"d = 0", 0, [](MatchState&) {}, {}, "0"},
      {"d = 0 with A3",
       0,
       [](MatchState& m) {
         m.batting[1].battingAverage = 20, m.batting[1].runs = 61,
         m.fielding[4].bowlingAverage = 25;
       },
       {{20, {1}}},
       "W"},
      {"d = 0 with A4",
       0,
       [](MatchState& m) {
         m.batting[1].battingAverage = 15, m.batting[1].runs = 61,
         m.fielding[4].bowlingAverage = 39;
       },
       {{10, {1}}},
       "W"},
      {"d = 30 is the last situation",
       30,
       [](MatchState& m) { m.batting[1].battingAverage = 29; },
       {{3, {1}}},
       "W"},
      {"wide", 6, [](MatchState&) {}, {}, "D"},
      {"no ball", 18, [](MatchState&) {}, {}, "N"},
      {"one bye", 18, [](MatchState&) {}, {{20, {1}}}, "1B"},
      {"four byes", 18, [](MatchState&) {}, {{35, {1}}}, "4B"},
      {"leg bye", 16, [](MatchState&) {}, {}, "L"},
      {"three", 10, [](MatchState&) {}, {}, "3"},
      {"by class resolved", 7, [](MatchState& m) { m.batting[1].battingAverage = 45; }, {}, "1"},
      {"partnership since the last wicket",
       6,
       [](MatchState& m) {
         m.batsmenRuns = 150, m.wicketsDown = 1, m.fallOfWicket[1] = "40/1",
         m.fallOfWicketRuns[1] = 40, m.fielding[4].bowlingAverage = 29;
       },
       {{5, {1}}},
       "W"},
      {"partnership not past 100",
       6,
       [](MatchState& m) {
         m.batsmenRuns = 150, m.wicketsDown = 1, m.fallOfWicket[1] = "60/1",
         m.fallOfWicketRuns[1] = 60, m.fielding[4].bowlingAverage = 29;
       },
       {{5, {1}}},
       "D"},
      {"bowler's figures",
       24,
       [](MatchState& m) {
         m.fielding[4].ballsBowled = 12, m.fielding[4].runsConceded = 7, m.batting[1].runs = 31;
       },
       {},
       "W"},
      {"second wicket running",
       24,
       [](MatchState& m) {
         m.fielding[4].ballsBowled = 12, m.fielding[4].runsConceded = 7, m.batting[1].runs = 31,
         m.previousBallCode = "W";
       },
       {},
       "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    MatchState m = quietMatch();
    c.setUp(m);
    ScriptedDraws draws = scripted(c.answers);
    draws.delivery(c.d);
    drawOutcome(m, draws);
    EXPECT_EQ(m.ballCode, c.expected);
    ASSERT_GE(draws.log.size(), 2u);
    EXPECT_EQ(draws.log[0], -1);  // reseeded before the delivery draw
    EXPECT_EQ(draws.log[1], 0);
  }
}

// The extras and threes come from one situation each, so their frequencies are easy to state.
TEST(DrawOutcome, FrequenciesOfTheSingleSituationCodes) {
  MatchState m = quietMatch();
  m.batting[1].battingAverage = 20;
  for (int s = 1; s <= kSlots; ++s) m.fielding[s].bowlingAverage = 50;
  Random random(20261222);
  const int draws = 200000;
  std::map<std::string, int> counts;
  for (int i = 0; i < draws; ++i) {
    drawOutcome(m, random);
    ++counts[std::string(m.ballCode)];
  }
  const double s = 1.0 / 31;
  const std::map<std::string, double> expected = {
      {"D", s * 2 / 3},         {"L", s * 2 / 3}, {"N", s * 19 / 20 * 34 / 35 * 2 / 3},
      {"1B", s / 20 * 34 / 35}, {"4B", s / 35},   {"3", s},
  };
  for (const auto& [code, p] : expected) {
    SCOPED_TRACE(code);
    const double tolerance = 4.5 * std::sqrt(p * (1 - p) / draws);
    EXPECT_NEAR(static_cast<double>(counts[code]) / draws, p, tolerance);
  }
  EXPECT_EQ(counts.count("P"), 0u);
}

// A batsman averaging over 65 is never out before he reaches 10; below that he can be.
TEST(DrawOutcome, AClassBatsmanIsNeverOutBeforeTen) {
  Random random(7);
  auto wicketsIn = [&](int average) {
    int wickets = 0;
    MatchState m = quietMatch();
    m.batting[1].battingAverage = average;
    for (int i = 0; i < 50000; ++i) {
      m.batting[1].runs = i % 10;
      m.batting[1].ballsFaced = i % 13;
      m.fielding[4].bowlingAverage = 10 + i % 30;
      m.fielding[4].ballsBowled = i % 40;
      m.inningsBalls = 1 + i % 300;
      m.wicketsDown = i % 10;
      m.pitchCondition = i % 3 - 1;
      drawOutcome(m, random);
      wickets += m.ballCode == "W";
    }
    return wickets;
  };
  EXPECT_EQ(wicketsIn(66), 0);
  EXPECT_GT(wicketsIn(65), 100);
}

// Every draw of the engine's path through the interface: a skipped roll is a roll made.
class InterfaceDraws final : public Draws {
 public:
  explicit InterfaceDraws(Random& random) : random_(random) {}
  void reseed() override { random_.reseed(); }
  double uniform() override { return random_.uniform(); }
  int roll(double k) override { return longroom::roll(random_, k); }

 private:
  Random& random_;
};

// The engine's path skips the rolls that cannot matter and draws on a copy of the generator; it
// gives the codes the interface gives and leaves the stream where the interface leaves it.
TEST(DrawOutcome, TheEnginesPathMatchesTheInterfacesDraws) {
  Random setup(31), engine(5), viaInterface(5);
  InterfaceDraws plain(viaInterface);
  std::map<std::string, int> seen;
  for (int i = 0; i < 20000; ++i) {
    MatchState m = quietMatch();
    BattingSlot& striker = m.batting[1];
    striker.battingAverage = pick(setup, 80) - 1;
    striker.runs = pick(setup, 150) - 1;
    striker.ballsFaced = pick(setup, 120) - 1;
    striker.fours = pick(setup, 12) - 1;
    m.batting[2].battingAverage = pick(setup, 80) - 1;
    FieldingSlot& bowler = m.fielding[4];
    bowler.bowlingAverage = pick(setup, 70) + 9;
    bowler.ballsBowled = pick(setup, 60) - 1;
    bowler.wickets = pick(setup, 4) - 1;
    bowler.runsConceded = pick(setup, 60) - 1;
    m.inningsBalls = pick(setup, 300);
    m.wicketsDown = pick(setup, 10) - 1;
    m.batsmenRuns = pick(setup, 260) - 1;
    m.fallOfWicketRuns[static_cast<std::size_t>(m.wicketsDown)] =
        pick(setup, m.batsmenRuns + 1) - 1;
    m.pitchCondition = pick(setup, 3) - 2;
    m.inningsNumber = pick(setup, 2);
    if (m.inningsNumber == 2) m.firstInningsTotal = pick(setup, 320) - 1;
    m.previousBallCode = pick(setup, 6) == 1 ? "W" : "1";
    MatchState viaEngine = m;
    drawOutcome(viaEngine, engine);
    drawOutcome(m, plain);
    ASSERT_EQ(viaEngine.ballCode, m.ballCode) << "delivery " << i;
    ASSERT_TRUE(engine.sameStateAs(viaInterface)) << "delivery " << i;
    ++seen[std::string(m.ballCode)];
  }
  EXPECT_EQ(seen.size(), 12u);  // every code a delivery can have
}

}  // namespace
}  // namespace longroom::testing
