#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "base/keys.h"
#include "base/random.h"
#include "console/prompts.h"
#include "engine/match_engine.h"
#include "engine/match_fixture.h"
#include "engine/match_state.h"
#include "engine/pace.h"
#include "store/team_record.h"

namespace longroom {
namespace {

using testing::BallFixture;

TEST(BallResult, TheFixtureHasGoochFacingAmbrose) {
  BallFixture f;
  EXPECT_EQ(f.m.bowlerSlot, 9);
  EXPECT_EQ(f.m.keeperSlot, 7);
  EXPECT_EQ(f.play("4"), BallEnd::Legal);
  ASSERT_EQ(f.hooks.ballLines.size(), 1u);
  EXPECT_EQ(f.hooks.ballLines[0], "12.4  Ambrose to Gooch, FOUR");
}

struct CodeCase {
  const char* code;
  int strikerRunsBefore;
  const char* lineEnd;
  std::vector<int> codes;  // commentary requests
  int strikerRuns, fours, sixes, ballsFaced;
  int byes, legByes, wides, conceded;
  bool endsChanged;
  BallEnd end;
};

TEST(BallResult, EachCodeCountsItsRunsExtrasStrikeAndMilestones) {
  const CodeCase cases[] = {
      {"0", 10, ", no run", {0, 9}, 10, 0, 0, 1, 0, 0, 0, 0, false, BallEnd::Legal},
      {"1", 149, ", one run", {0, 9, 150}, 150, 0, 0, 1, 0, 0, 0, 1, true, BallEnd::Legal},
      {"2", 10, ", two runs", {0, 9}, 12, 0, 0, 1, 0, 0, 0, 2, false, BallEnd::Legal},
      {"3", 48, ", three runs", {0, 9, 50}, 51, 0, 0, 1, 0, 0, 0, 3, true, BallEnd::Legal},
      {"4", 47, ", FOUR", {0, 9, 50}, 51, 1, 0, 1, 0, 0, 0, 4, false, BallEnd::Legal},
      {"4B", 47, ", 4 byes", {0, 9}, 47, 0, 0, 1, 4, 0, 0, 0, false, BallEnd::Legal},
      {"6", 190, ", SIX", {0, 9, 194}, 196, 0, 1, 1, 0, 0, 0, 6, false, BallEnd::Legal},
      {"6", 196, ", SIX", {0, 9, 200}, 202, 0, 1, 1, 0, 0, 0, 6, false, BallEnd::Legal},
      {"6", 97, ", SIX", {0, 9, 100}, 103, 0, 1, 1, 0, 0, 0, 6, false, BallEnd::Legal},
      {"L", 49, ", legbye", {0, 9}, 49, 0, 0, 1, 0, 1, 0, 0, true, BallEnd::Legal},
      {"1B", 49, ", 1 bye", {0, 9}, 49, 0, 0, 1, 1, 0, 0, 0, true, BallEnd::Legal},
      {"D", 49, ", wide, ", {0, 9}, 49, 0, 0, 1, 0, 0, 1, 1, false, BallEnd::Wide},
      // A text that is no code counts as a dot ball.
      {"5", 10, "", {0, 9}, 10, 0, 0, 1, 0, 0, 0, 0, false, BallEnd::Legal},
      {"2B", 10, "", {0, 9}, 10, 0, 0, 1, 0, 0, 0, 0, false, BallEnd::Legal},
      {"4X", 10, "", {0, 9}, 10, 0, 0, 1, 0, 0, 0, 0, false, BallEnd::Legal},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " from " + std::to_string(c.strikerRunsBefore));
    BallFixture f;
    f.m.batting[1].runs = c.strikerRunsBefore;
    f.m.batsmenRuns = c.strikerRunsBefore;
    EXPECT_EQ(f.play(c.code), c.end);
    ASSERT_EQ(f.hooks.ballLines.size(), 1u);
    EXPECT_EQ(f.hooks.ballLines[0], std::string("12.4  Ambrose to Gooch") + c.lineEnd);
    EXPECT_EQ(f.hooks.codes, c.codes);
    const BattingSlot& gooch = f.m.batting[1];
    EXPECT_EQ(gooch.runs, c.strikerRuns);
    EXPECT_EQ(gooch.fours, c.fours);
    EXPECT_EQ(gooch.sixes, c.sixes);
    EXPECT_EQ(gooch.ballsFaced, c.ballsFaced);
    EXPECT_EQ(f.m.batsmenRuns, c.strikerRuns);
    EXPECT_EQ(f.m.byes, c.byes);
    EXPECT_EQ(f.m.legByes, c.legByes);
    EXPECT_EQ(f.m.wides, c.wides);
    EXPECT_EQ(f.m.fielding[9].runsConceded, c.conceded);
    EXPECT_EQ(f.m.fielding[9].widesBowled, c.wides);
    EXPECT_EQ(f.m.strikerSlot, c.endsChanged ? 2 : 1);
    EXPECT_EQ(f.m.inningsBalls, 76);
    EXPECT_EQ(f.m.previousBallCode, c.code);
  }
}

TEST(BallResult, AfterANoBallTheBallIsBowledAgainAndCannotDismiss) {
  BallFixture f;
  // Ctrl+W at the re-delivery forces a wicket, which the free hit turns into no run.
  f.hooks.keys = [](const MatchState& m) -> std::optional<Key> {
    return m.previousBallCode == "N" ? std::optional<Key>(kCtrlW) : std::nullopt;
  };
  EXPECT_EQ(f.play("N"), BallEnd::Legal);
  ASSERT_EQ(f.hooks.ballLines.size(), 2u);
  EXPECT_EQ(f.hooks.ballLines[0], "12.4  Ambrose to Gooch, no ball, ");
  EXPECT_EQ(f.hooks.ballLines[1], "12.4  Ambrose to Gooch, no run");
  EXPECT_EQ(f.hooks.codes, (std::vector<int>{0, 0, 9}));
  EXPECT_EQ(f.m.noBalls, 1);
  EXPECT_EQ(f.m.fielding[9].noBallsBowled, 1);
  EXPECT_EQ(f.m.fielding[9].runsConceded, 1);
  EXPECT_EQ(f.m.wicketsDown, 0);
  EXPECT_EQ(f.m.batting[1].ballsFaced, 1);
  EXPECT_EQ(f.m.inningsBalls, 76);
  EXPECT_EQ(f.m.previousBallCode, "0");
}

TEST(BallResult, ANoBallThatPassesTheTargetEndsTheChaseBeforeTheBallIsBowledAgain) {
  BallFixture f;
  f.m.inningsNumber = 2;
  f.m.firstInningsTotal = 40;
  f.m.batsmenRuns = 40;
  EXPECT_EQ(f.play("N"), BallEnd::TargetPassed);
  EXPECT_EQ(f.hooks.ballLines.size(), 1u);
  EXPECT_EQ(f.m.inningsTotal(), 41);
  EXPECT_EQ(f.m.batting[1].ballsFaced, 0);
  EXPECT_EQ(f.m.completedBalls(), 75);
}

TEST(BallResult, KeysBetweenBallsForceOutcomesAndSwitchSpeeds) {
  struct KeyCase {
    Key key;
    const char* drawn;
    const char* applied;
    int fast, slow;
  };
  const KeyCase cases[] = {
      {30, "0", "6", 1, -1},   {31, "1", "4", 1, -1},  {kCtrlW, "2", "W", 1, -1},
      {'f', "0", "0", -1, -1}, {'L', "0", "0", -1, 1}, {'x', "3", "3", 1, -1},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    BallFixture f;
    f.hooks.keys = [&](const MatchState&) { return std::optional<Key>(c.key); };
    f.m.ballCode = c.drawn;
    f.engine.readBallKeys();
    EXPECT_EQ(f.m.ballCode, c.applied);
    EXPECT_EQ(f.m.FastMode, c.fast);
    EXPECT_EQ(f.m.SlowMode, c.slow);
  }
}

TEST(BallResult, PlusAndMinusStepThePaceBetweenSlowAndFast) {
  struct PaceCase {
    Pace before;
    Key key;
    Pace after;
  };
  const PaceCase cases[] = {
      {Pace::Slow, '+', Pace::Normal}, {Pace::Normal, '+', Pace::Quick},
      {Pace::Quick, '+', Pace::Fast},  {Pace::Fast, '+', Pace::Fast},
      {Pace::Fast, '-', Pace::Quick},  {Pace::Quick, '-', Pace::Normal},
      {Pace::Normal, '-', Pace::Slow}, {Pace::Slow, '-', Pace::Slow},
      {Pace::Quick, 'F', Pace::Fast},  {Pace::Fast, 'F', Pace::Normal},
      {Pace::Quick, 'L', Pace::Slow},  {Pace::Slow, 'L', Pace::Normal},
  };
  for (const PaceCase& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.before)) + " " + static_cast<char>(c.key));
    BallFixture f;
    setPace(f.m, c.before);
    f.hooks.keys = [&](const MatchState&) { return std::optional<Key>(c.key); };
    f.engine.readBallKeys();
    EXPECT_EQ(paceOf(f.m), c.after);
    EXPECT_EQ(f.hooks.pauseScales, (std::vector<double>{c.after == Pace::Quick ? 0.25 : 1}));
  }
  // Quick pace keeps the pauses of normal speed; the screens shorten them.
  BallFixture quick;
  setPace(quick.m, Pace::Quick);
  quick.play("0");
  EXPECT_EQ(quick.hooks.pauses, (std::vector<double>{1}));
}

TEST(BallResult, PausesFollowTheSpeedModes) {
  BallFixture normal;
  normal.m.FastMode = -1;
  normal.play("0");
  EXPECT_EQ(normal.hooks.pauses, (std::vector<double>{1}));
  BallFixture slow;
  slow.m.FastMode = -1;
  slow.m.SlowMode = 1;
  slow.play("0");
  EXPECT_EQ(slow.hooks.pauses, (std::vector<double>{1, 2}));
  BallFixture fast;
  fast.play("0");
  EXPECT_TRUE(fast.hooks.pauses.empty());
}

TEST(BallResult, AnAbandonmentCountsNothingOfTheBall) {
  BallFixture f;
  f.hooks.keys = [](const MatchState&) { return std::optional<Key>(kEscape); };
  f.hooks.quitAnswer = true;
  f.m.ballCode = "4";
  f.engine.readBallKeys();
  EXPECT_EQ(f.engine.applyBallResult(), BallEnd::Abandoned);
  EXPECT_EQ(f.hooks.ballLines.size(), 1u);
  EXPECT_EQ(f.m.batsmenRuns, 0);
  EXPECT_EQ(f.m.batting[1].ballsFaced, 0);
}

// Plays wickets over many seeds and checks every dismissal's text against its credits.
TEST(Wicket, EveryKindOfDismissalHasItsTextAndCredits) {
  std::map<std::string, int> kinds;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    BallFixture f;
    f.random = Random(seed);
    // A leg spinner bowls, so stumpings are possible.
    f.m.fielding[9].bowlStyle = TeamRecord::field("Right Arm Leg Spin", 22);
    f.m.batting[1].runs = 23;
    f.m.batting[1].ballsFaced = 40;
    f.m.batsmenRuns = 30;
    EXPECT_EQ(f.play("W"), BallEnd::Legal);
    const std::string& how = f.m.batting[1].howOut;
    const FieldingSlot& bowler = f.m.fielding[9];
    const FieldingSlot& keeper = f.m.fielding[7];
    int catches = 0, stumpings = 0;
    for (int s = 1; s <= kSlots; ++s) {
      catches += f.m.fielding[s].catches;
      stumpings += f.m.fielding[s].stumpings;
    }
    ASSERT_LE(how.size(), 30u);
    std::string kind;
    if (how == std::string(11, ' ') + "c & b. Ambrose") {
      kind = "caught and bowled";
      EXPECT_EQ(bowler.catches, 1);
      EXPECT_EQ(f.m.lastFielder, 9);
      EXPECT_EQ(f.hooks.codes.back(), 1);
    } else if (how.rfind("c. ", 0) == 0) {
      kind = how == "c. Dujon       b. Ambrose" ? "caught by the keeper" : "caught";
      EXPECT_EQ(how.substr(15), "b. Ambrose");
      EXPECT_EQ(catches, 1);
      // The keeper's catch comes through either request: as fielder 7 or as the keeper.
      int code = f.hooks.codes.back();
      EXPECT_TRUE(code == 1 || (kind == "caught by the keeper" && code == 6)) << code;
    } else if (how == "lbw            b. Ambrose") {
      kind = "lbw";
      EXPECT_EQ(f.hooks.codes.back(), 2);
    } else if (how == std::string(15, ' ') + "b. Ambrose     ") {
      kind = "bowled";
      EXPECT_EQ(f.hooks.codes.back(), 3);
    } else if (how == "st Dujon       b. Ambrose") {
      kind = "stumped";
      EXPECT_EQ(keeper.stumpings, 1);
      EXPECT_EQ(f.hooks.codes.back(), 5);
    } else if (how.rfind("run out (", 0) == 0) {
      kind = "run out";
      EXPECT_EQ(how, "run out (" + trimRight(f.m.fielding[f.m.lastFielder].shortName) + ")");
      EXPECT_EQ(f.hooks.codes.back(), 4);
    }
    ASSERT_FALSE(kind.empty()) << how;
    kinds[kind] += 1;
    EXPECT_EQ(bowler.wickets, kind == "run out" ? 0 : 1) << kind;
    EXPECT_EQ(catches, kind.rfind("caught", 0) == 0 ? 1 : 0) << kind;
    EXPECT_EQ(stumpings, kind == "stumped" ? 1 : 0);
    // The fall of the wicket, the partnership it closed and the new batsman.
    EXPECT_EQ(f.m.wicketsDown, 1);
    EXPECT_EQ(f.m.fallOfWicket[1], "30/1");
    EXPECT_EQ(f.m.fallOfWicketBall[1], 76);
    EXPECT_EQ(f.m.fallOfWicketRuns[1], 30);
    EXPECT_EQ(f.m.partnerships[1].runs, 30);
    EXPECT_EQ(f.m.partnerships[1].balls, 76);
    EXPECT_EQ(f.hooks.dismissed, (std::vector<int>{1}));
    EXPECT_EQ(f.hooks.newBatsmen, (std::vector<int>{3}));
    EXPECT_EQ(f.m.strikerSlot, 3);
    EXPECT_EQ(f.m.batting[3].howOut, "not out");
  }
  for (const char* kind : {"caught", "caught and bowled", "caught by the keeper", "lbw", "bowled",
                           "stumped", "run out"}) {
    EXPECT_GT(kinds[kind], 0) << kind;
  }
}

// Every dismissal text is the one its parts make, cut to 30 characters, whatever the lengths of
// the names in it: a name of one character, of twelve, of fifteen with no blank to pad it, one
// with a blank inside it, and a short name of blanks only.
TEST(Wicket, ADismissalTextIsItsPartsCutTo30WhateverTheLengthsOfTheNames) {
  auto trimmed = [](std::string_view name) {
    return std::string(name.substr(0, name.find_last_not_of(' ') + 1));
  };
  auto padded = [](std::string text) {
    if (text.size() < 15) text.resize(15, ' ');
    return text;
  };
  const char* names[] = {"A", "Ambrose", "Abcdefghijkl", "Abcdefghijklmno", "Ab Cd", ""};
  std::map<Dismissal, int> kinds;
  std::uint64_t seed = 0;
  for (const char* bowlerName : names) {
    for (const char* fielderName : names) {
      SCOPED_TRACE(std::string("bowler '") + bowlerName + "', fielders '" + fielderName + "'");
      for (int wicket = 1; wicket <= 60; ++wicket) {
        ++seed;
        BallFixture f;
        f.random = Random(seed);
        f.m.fielding[9].bowlStyle = TeamRecord::field("Right Arm Leg Spin", 22);
        for (int s = 1; s <= kSlots; ++s) {
          f.m.fielding[s].shortName.assign(s == 9 ? bowlerName : fielderName).resize(15, ' ');
        }
        f.play("W");
        ASSERT_EQ(f.hooks.deliveries.size(), 1u);
        const Delivery& d = f.hooks.deliveries[0];
        const std::string bowler = trimmed(f.m.fielding[9].shortName);
        const std::string fielder = trimmed(f.m.fielding[d.fielder].shortName);
        std::string expected;
        switch (d.dismissal) {
          case Dismissal::CaughtAndBowled:
            expected = std::string(11, ' ') + "c & b. " + bowler;
            break;
          case Dismissal::Caught:
            expected = padded("c. " + fielder) + "b. " + bowler;
            break;
          case Dismissal::Lbw:
            expected = "lbw            b. " + bowler;
            break;
          case Dismissal::Bowled:
            expected = std::string(15, ' ') + "b. " + std::string(f.m.fielding[9].shortName);
            break;
          case Dismissal::Stumped:
            expected = padded("st " + fielder) + "b. " + bowler;
            break;
          case Dismissal::RunOut:
            expected = "run out (" + fielder + ")";
            break;
          case Dismissal::None:
            break;
        }
        kinds[d.dismissal] += 1;
        EXPECT_EQ(f.m.batting[1].howOut, expected.substr(0, 30)) << "seed " << seed;
      }
    }
  }
  for (Dismissal kind : {Dismissal::Bowled, Dismissal::Caught, Dismissal::CaughtAndBowled,
                         Dismissal::Lbw, Dismissal::RunOut, Dismissal::Stumped}) {
    EXPECT_GT(kinds[kind], 0) << static_cast<int>(kind);
  }
}

// The kind of dismissal draws the roll of each rule it evaluates, whatever the rest of the
// rule's test gives: the one-in-two test of the bowler's slot and that of the stumping.
TEST(Wicket, TheKindOfDismissalDrawsTheRollsOfEveryRuleItEvaluates) {
  struct KindCase {
    int lowK, highK;
    const char* howOutStart;
    int draws;  // the kind, the bowler's slot test, and for a run out the fielder and stumping
  };
  const KindCase cases[] = {
      {16, 19, "lbw", 2},
      {21, 22, "run out (", 4},
  };
  for (const KindCase& c : cases) {
    int found = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      Random reference(seed);
      int k = roll(reference, 29) + 1;
      if (k < c.lowK || k > c.highK) continue;
      found += 1;
      BallFixture f;
      f.random = Random(seed);  // Ambrose bowls fast: no stumping off him
      f.play("W");
      EXPECT_EQ(f.m.batting[1].howOut.rfind(c.howOutStart, 0), 0u) << f.m.batting[1].howOut;
      Random after(seed);
      for (int i = 0; i < c.draws; ++i) after.uniform();
      EXPECT_EQ(f.random.uniform(), after.uniform()) << "k " << k << " seed " << seed;
    }
    EXPECT_GT(found, 0) << c.howOutStart;
  }
}

TEST(Wicket, APartnershipKeepsTheSurvivorInHisColumn) {
  BallFixture f;
  f.m.batsmenRuns = 12;
  f.m.batting[1].runs = 12;
  f.play("W");  // Gooch (1) out: partnership 1 is 1 and 2, Gower (3) comes in
  f.m.inningsBalls = 80;
  f.m.batsmenRuns = 20;
  std::swap(f.m.strikerSlot, f.m.nonStrikerSlot);  // Taylor (2) now on strike
  f.play("W");
  EXPECT_EQ(f.m.partnerships[1].firstBatsman, 1);
  EXPECT_EQ(f.m.partnerships[1].secondBatsman, 2);
  EXPECT_EQ(f.m.partnerships[2].firstBatsman, 3);
  EXPECT_EQ(f.m.partnerships[2].secondBatsman, 2);
  EXPECT_EQ(f.m.partnerships[2].runs, 8);
  EXPECT_EQ(f.m.partnerships[2].balls, 4);
  EXPECT_EQ(f.m.fallOfWicket[2], "20/2");
  EXPECT_EQ(f.m.strikerSlot, 4);
}

TEST(Wicket, TheTenthWicketEndsTheInningsWithNoNewBatsman) {
  BallFixture f;
  for (int s = 1; s <= kSlots; ++s) f.m.batting[s].howOut = "run out (Hooper)";
  f.m.batting[11].howOut = "not out";
  f.m.batting[10].howOut = "not out";
  f.m.strikerSlot = 11;
  f.m.nonStrikerSlot = 10;
  f.m.wicketsDown = 9;
  f.m.fallOfWicket[9] = "0/9";
  EXPECT_EQ(f.play("W"), BallEnd::AllOut);
  EXPECT_EQ(f.m.wicketsDown, 10);
  EXPECT_EQ(f.m.fielding[9].ballsBowled, 1);
  EXPECT_EQ(f.hooks.dismissed, (std::vector<int>{11}));
  EXPECT_TRUE(f.hooks.newBatsmen.empty());
  EXPECT_NE(f.m.batting[11].howOut, "not out");
}

TEST(Wicket, TheLastBallOfTheInningsBringsNoNewBatsman) {
  BallFixture f;
  f.m.inningsBalls = f.m.inningsBallLimit;
  EXPECT_EQ(f.play("W"), BallEnd::Legal);
  EXPECT_EQ(f.m.wicketsDown, 1);
  EXPECT_TRUE(f.hooks.newBatsmen.empty());
  EXPECT_TRUE(f.m.batting[3].howOut.empty());
  EXPECT_EQ(f.m.fielding[9].ballsBowled, 0);  // the ball loop counts it
}

}  // namespace
}  // namespace longroom
