#include "engine/outcome_adjustments.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "base/random.h"
#include "engine/draws.h"
#include "engine/outcome_fixture.h"

namespace longroom::testing {
namespace {

using O = Outcome;
using In = OutcomeInputs;

TEST(OutcomeAdjustments, EachAdjustmentChangesItsCode) {
  const std::vector<RuleCase> cases = {
      {"A1 a tail-ender's four", 1, [](In& i) { i.A = 9; }, {{1, {1}}}, O::Four, O::One},
      {"A1 not at average 10", 1, [](In& i) { i.A = 10; }, {{1, {1}}}, O::Four, O::Four},
      {"A2", 2, [](In& i) { i.A = 9; }, {{1, {1}}}, O::Four, O::Two},
      {"A3 any code",
       3,
       [](In& i) { i.B = 25, i.A = 20, i.R = 61; },
       {{20, {1}}},
       O::Six,
       O::Wicket},
      {"A3 not at three times",
       3,
       [](In& i) { i.B = 25, i.A = 20, i.R = 60; },
       {{20, {1}}},
       O::Six,
       O::Six},
      {"A4 any code",
       4,
       [](In& i) { i.B = 39, i.A = 20, i.R = 81; },
       {{10, {1}}},
       O::LegBye,
       O::Wicket},
      {"A5 shields a class batsman", 5, [](In& i) { i.A = 66, i.R = 9; }, {}, O::Wicket, O::Six},
      {"A5 not at 10 runs", 5, [](In& i) { i.A = 66, i.R = 10; }, {}, O::Wicket, O::Wicket},
      {"A5 not at average 65", 5, [](In& i) { i.A = 65, i.R = 0; }, {}, O::Wicket, O::Wicket},
      {"A14 Poor pitch in mid-innings",
       14,
       [](In& i) { i.n = 100, i.pitch = -1; },
       {{1, {1}}},
       O::Four,
       O::Zero},
      {"A14 not at 30 per cent",
       14,
       [](In& i) { i.n = 90, i.pitch = -1; },
       {{1, {1}}},
       O::Four,
       O::Four},
      {"A14 not at 75 per cent",
       14,
       [](In& i) { i.n = 225, i.pitch = -1; },
       {{1, {1}}},
       O::Four,
       O::Four},
      {"A14 not on Normal", 14, [](In& i) { i.n = 100; }, {{1, {1}}}, O::Four, O::Four},
      {"A15 slow tail", 15, [](In& i) { i.wk = 7, i.bat = 149; }, {{3, {2}}}, O::Wicket, O::Zero},
      {"A15 not at 3 an over",
       15,
       [](In& i) { i.wk = 7, i.bat = 150; },
       {{3, {2}}},
       O::Wicket,
       O::Wicket},
      {"A16", 16, [](In& i) { i.pitch = -1; }, {{20, {5}}}, O::Four, O::One},
      {"A17 Excellent pitch reprieve",
       17,
       [](In& i) { i.pitch = 1; },
       {{10, {1}}},
       O::Wicket,
       O::One},
      {"A18 wide", 18, [](In&) {}, {{3, {1}}}, O::Wide, O::Zero},
      {"A18 no ball", 18, [](In&) {}, {{3, {1}}}, O::NoBall, O::Zero},
      {"A18 leg bye", 18, [](In&) {}, {{3, {1}}}, O::LegBye, O::Zero},
      {"A18 not a bye", 18, [](In&) {}, {{3, {1}}}, O::OneBye, O::OneBye},
      {"A19 second wicket running",
       19,
       [](In& i) { i.previousWasWicket = true; },
       {},
       O::Wicket,
       O::Zero},
      {"A19 survives on roll(2) = 1",
       19,
       [](In& i) { i.previousWasWicket = true; },
       {{2, {1}}},
       O::Wicket,
       O::Wicket},
      {"A19 needs a wicket before", 19, [](In&) {}, {}, O::Wicket, O::Wicket},
      {"A20", 20, [](In&) {}, {{2, {2}}}, O::Wicket, O::Zero},
      {"A20 survives", 20, [](In&) {}, {{2, {1}}}, O::Wicket, O::Wicket},
      {"A21", 21, [](In&) {}, {{30, {1}}}, O::Wicket, O::Four},
      {"A22", 22, [](In& i) { i.wk = 4, i.bat = 49; }, {{2, {1}}}, O::Wicket, O::One},
      {"A25 late four becomes six",
       25,
       [](In& i) { i.A = 31, i.left = 59; },
       {{6, {1}}},
       O::Four,
       O::Six},
      {"A31 reprieve", 31, [](In&) {}, {}, O::Wicket, O::Wicket},
      {"A32 not in the first innings", 32, [](In& i) { i.A = 20; }, {}, O::Wicket, O::Wicket},
  };
  expectRuleCases(cases, [](int rule, OutcomeInputs& in, ScriptedDraws& draws, Outcome& code) {
    applyAdjustment(rule, in, draws, code);
  });
}

TEST(OutcomeAdjustments, LateReprievesDependOnAUniformDrawAgainstTheAverage) {
  struct Case {
    std::string label;
    int k;
    std::function<void(In&)> setUp;
    double u;
    Outcome expected;
  };
  const std::vector<Case> cases = {
      {"A31 at round(U / A x 340) = 1", 31, [](In&) {}, 30.0 / 340, O::One},
      {"A31 at round(U / A x 340) = 0", 31, [](In&) {}, 0.0, O::Wicket},
      {"A31 not past his average", 31, [](In& i) { i.R = 30; }, 30.0 / 340, O::Wicket},
      {"A32 in a chase", 32, [](In& i) { i.A = 20, i.inn = 2, i.first = 200, i.tot = 100; }, 0.5,
       O::One},
      {"A32 never in the first innings", 32, [](In& i) { i.A = 20; }, 0.5, O::Wicket},
      {"A32 under 15 an over", 32,
       [](In& i) { i.A = 20, i.inn = 2, i.first = 0, i.tot = 199, i.n = 220; }, 0.5, O::One},
      {"A32 not at 15 an over exactly", 32,
       [](In& i) { i.A = 20, i.inn = 2, i.first = 0, i.tot = 200, i.n = 220; }, 0.5, O::Wicket},
      {"A32 not on the last ball", 32,
       [](In& i) { i.A = 20, i.inn = 2, i.first = 200, i.tot = 100, i.n = 300; }, 0.5, O::Wicket},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    OutcomeInputs in = quietInputs();
    c.setUp(in);
    ScriptedDraws draws;
    draws.uniforms({c.u});
    Outcome code = O::Wicket;
    applyAdjustment(c.k, in, draws, code);
    EXPECT_EQ(codeText(code), codeText(c.expected));
  }
}

TEST(OutcomeAdjustments, ByClassResolvesByTheBatsmansClass) {
  struct Case {
    double A;
    int B;
    Outcome expected;
  };
  const Case cases[] = {
      {20, 30, O::Zero},   {15, 40, O::Zero},   {29, 25, O::Wicket}, {10, 20, O::Wicket},
      {19, 29, O::Wicket}, {20, 29, O::Zero},   {30, 25, O::Zero},   {31, 10, O::Zero},
      {40, 10, O::Zero},   {41, 10, O::One},    {50, 10, O::One},    {51, 10, O::Four},
      {80, 60, O::Four},   {40.5, 10, O::Zero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "A " << c.A << " B " << c.B);
    OutcomeInputs in = quietInputs();
    in.A = c.A;
    in.B = c.B;
    ScriptedDraws draws;
    Outcome code = O::ByClass;
    applyAdjustments(in, draws, code);
    EXPECT_EQ(codeText(code), codeText(c.expected));
  }
}

// The engine resolves a by-class code where its situation gives it, before adjustments 1 to 5:
// the code and the draws come out as when the adjustments resolve it in their turn.
TEST(OutcomeAdjustments, ByClassResolvedFirstEndsAsTheAdjustmentsEndIt) {
  std::set<std::string> seen;
  for (double A = 0; A <= 80; A += 0.5) {
    for (int B : {10, 19, 20, 24, 25, 26, 29, 30, 31, 39, 40, 60}) {
      for (int R : {0, 9, 61, 200}) {
        for (int roll : {0, 1}) {
          SCOPED_TRACE(::testing::Message() << "A " << A << " B " << B << " R " << R);
          OutcomeInputs in = quietInputs();
          in.A = A, in.B = B, in.R = R;
          ScriptedDraws inTurn = scripted({{20, {roll}}, {10, {roll}}});
          ScriptedDraws first = scripted({{20, {roll}}, {10, {roll}}});
          Outcome resolvedInTurn = O::ByClass, resolvedFirst = O::ByClass;
          applyAdjustments(in, inTurn, resolvedInTurn);
          adjustment_rules::ResolveByClass{}(in, resolvedFirst);
          applyAdjustments(in, first, resolvedFirst);
          ASSERT_EQ(codeText(resolvedFirst), codeText(resolvedInTurn));
          ASSERT_EQ(first.log, inTurn.log);
          seen.insert(codeText(resolvedInTurn));
        }
      }
    }
  }
  EXPECT_EQ(seen, (std::set<std::string>{"0", "1", "4", "W"}));
}

TEST(OutcomeAdjustments, APoorPitchBlocksTheLateReprieves) {
  struct Case {
    int k;
    int wk;
  };
  const Case cases[] = {{23, 7}, {24, 7}, {26, 7}, {27, 7}, {28, 7}, {29, 7}, {30, 8}};
  for (const Case& c : cases) {
    for (int pitch : {-1, 0, 1}) {
      SCOPED_TRACE(::testing::Message() << "A" << c.k << " pitch " << pitch);
      OutcomeInputs in = quietInputs();
      in.A = 20;
      in.wk = c.wk;
      in.bat = 40;
      in.part = 10;
      in.pitch = pitch;
      ScriptedDraws draws;
      draws.answer(3, {1});
      Outcome code = O::Wicket;
      applyAdjustment(c.k, in, draws, code);
      EXPECT_EQ(codeText(code), pitch < 0 ? "W" : "0");
    }
  }
}

// Every adjustment draws its roll whatever the code; A20 and the late reprieves only on a wicket.
TEST(OutcomeAdjustments, DrawTheirRollsInOrder) {
  const std::vector<double> always = {1,  1, 20, 10, 1, 3, 20, 10, 3, 2,
                                      30, 2, 3,  3,  6, 3, 3,  3,  3, 3};
  std::vector<double> onWicket = always;
  onWicket.insert(onWicket.begin() + 10, 2);
  struct Case {
    std::string label;
    Outcome start;
    double A;
    std::vector<double> draws;
  };
  std::vector<double> withA31 = onWicket;
  withA31.push_back(0);
  const std::vector<Case> cases = {
      {"no run", O::Zero, 40, always},
      {"four", O::Four, 40, always},
      {"wicket of a good batsman", O::Wicket, 40, onWicket},
      {"wicket below his average of 32", O::Wicket, 32, withA31},
      {"wicket below his average of 20", O::Wicket, 20, withA31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    OutcomeInputs in = quietInputs();
    in.A = c.A;
    ScriptedDraws draws;
    Outcome code = c.start;
    applyAdjustments(in, draws, code);
    EXPECT_EQ(draws.log, c.draws);
  }
}

// The whole pass is adjustments 1 to 32 one after another: the same codes from the same draws.
TEST(OutcomeAdjustments, TheWholePassIsEachAdjustmentInTurn) {
  Random setup(7);
  for (int trial = 0; trial < 2000; ++trial) {
    SCOPED_TRACE(trial);
    OutcomeInputs in = quietInputs();
    in.A = pick(setup, 80) - 1;
    in.R = pick(setup, 120) - 1;
    in.B = pick(setup, 60) + 9;
    in.wk = pick(setup, 10) - 1;
    in.bat = pick(setup, 250) - 1;
    in.n = pick(setup, 300);
    in.left = 300 - in.n;
    in.part = pick(setup, 60) - 1;
    in.pitch = pick(setup, 3) - 2;
    in.previousWasWicket = pick(setup, 4) == 1;
    const Outcome start = static_cast<Outcome>(pick(setup, 13) - 1);
    const std::uint64_t seed = static_cast<std::uint64_t>(trial) + 1;
    Random wholeRandom(seed), eachRandom(seed);
    RandomDraws whole(wholeRandom), each(eachRandom);
    Outcome wholeCode = start, eachCode = start;
    applyAdjustments(in, whole, wholeCode);
    for (int k = 1; k <= kAdjustmentCount; ++k) applyAdjustment(k, in, each, eachCode);
    EXPECT_EQ(codeText(wholeCode), codeText(eachCode));
    EXPECT_EQ(wholeRandom.uniform(), eachRandom.uniform());
  }
}

}  // namespace
}  // namespace longroom::testing
