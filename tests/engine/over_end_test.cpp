#include <gtest/gtest.h>

#include "base/keys.h"
#include "base/random.h"
#include "engine/match_engine.h"
#include "engine/match_fixture.h"
#include "engine/match_state.h"

namespace longroom {
namespace {

using testing::inningsUnderWay;

class OverHooks : public testing::RecordingHooks {
 public:
  using RecordingHooks::RecordingHooks;
  void showRestrictionsOff() override { ++restrictionMessages; }
  void showGraph(const MatchState&) override { ++graphs; }
  void showPartnerships(MatchState&) override { ++partnershipScreens; }
  void clearScreen() override { ++clears; }
  void pickOpeningBowler(MatchState& m) override {
    if (replacement) m.bowlerSlot = replacement;
  }
  int restrictionMessages = 0, graphs = 0, partnershipScreens = 0, clears = 0;
  int replacement = 0;
};

// The end of over k of a 25-over innings, with `runs` scored in it.
struct OverFixture {
  Random random{2};
  Random words{3};
  MatchState m = inningsUnderWay(random, 25);
  OverHooks hooks{words};
  MatchEngine engine{m, random, hooks};

  void endOver(int k, int runs, int fast = 1) {
    m.FastMode = fast;
    m.inningsBalls = 6 * k;
    m.overTotals[k - 1] = m.lastOverTotal = 100;
    m.batsmenRuns = 100 + runs;
    m.fielding[m.bowlerSlot].ballsBowled = 6;
    engine.endOver();
  }
};

TEST(EndOver, CountsTheOverAndChangesEnds) {
  OverFixture f;
  int bowler = f.m.bowlerSlot;
  f.endOver(3, 7);
  EXPECT_EQ(f.m.overTotals[3], 107);
  EXPECT_EQ(f.m.overRuns[3], 7);
  EXPECT_EQ(f.m.lastOverTotal, 107);
  EXPECT_EQ(f.m.strikerSlot, 2);
  EXPECT_EQ(f.m.nonStrikerSlot, 1);
  EXPECT_EQ(f.m.previousBowlerSlot, bowler);
  EXPECT_NE(f.m.bowlerSlot, bowler);
  EXPECT_EQ(f.m.fielding[bowler].maidens, 0);
  EXPECT_EQ(f.hooks.codes, (std::vector<int>{-1}));
  EXPECT_EQ(f.hooks.clears, 1);  // fast mode clears instead of showing the scorecards
  EXPECT_EQ(f.hooks.overEndCards, 0);
  // In fast mode the new bowler is numbered at once.
  EXPECT_EQ(f.m.fielding[f.m.bowlerSlot].spellOrder, 2);
}

TEST(EndOver, MaidensRestrictionsAndGraphs) {
  struct Case {
    int over, runs, fast;
    int maidens, restriction, graphs, cards;
  };
  const Case cases[] = {
      {3, 0, 1, 1, 0, 0, 0},   // a maiden
      {7, 1, -1, 0, 1, 0, 1},  // restrictions off after over 7 of 25; scorecards at normal speed
      {15, 0, -1, 1, 0, 1, 1}, {15, 0, 1, 1, 0, 0, 0},  // the graph every 15 overs at normal speed
      {25, 4, 1, 0, 0, 1, 0},                           // and after the last over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.over);
    OverFixture f;
    int bowler = f.m.bowlerSlot;
    f.endOver(c.over, c.runs, c.fast);
    EXPECT_EQ(f.m.fielding[bowler].maidens, c.maidens);
    EXPECT_EQ(f.hooks.restrictionMessages, c.restriction);
    EXPECT_EQ(f.hooks.graphs, c.graphs);
    EXPECT_EQ(f.hooks.overEndCards, c.cards);
  }
  // An over of one bye is no maiden.
  OverFixture bye;
  int bowler = bye.m.bowlerSlot;
  bye.m.byes = 1;
  bye.endOver(4, 0);
  EXPECT_EQ(bye.m.fielding[bowler].maidens, 0);
}

TEST(EndOver, NoNextBowlerForAnOverThatWillNotBeBowled) {
  for (bool chase : {false, true}) {
    OverFixture f;
    int bowler = f.m.bowlerSlot;
    if (chase) {
      f.m.inningsNumber = 2;
      f.m.firstInningsTotal = 104;
      f.endOver(10, 5);
    } else {
      f.endOver(25, 5);
    }
    EXPECT_EQ(f.m.bowlerSlot, bowler);
    EXPECT_EQ(f.m.previousBowlerSlot, bowler);
    // The batsmen stay at the ends they ran to.
    EXPECT_EQ(f.m.strikerSlot, 1);
    EXPECT_EQ(f.m.nonStrikerSlot, 2);
  }
}

TEST(EndOver, TheBowlerNeverBowlsTwoOversRunning) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    OverFixture f;
    f.random = Random(seed);
    int bowler = f.m.bowlerSlot;
    f.endOver(static_cast<int>(seed % 20) + 1, 3);
    EXPECT_NE(f.m.bowlerSlot, bowler);
    EXPECT_NE(f.m.bowlerSlot, f.m.keeperSlot);
  }
}

TEST(InningsStart, AReplacedOpeningBowlerGivesUpHisPlaceInTheOrder) {
  Random random(4), words(5);
  MatchState m = testing::setUpMatch(25, 2);  // team 2 bats first, so team 1 fields
  loadInningsSlots(m, m.battingSide());
  setMatchConstants(m);
  OverHooks hooks(words);
  hooks.replacement = 5;
  MatchEngine(m, random, hooks).startInnings();
  EXPECT_EQ(m.openingBowlerSlot, 11);  // Fraser would have opened
  EXPECT_EQ(m.bowlerSlot, 5);
  EXPECT_EQ(m.fielding[5].spellOrder, 1);
  EXPECT_EQ(m.fielding[11].spellOrder, 0);
  EXPECT_EQ(m.inningsBalls, 0);
  EXPECT_EQ(m.inningsEnded, -1);
  EXPECT_EQ(hooks.pauses, (std::vector<double>{4}));  // the opening screen
}

TEST(BallKeys, ScreensAndTheQuitQuestion) {
  Random random(6), words(7);
  MatchState m = inningsUnderWay(random);
  OverHooks hooks(words);
  MatchEngine engine(m, random, hooks);
  hooks.watch(m);
  for (Key k : {Key('p'), Key('S'), Key('g'), Key(kEscape), kUp}) {
    hooks.keys = [k](const MatchState&) { return std::optional<Key>(k); };
    engine.readBallKeys();
  }
  EXPECT_EQ(hooks.partnershipScreens, 1);
  EXPECT_EQ(hooks.battingCards, 1);
  EXPECT_EQ(hooks.graphs, 1);
  EXPECT_EQ(m.abandoned, 0);  // the question was answered N
  hooks.quitAnswer = true;
  hooks.keys = [](const MatchState&) { return std::optional<Key>(kEscape); };
  engine.readBallKeys();
  EXPECT_EQ(m.abandoned, 1);
}

}  // namespace
}  // namespace longroom
