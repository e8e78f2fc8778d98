#include <gtest/gtest.h>

#include "base/number_format.h"
#include "console/prompts.h"
#include "engine/match_engine.h"
#include "engine/match_fixture.h"
#include "engine/match_state.h"
#include "game/match/interactive_hooks.h"
#include "game/match/pick_bowler.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::inningsUnderWay;
using testing::VirtualSession;

std::string centred(const std::string& text, int row, const VirtualSession& v) {
  return v.text(row, centredColumn(static_cast<int>(text.size())), static_cast<int>(text.size()));
}

TEST(OpeningScreen, NamesTheOpenersAndTheOpeningBowler) {
  VirtualSession v;
  MatchState m = inningsUnderWay(v.random);
  m.venue = "Lords";
  InteractiveHooks hooks(v.session);
  hooks.showOpeningScreen(m);
  const std::string title = "ENGLAND VS WEST INDIES at Lords";
  EXPECT_EQ(centred(title, 4, v), title);
  EXPECT_EQ(trimRight(v.row(7)), m.tossText);
  EXPECT_EQ(trimRight(v.row(10)), "ENGLAND  Opening Batsmen");
  EXPECT_EQ(trimRight(v.row(11)), "Striker: Graham Gooch");
  EXPECT_EQ(trimRight(v.row(12).substr(0, 39)), "Bat Type: Right Handed Batsman");
  EXPECT_EQ(trimRight(v.text(12, 40, 41)), "Average 45");
  EXPECT_EQ(trimRight(v.row(14)), "Non-Striker: Mark Taylor");
  EXPECT_EQ(v.text(15, 40, 10), "Average 42");
  EXPECT_EQ(trimRight(v.row(18)), "WEST INDIES  Opening Bowler");
  EXPECT_EQ(trimRight(v.row(19)), "Bowler: Curtly Ambrose");
  EXPECT_EQ(trimRight(v.row(20).substr(0, 39)), "Bowl Type: Right Arm Fast");
  EXPECT_EQ(trimRight(v.text(20, 40, 41)), "Average 23");

  m.inningsNumber = 2;
  m.firstInningsScoreText = "  245/7";
  m.firstInningsOversText = "50.0";
  hooks.showOpeningScreen(m);
  EXPECT_TRUE(trimRight(v.row(7)).empty());
  EXPECT_EQ(trimRight(v.row(8)), "WEST INDIES    245/7    50.0 overs");
}

TEST(BallLine, TheResultOfTheBallOnItsRowOfTheOver) {
  VirtualSession v;
  MatchState m = inningsUnderWay(v.random);
  m.FastMode = 1;
  m.inningsBalls = 76;
  m.ballInProgress = true;
  InteractiveHooks hooks(v.session);
  MatchEngine engine(m, v.random, hooks);
  v.con.printAt(11, 1, std::string(80, 'x'));
  m.ballCode = "4";
  engine.applyBallResult();
  EXPECT_EQ(trimRight(v.row(11)), "12.4  Ambrose to Gooch, FOUR");
  m.inningsBalls = 78;
  m.ballCode = "D";
  engine.applyBallResult();
  EXPECT_EQ(v.row(13).substr(0, 30), "12.6  Ambrose to Gooch, wide, ");
}

// Team 2 bats in the second innings; the user controls team 1, which fields.
MatchState pickScene(VirtualSession& v) {
  MatchState m = testing::setUpMatch(50, 1);
  m.controlledTeam = 1;
  m.inningsNumber = 2;
  m.firstInningsTotal = 250;
  loadInningsSlots(m, 2);
  setMatchConstants(m);
  chooseInningsBowlers(m, v.random);
  m.inningsBalls = 66;
  m.batsmenRuns = 57;
  m.wides = 3;
  m.wicketsDown = 2;
  m.previousBowlerSlot = 5;
  m.bowlerSlot = 10;
  m.fielding[5].ballsBowled = 30;
  m.fielding[5].runsConceded = 22;
  m.fielding[5].maidens = 1;
  m.fielding[5].wickets = 2;
  m.fielding[11].ballsBowled = 60;
  m.fielding[11].runsConceded = 41;
  return m;
}

TEST(PickBowler, TheBowlersTableGreysTheOnesWhoCannotBowl) {
  VirtualSession v;
  MatchState m = pickScene(v);
  v.type("5\r");
  EXPECT_THROW(pickBowler(v.con, m), ScriptExhausted);
  const std::string title = " WEST INDIES 60/2 (11 OVERS) ";
  EXPECT_EQ(centred(title, 1, v), title);
  EXPECT_EQ(centred(" ENGLAND BOWLERS ", 3, v), " ENGLAND BOWLERS ");
  EXPECT_EQ(v.cell(1, 40).bg, 9);
  EXPECT_EQ(trimRight(v.row(6)),
            "No  Name                  Bowl Kind              Avge Overs Mdns Runs Wkts E/R");
  // Botham (5): average at 50, overs at 55, maidens at 62, runs at 66, wickets at 72, rate at 75.
  EXPECT_EQ(v.row(11),
            " 5  Ian Botham            Right Arm Fast Medium   28   5.0    1   22    2  4.40 ");
  EXPECT_EQ(v.text(17, 55, 4), "10.0");  // four characters take no leading blank
  EXPECT_EQ(v.text(10, 55, 4), " 0.0");
  EXPECT_EQ(v.text(10, 75, 5), " -.--");
  for (int slot : {5, 7, 11}) EXPECT_EQ(v.cell(6 + slot, 5).fg, 8) << slot;
  for (int slot : {1, 4, 10}) EXPECT_EQ(v.cell(6 + slot, 5).fg, 14) << slot;
  EXPECT_EQ(v.cell(12, 5).bg, 9);
  EXPECT_EQ(v.row(20).substr(0, 21), "Pick Next Bowler No: ");
  EXPECT_EQ(trimRight(v.row(22)), "Ian Botham just bowled the last over");
  EXPECT_EQ(m.bowlerSlot, 10);
}

TEST(PickBowler, RefusesTheLastOversBowlerTheKeeperAndAnExhaustedQuota) {
  const std::pair<const char*, const char*> cases[] = {
      {"5\r", "Ian Botham just bowled the last over"},
      {"7\r", "Jack Russell is the keeper, he can not bowl"},
      {"11\r", "Angus Fraser has already bowled the quota of 10 overs"},
      {"13\r", ""},
  };
  for (const auto& [keys, message] : cases) {
    VirtualSession v;
    MatchState m = pickScene(v);
    v.type(keys);
    EXPECT_THROW(pickBowler(v.con, m), ScriptExhausted);
    EXPECT_EQ(trimRight(v.row(22)), message);
    EXPECT_EQ(trimRight(v.row(21)), "Press ENTER to auto-select 10");  // asked again
    EXPECT_EQ(m.bowlerSlot, 10);
  }
}

// A shorter message after a longer one leaves nothing of the longer one on row 22.
TEST(PickBowler, EachRefusalClearsTheMessageRowFirst) {
  VirtualSession v;
  MatchState m = pickScene(v);
  v.type("7\r5\r");
  EXPECT_THROW(pickBowler(v.con, m), ScriptExhausted);
  EXPECT_EQ(trimRight(v.row(22)), "Ian Botham just bowled the last over");
}

TEST(PickBowler, EnterKeepsTheAutomaticChoiceAndANumberReplacesIt) {
  VirtualSession v;
  MatchState m = pickScene(v);
  v.type("\r");
  pickBowler(v.con, m);
  EXPECT_EQ(m.bowlerSlot, 10);
  v.type("12\r4\r");
  pickBowler(v.con, m);
  EXPECT_EQ(m.bowlerSlot, 4);
  EXPECT_TRUE(trimRight(v.row(20)).empty());  // cleared when done

  // Not offered while the side is all out, the target is passed, a ball is in progress, or
  // nobody controls a side.
  auto untouched = [&](MatchState scene) {
    pickBowler(v.con, scene);
    return scene.bowlerSlot == 10;
  };
  MatchState chased = pickScene(v);
  chased.batsmenRuns = 251;
  EXPECT_TRUE(untouched(chased));
  MatchState during = pickScene(v);
  during.ballInProgress = true;
  EXPECT_TRUE(untouched(during));
  MatchState nobody = pickScene(v);
  nobody.controlledTeam = -1;
  EXPECT_TRUE(untouched(nobody));
  MatchState allOut = pickScene(v);
  allOut.wicketsDown = 10;
  EXPECT_TRUE(untouched(allOut));
  EXPECT_EQ(v.terminal.keysLeft(), 0u);
}

TEST(ResultScreen, ScoresResultAndManOfTheMatch) {
  VirtualSession v;
  MatchState m = testing::setUpMatch(50, 1);
  m.inningsNumber = 2;
  loadInningsSlots(m, 2);
  m.firstInningsTotal = 245;
  m.firstInningsScoreText = "    245";
  m.firstInningsOversText = "48.3";
  m.batsmenRuns = 240;
  m.wides = 6;
  m.wicketsDown = 4;
  m.inningsBalls = 277;
  m.secondInningsScoreText = " 246/4";
  InteractiveHooks hooks(v.session);
  hooks.showResultScreen(m, resultScreenText(m), "Viv Richards        ");
  EXPECT_EQ(trimRight(v.row(13)),
            std::string(19, ' ') + "ENGLAND" + std::string(13, ' ') + "245     48.3 overs");
  EXPECT_EQ(trimRight(v.row(14)),
            std::string(19, ' ') + "WEST INDIES" + std::string(9, ' ') + "246/4   46.1 overs");
  EXPECT_EQ(trimRight(v.row(16)), std::string(19, ' ') + "WEST INDIES WIN BY 6 WICKETS");
  EXPECT_EQ(trimRight(v.row(18)), std::string(19, ' ') + "Man of the match: Viv Richards");
  EXPECT_NE(v.row(24).find("Longroomspectacle"), std::string::npos);
}

}  // namespace
}  // namespace longroom

namespace longroom {
namespace {

class RecordingInteractiveHooks : public InteractiveHooks {
 public:
  using InteractiveHooks::InteractiveHooks;
  void showBallLine(const MatchState& m) override {
    lines.push_back(ballLineText(m));
    InteractiveHooks::showBallLine(m);
  }
  std::vector<std::string> lines;
};

TEST(InteractiveMatch, PlaysBallForBallAsTheHeadlessMatchOfTheSameSeed) {
  // Seed 3 in fast mode, seed 17 at normal speed with its scorecards at every over end.
  for (std::uint64_t seed : {3u, 17u}) {
    int fast = seed == 3 ? 1 : -1;
    VirtualSession v(seed);
    MatchState shown = testing::setUpMatch(25, 2);
    shown.FastMode = fast;
    loadInningsSlots(shown, shown.battingSide());
    RecordingInteractiveHooks interactive(v.session);
    // The run stops at the result screen's wait for a key.
    EXPECT_THROW(MatchEngine(shown, v.random, interactive).play(), ScriptExhausted);
    EXPECT_NE(v.row(18).find("Man of the match: "), std::string::npos);

    Random random(seed), words(wordsSeed(seed));
    MatchState quiet = testing::setUpMatch(25, 2);
    quiet.FastMode = fast;
    loadInningsSlots(quiet, quiet.battingSide());
    testing::RecordingHooks headless(words);
    MatchEngine(quiet, random, headless).play();
    EXPECT_EQ(interactive.lines, headless.ballLines);
    EXPECT_EQ(shown.inningsTotal(), quiet.inningsTotal());
    EXPECT_EQ(shown.firstInningsTotal, quiet.firstInningsTotal);
    EXPECT_GT(headless.ballLines.size(), 100u);
  }
}

}  // namespace
}  // namespace longroom

namespace longroom {
namespace {

TEST(InteractiveMatch, TheUserPicksTheNextBowlerAtAnOverEndWhileTeamTwoBats) {
  VirtualSession v;
  MatchState m = pickScene(v);
  m.FastMode = -1;
  m.bowlerSlot = 5;
  m.previousBowlerSlot = 0;
  m.fielding[5].ballsBowled = 36;
  InteractiveHooks hooks(v.session);
  MatchEngine engine(m, v.random, hooks);
  v.type("5\r4\r");  // Botham has just bowled: refused; then Lamb
  engine.endOver();
  EXPECT_EQ(m.previousBowlerSlot, 5);
  EXPECT_EQ(m.bowlerSlot, 4);
  EXPECT_EQ(v.terminal.keysLeft(), 0u);
}

}  // namespace
}  // namespace longroom
