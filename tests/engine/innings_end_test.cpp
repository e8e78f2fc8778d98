#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/keys.h"
#include "base/random.h"
#include "base/unwind.h"
#include "engine/match_engine.h"
#include "engine/match_fixture.h"
#include "engine/match_state.h"

namespace longroom {
namespace {

using testing::RecordingHooks;
using testing::setUpMatch;

// A second innings with the given totals: team `battingFirst` batted first and made t1.
MatchState secondInnings(int battingFirst, int t1, int t2, int wickets) {
  MatchState m = setUpMatch(50, battingFirst);
  m.inningsNumber = 2;
  loadInningsSlots(m, m.battingSide());
  m.firstInningsTotal = t1;
  m.batsmenRuns = t2;
  m.wicketsDown = wickets;
  return m;
}

TEST(MatchPoints, BonusesGoToTheWinnerOrOnATieToTheSideBattingFirst) {
  struct Case {
    int battingFirst, t1, t2;
    int bonus1, bonus2;
  };
  const Case cases[] = {
      {1, 200, 201, 0, 120},  // team 2 chases it down
      {1, 200, 199, 120, 0}, {2, 200, 201, 120, 0},
      {2, 200, 150, 0, 120}, {1, 200, 200, 50, 0},  // a tie: team 1 batted first
      {2, 200, 200, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.battingFirst) + " " + std::to_string(c.t2));
    MatchState m = secondInnings(c.battingFirst, c.t1, c.t2, 3);
    awardMatchPoints(m);
    EXPECT_EQ(m.winBonus[1], c.bonus1);
    EXPECT_EQ(m.winBonus[2], c.bonus2);
    // Nobody batted or bowled: every player gets his side's bonus once.
    for (int i = 1; i <= kSlots; ++i) {
      EXPECT_EQ(m.squads[1][i].matchPoints, c.bonus1);
      EXPECT_EQ(m.squads[2][i].matchPoints, c.bonus2);
    }
  }
}

TEST(MatchPoints, BattingBowlingAndEconomyPoints) {
  MatchState m = setUpMatch(50, 1);
  loadInningsSlots(m, 1);  // team 1 bats, team 2 fields (30 a wicket)
  m.batting[1].runs = 50;
  m.batting[1].ballsFaced = 40;  // 50 + 2500 / 40 / 2 = 81.25
  m.batting[2].runs = 0;
  m.batting[2].ballsFaced = 0;
  m.batting[3].runs = 2;
  m.batting[3].ballsFaced = 4;  // 2 + 4 / 4 / 2 = 2.5, a half to the even 2
  struct Bowling {
    int slot, balls, runs, wickets, points;
  };
  const Bowling bowling[] = {
      {1, 31, 15, 0, 8},   // economy 0.48: 3 + 2 + 3
      {2, 30, 15, 0, 0},   // 30 balls earn no economy points
      {3, 36, 23, 0, 3},   // 0.64: only the last step
      {4, 36, 21, 0, 5},   // 0.58
      {5, 12, 0, 2, 73},   // 2 x 30 + 24 x 0.525 / 1 = 72.6
      {6, 60, 41, 3, 92},  // 90 + 180 x 0.525 / 41 = 92.3; economy 0.68 earns nothing
      {7, 20, 21, 1, 30},  // 30 + 20 x 0.525 / 21 = 30.5, a half to the even 30
  };
  for (const Bowling& b : bowling) {
    m.fielding[b.slot].ballsBowled = b.balls;
    m.fielding[b.slot].runsConceded = b.runs;
    m.fielding[b.slot].wickets = b.wickets;
  }
  awardMatchPoints(m);
  EXPECT_EQ(m.squads[1][1].matchPoints, 81);
  EXPECT_EQ(m.squads[1][2].matchPoints, 0);
  EXPECT_EQ(m.squads[1][3].matchPoints, 2);
  for (const Bowling& b : bowling) EXPECT_EQ(m.squads[2][b.slot].matchPoints, b.points) << b.slot;

  MatchState t1Fielding = setUpMatch(50, 2);
  loadInningsSlots(t1Fielding, 2);
  t1Fielding.fielding[5].ballsBowled = 12;
  t1Fielding.fielding[5].wickets = 2;
  awardMatchPoints(t1Fielding);
  EXPECT_EQ(t1Fielding.squads[1][5].matchPoints, 63);  // 25 a wicket for team 1: 62.6
}

TEST(PlayerOfTheMatch, TheLastOfTheHighestInTheOrderOfSlotsAlternatingSides) {
  MatchState m = setUpMatch();
  m.squads[1][3].matchPoints = 90;
  m.squads[2][2].matchPoints = 90;
  m.squads[2][1].matchPoints = 60;
  EXPECT_EQ(playerOfTheMatch(m), m.squads[1][3].name);  // team 1 slot 3 comes after team 2 slot 2
  m.squads[2][3].matchPoints = 90;
  EXPECT_EQ(playerOfTheMatch(m), m.squads[2][3].name);  // team 2 wins at the same slot
  m.squads[1][11].matchPoints = 91;
  EXPECT_EQ(playerOfTheMatch(m), m.squads[1][11].name);
  EXPECT_EQ(playerOfTheMatch(m).size(), 20u);
}

TEST(MatchResult, TheWordingOfEachResult) {
  MatchState chase = secondInnings(1, 200, 201, 7);
  EXPECT_EQ(resultText(chase), "West Indies won by 3 wickets");
  EXPECT_EQ(resultScreenText(chase), "WEST INDIES WIN BY 3 WICKETS");
  EXPECT_EQ(matchWinnerOf(chase), "West Indies");
  MatchState one = secondInnings(1, 200, 201, 9);
  EXPECT_EQ(resultText(one), "West Indies won by 1 wickets");
  MatchState tie = secondInnings(2, 200, 200, 10);
  EXPECT_EQ(resultText(tie), "England tie with West Indies");
  EXPECT_EQ(resultScreenText(tie), "ENGLAND TIE WITH WEST INDIES");
  EXPECT_EQ(matchWinnerOf(tie), "tied");
  MatchState short1 = secondInnings(2, 200, 199, 10);
  EXPECT_EQ(resultText(short1), "West Indies won by 1 runs");
  EXPECT_EQ(resultScreenText(short1), "WEST INDIES WIN BY 1 RUNS");
  EXPECT_EQ(matchWinnerOf(short1), "West Indies");
}

// A whole match whose every delivery is forced by a key between balls.
struct ForcedMatch {
  Random random{3};
  Random words{4};
  MatchState m = setUpMatch(25);
  RecordingHooks hooks{words};

  explicit ForcedMatch(std::function<Key(int innings, int ball)> key) {
    hooks.keys = [key](const MatchState& s) {
      return std::optional<Key>(key(s.inningsNumber, s.inningsBalls));
    };
    loadInningsSlots(m, m.battingSide());
    MatchEngine(m, random, hooks).play();
  }
};

constexpr Key kFour = 31;

TEST(InningsEnd, TheChaseEndsTheMomentTheTargetIsPassed) {
  // Two fours then ten wickets: 8 all out in 12 balls. The reply passes it with the third ball.
  ForcedMatch f([](int innings, int ball) { return innings == 2 || ball <= 2 ? kFour : kCtrlW; });
  ASSERT_EQ(f.hooks.innings.size(), 2u);
  const MatchState& first = f.hooks.innings[0];
  EXPECT_EQ(first.inningsTotal(), 8);
  EXPECT_EQ(first.wicketsDown, 10);
  EXPECT_EQ(first.inningsBalls, 12);
  EXPECT_EQ(first.overRuns[1], 8);
  EXPECT_EQ(first.overRuns[2], 0);
  EXPECT_EQ(f.m.firstInningsScoreText, "     8");
  EXPECT_EQ(f.m.firstInningsOversText, "2.0");
  EXPECT_EQ(f.m.inningsBalls, 3);
  EXPECT_EQ(f.m.inningsTotal(), 12);
  EXPECT_EQ(f.m.overRuns[1], 12);
  EXPECT_EQ(f.m.matchWinner, "West Indies");
  EXPECT_EQ(resultText(f.m), "West Indies won by 10 wickets");
  EXPECT_EQ(f.m.secondInningsScoreText, " 12/0");
  EXPECT_EQ(f.hooks.results, 1);
  // The winners get 120 each on top of their own points.
  EXPECT_EQ(f.m.winBonus[2], 120);
  EXPECT_EQ(f.m.winBonus[1], 0);
}

// An all-out on the sixth ball ends the innings without the over's end, and the over it completes
// without a run is still a maiden; one it leaves unfinished is none.
TEST(InningsEnd, AnOverCompletedByTheAllOutWithoutARunIsAMaiden) {
  auto maidens = [](const MatchState& m) {
    int total = 0;
    for (int s = 1; s <= 11; ++s) total += m.fielding[s].maidens;
    return total;
  };
  // 8 off the first over, then six wickets in the second: 8 all out in 12 balls.
  ForcedMatch completed([](int, int ball) { return ball <= 2 ? kFour : kCtrlW; });
  const MatchState& first = completed.hooks.innings[0];
  ASSERT_EQ(first.inningsBalls, 12);
  ASSERT_EQ(first.overRuns[2], 0);
  EXPECT_EQ(first.fielding[first.bowlerSlot].maidens, 1);
  EXPECT_EQ(maidens(first), 1);
  // 12 off the first over, a maiden of six wickets, then all out on the first ball of the third.
  ForcedMatch unfinished([](int, int ball) { return ball <= 3 ? kFour : kCtrlW; });
  const MatchState& other = unfinished.hooks.innings[0];
  ASSERT_EQ(other.inningsBalls, 13);
  EXPECT_EQ(maidens(other), 1);
}

TEST(InningsEnd, EqualTotalsPlayOnAndEndInATie) {
  // 8 all out, then 8 for 10 in the reply: level scores do not end the chase.
  ForcedMatch f([](int, int ball) { return ball <= 2 ? kFour : kCtrlW; });
  EXPECT_EQ(f.m.inningsTotal(), 8);
  EXPECT_EQ(f.m.wicketsDown, 10);
  EXPECT_EQ(f.m.inningsBalls, 12);
  EXPECT_EQ(f.m.matchWinner, "tied");
  EXPECT_EQ(f.m.winBonus[1], 50);
  EXPECT_EQ(f.m.winBonus[2], 0);
  EXPECT_EQ(f.m.secondInningsScoreText, " 8");
}

TEST(InningsEnd, AnInningsRunsItsFullOversAndTheSecondStartsAfresh) {
  ForcedMatch f([](int innings, int) { return innings == 1 ? kFour : kCtrlW; });
  const MatchState& first = f.hooks.innings[0];
  EXPECT_EQ(first.inningsBalls, 150);
  EXPECT_EQ(first.inningsTotal(), 600);
  EXPECT_EQ(first.wicketsDown, 0);
  for (int over = 1; over <= 25; ++over) EXPECT_EQ(first.overRuns[over], 24);
  EXPECT_EQ(first.overRuns[26], 0);
  EXPECT_EQ(f.m.firstInningsTotal, 600);
  EXPECT_EQ(f.m.firstInningsScoreText, " 600/0");
  // The reply is all out without a run; its over arrays were cleared.
  EXPECT_EQ(f.m.inningsTotal(), 0);
  EXPECT_EQ(f.m.inningsBalls, 10);
  EXPECT_EQ(f.m.overRuns[1], 0);
  EXPECT_EQ(f.m.overRuns[3], 0);
  EXPECT_EQ(resultText(f.m), "England won by 600 runs");
}

TEST(InningsEnd, AbandoningEndsTheMatchWithoutCountingTheBall) {
  Random random{5}, words{6};
  MatchState m = setUpMatch(25);
  RecordingHooks hooks{words};
  hooks.quitAnswer = true;
  hooks.keys = [](const MatchState& s) {
    return std::optional<Key>(s.inningsBalls == 9 ? kEscape : kFour);
  };
  loadInningsSlots(m, m.battingSide());
  MatchEngine(m, random, hooks).play();
  EXPECT_EQ(m.abandoned, 1);
  ASSERT_EQ(hooks.innings.size(), 1u);
  EXPECT_EQ(m.inningsBalls, 8);
  EXPECT_EQ(m.inningsTotal(), 32);
  EXPECT_EQ(hooks.results, 1);
  EXPECT_EQ(m.inningsEnded, -1);  // the abandoned path skips the innings-end showing
}

// Hooks that keep the screens shown once the last ball is bowled, with how each found the
// innings, and whose program may be ended from outside (its terminal closed) at one of them.
class LastScreens : public RecordingHooks {
 public:
  enum class Screen { None, Graph, OverEndCards, BattingCard };
  LastScreens(Random& words, Screen endAt) : RecordingHooks(words), endAt_(endAt) {}
  std::vector<std::string> shown;

  void showGraph(const MatchState& m) override { seen(m, Screen::Graph, "graph"); }
  void showOverEndCards(MatchState& m) override {
    RecordingHooks::showOverEndCards(m);
    seen(m, Screen::OverEndCards, "over-end cards");
  }
  void showBattingCard(MatchState& m) override {
    RecordingHooks::showBattingCard(m);
    seen(m, Screen::BattingCard, "batting card");
  }

 private:
  void seen(const MatchState& m, Screen screen, const std::string& name) {
    const bool decided =
        m.inningsNumber == 2 && (m.inningsEnded == 1 || m.completedBalls() == m.inningsBallLimit ||
                                 m.inningsTotal() > m.firstInningsTotal);
    if (!decided) return;
    shown.push_back(name + (m.inningsEnded == 1 ? ", innings closed" : ""));
    if (screen == endAt_) throw ProgramEnd{128 + 1};
  }
  Screen endAt_;
};

struct LastScreensCase {
  const char* what;
  LastScreens::Screen endAt;
  bool fullOvers;  // 600 each in 25 overs of fours at normal speed, else a chase won mid-over
};

void playToTheLastScreens(LastScreens& hooks, MatchState& m, bool fullOvers) {
  Random random{3};
  if (fullOvers) {
    m.FastMode = -1;
    hooks.keys = [](const MatchState&) { return std::optional<Key>(kFour); };
  } else {
    // 8 all out in 12 balls; the reply passes it with its third ball.
    hooks.keys = [](const MatchState& s) {
      return std::optional<Key>(s.inningsNumber == 2 || s.inningsBalls <= 2 ? kFour : kCtrlW);
    };
  }
  loadInningsSlots(m, m.battingSide());
  MatchEngine(m, random, hooks).play();
}

// Once the last ball is bowled nothing on the screens can change the match: it is recorded in
// full before they are shown, so a program ended while they show loses neither innings nor the
// result.
TEST(InningsEnd, AProgramEndedAtTheLastScreensLeavesTheMatchRecorded) {
  const LastScreensCase cases[] = {
      {"chase won, the graph", LastScreens::Screen::Graph, false},
      {"chase won, the batting card", LastScreens::Screen::BattingCard, false},
      {"last over bowled, its graph", LastScreens::Screen::Graph, true},
      {"last over bowled, its cards", LastScreens::Screen::OverEndCards, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Random words{4};
    MatchState m = setUpMatch(25);
    LastScreens hooks(words, c.endAt);
    EXPECT_THROW(playToTheLastScreens(hooks, m, c.fullOvers), ProgramEnd);
    ASSERT_EQ(hooks.innings.size(), 2u);
    EXPECT_EQ(hooks.innings[1].matchWinner, c.fullOvers ? "tied" : "West Indies");
    EXPECT_EQ(hooks.results, 1);
    EXPECT_EQ(m.secondInningsScoreText, c.fullOvers ? " 600/0" : " 12/0");
  }
}

// The screens after the last ball are those the match always showed, each finding the innings
// as before: the last over's graph and cards still open, then the innings' own.
TEST(InningsEnd, TheLastScreensComeInTheirOrder) {
  Random words{4};
  MatchState m = setUpMatch(25);
  LastScreens hooks(words, LastScreens::Screen::None);
  playToTheLastScreens(hooks, m, true);
  EXPECT_EQ(hooks.shown, (std::vector<std::string>{
                             "graph", "over-end cards", "graph, innings closed",
                             "batting card, innings closed", "batting card, innings closed"}));
  EXPECT_EQ(hooks.results, 1);
}

// An abandoned match too is recorded to its end before its last scorecards, which ask nothing.
TEST(InningsEnd, AProgramEndedAtTheLastCardsOfAnAbandonedMatchLeavesItRecorded) {
  class EndedAtTheLastCard : public RecordingHooks {
   public:
    using RecordingHooks::RecordingHooks;
    void showBattingCard(MatchState& m) override {
      if (m.abandoned == 1) throw ProgramEnd{128 + 1};
    }
  };
  Random random{5}, words{6};
  MatchState m = setUpMatch(25);
  EndedAtTheLastCard hooks{words};
  hooks.quitAnswer = true;
  hooks.keys = [](const MatchState& s) {
    return std::optional<Key>(s.inningsBalls == 9 ? kEscape : kFour);
  };
  loadInningsSlots(m, m.battingSide());
  EXPECT_THROW(MatchEngine(m, random, hooks).play(), ProgramEnd);
  EXPECT_EQ(hooks.innings.size(), 1u);
  EXPECT_EQ(hooks.results, 1);
}

TEST(ResetInnings, ClearsEveryCounterOfTheInnings) {
  Random random{9};
  MatchState m = testing::inningsUnderWay(random);
  m.inningsBalls = 40;
  m.batsmenRuns = 50;
  m.wides = m.noBalls = m.byes = m.legByes = 2;
  m.wicketsDown = 3;
  m.fallOfWicket[3] = "40/3";
  m.fallOfWicketRuns[3] = 40;
  m.overRuns[5] = 6;
  m.overTotals[5] = 40;
  m.fielding[4].ballsBowled = 12;
  m.fielding[4].spellOrder = 2;
  m.fielding[7].catches = 1;
  m.batting[3].howOut = "lbw";
  m.batting[3].runs = 20;
  resetInnings(m);
  EXPECT_EQ(m.inningsTotal(), 0);
  EXPECT_EQ(m.inningsBalls, 0);
  EXPECT_EQ(m.wicketsDown, 0);
  EXPECT_TRUE(m.fallOfWicket[3].empty());
  EXPECT_EQ(m.fallOfWicketRuns[3], 0);
  EXPECT_EQ(m.overRuns[5], 0);
  EXPECT_EQ(m.overTotals[5], 0);
  EXPECT_EQ(m.fielding[4].ballsBowled, 0);
  EXPECT_EQ(m.fielding[4].spellOrder, 0);
  EXPECT_EQ(m.fielding[7].catches, 0);
  EXPECT_TRUE(m.batting[3].howOut.empty());
  EXPECT_EQ(m.batting[3].runs, 0);
  EXPECT_EQ(m.inningsEnded, -1);
  EXPECT_EQ(m.bowlerSlot, 0);
}

}  // namespace
}  // namespace longroom
