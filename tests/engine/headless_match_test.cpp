/*
 * Plays seeded matches with recording hooks where the screens would be, and checks that the
 * figures of the finished state agree with one another. One generator drives the cricket and a
 * second the words, so a match can be replayed from its seeds and the two streams varied apart.
 * Tests that call play() load the batting side's slots first; the hooks keep a copy of each
 * finished innings, and those copies are checked once the match is over.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/random.h"
#include "engine/bowling_kinds.h"
#include "engine/match_engine.h"
#include "engine/match_fixture.h"
#include "engine/match_state.h"
#include "records/headless_hooks.h"

namespace longroom {
namespace {

using testing::RecordingHooks;
using testing::setUpMatch;

// m is one innings as the hooks kept it, while attempts covers the whole match, so deliveries of
// the other innings are skipped below.
void checkInnings(const MatchState& m, const std::vector<RecordingHooks::Attempt>& attempts) {
  int runs = 0, out = 0, balls = 0, credited = 0, runOuts = 0;
  for (int s = 1; s <= kSlots; ++s) {
    const BattingSlot& b = m.batting[s];
    runs += b.runs;
    if (!b.howOut.empty() && b.howOut != "not out") ++out;
    // A prefix test, so text after "run out" does not matter. No bowler is credited with a run
    // out, hence bowlers' wickets and run outs must together make wicketsDown.
    if (b.howOut.rfind("run out", 0) == 0) ++runOuts;
    const FieldingSlot& f = m.fielding[s];
    balls += f.ballsBowled;
    credited += f.wickets;
    EXPECT_LE(f.ballsBowled, m.bowlerBallLimit) << "slot " << s;
  }
  EXPECT_EQ(runs, m.batsmenRuns);
  EXPECT_EQ(balls, m.inningsBalls);
  EXPECT_EQ(out, m.wicketsDown);
  EXPECT_EQ(credited + runOuts, m.wicketsDown);
  EXPECT_EQ(m.fielding[m.keeperSlot].ballsBowled, 0);
  EXPECT_TRUE(isKeeper(m.fielding[m.keeperSlot].bowlStyle));
  // Passing the first total must be strict: level scores leave the chase open until the balls or
  // the wickets run out.
  bool ended = m.inningsBalls == m.inningsBallLimit || m.wicketsDown == 10 ||
               (m.inningsNumber == 2 && m.inningsTotal() > m.firstInningsTotal);
  EXPECT_TRUE(ended);
  EXPECT_LE(m.inningsBalls, m.inningsBallLimit);

  // One bowler an over, never the same in two overs running.
  std::map<int, int> bowlerOfOver;
  for (const auto& a : attempts) {
    if (a.innings != m.inningsNumber) continue;
    // Balls count from 1: ball 6 gives 5 / 6 + 1 = over 1, ball 7 gives 6 / 6 + 1 = over 2.
    int over = (a.ball - 1) / 6 + 1;
    auto [it, fresh] = bowlerOfOver.emplace(over, a.bowler);
    EXPECT_EQ(it->second, a.bowler) << "over " << over;
    // emplace keeps the over's first bowler, so fresh holds once an over. The count() check keeps
    // operator[] from inserting a bowler 0 for an over that has none, such as over 0.
    if (fresh && bowlerOfOver.count(over - 1)) {
      EXPECT_NE(bowlerOfOver[over - 1], a.bowler);
    }
  }
}

TEST(HeadlessMatch, EveryMatchEndsAndEveryInningsAddsUp) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    Random random(seed), words(seed + 1000);
    // Odd seeds play 50 overs and even ones 25; every third seed has team 2 bat first. Seeds 1 to
    // 6 already cover all four pairings.
    MatchState m = setUpMatch(seed % 2 ? 50 : 25, seed % 3 ? 1 : 2);
    RecordingHooks hooks(words);
    loadInningsSlots(m, m.battingSide());
    MatchEngine(m, random, hooks).play();
    ASSERT_EQ(hooks.innings.size(), 2u);
    EXPECT_EQ(hooks.results, 1);
    for (const MatchState& innings : hooks.innings) checkInnings(innings, hooks.attempts);
    EXPECT_EQ(m.firstInningsTotal, hooks.innings[0].inningsTotal());
    EXPECT_FALSE(playerOfTheMatch(m).empty());
  }
}

TEST(HeadlessMatch, ASeedPlaysTheSameMatchEveryTime) {
  auto play = [](std::uint64_t seed, std::uint64_t wordSeed) {
    Random random(seed), words(wordSeed);
    MatchState m = setUpMatch(30);
    RecordingHooks hooks(words);
    loadInningsSlots(m, m.battingSide());
    MatchEngine(m, random, hooks).play();
    return hooks.ballLines;
  };
  auto once = play(11, 1);
  EXPECT_EQ(once, play(11, 1));
  // The words are drawn from their own stream: other words, the same cricket.
  EXPECT_EQ(once, play(11, 99));
  // Without this, a recording that is empty or the same for every match would pass the two checks
  // above.
  EXPECT_NE(once, play(12, 1));
}

TEST(HeadlessMatch, PlayHeadlessMatchPlaysBothInnings) {
  Random random(21), words(22);
  MatchState m = setUpMatch(25, 2);
  playHeadlessMatch(m, random, words);
  EXPECT_EQ(m.inningsNumber, 2);
  EXPECT_EQ(m.inningsEnded, 1);
  // Team 2 batted first, so team 1, England, is batting when the match ends.
  EXPECT_EQ(m.battingTeamName, "England");
  EXPECT_NE(m.firstInningsTotal, -1000);
  EXPECT_FALSE(m.matchWinner.empty());
}

// Hooks that keep the ball of every over's end.
class OverEnds : public RecordingHooks {
 public:
  using RecordingHooks::RecordingHooks;
  void commentate(int code, MatchState& m) override {
    // The count is read before the base class handles the call, so it is the ball at which the
    // over's end was announced.
    if (code == -1) overEnds.push_back(m.inningsBalls);
    RecordingHooks::commentate(code, m);
  }
  std::vector<int> overEnds;
};

// Every over ends at its sixth ball, an innings taken up within an over included, watched or
// not; an innings that ends on an over's last ball by its last wicket ends no over there.
TEST(HeadlessMatch, EveryOverEndsAtItsSixthBall) {
  for (bool watched : {true, false}) {
    for (int taken : {0, 75, 77}) {
      SCOPED_TRACE(std::string(watched ? "watched" : "unwatched") + ", taken up after " +
                   std::to_string(taken) + " balls");
      for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Random random(seed), words(seed + 100);
        MatchState m = testing::inningsUnderWay(random);
        m.inningsBalls = taken;
        OverEnds hooks(words);
        if (!watched) hooks.setUnwatched();
        EXPECT_TRUE(MatchEngine(m, random, hooks).playInnings());
        std::vector<int> expected;
        // The first end due is the next multiple of 6: 75 and 77 balls both give (12 + 1) * 6 =
        // 78, and 0 gives 6.
        for (int ball = (taken / 6 + 1) * 6; ball <= m.inningsBalls; ball += 6) {
          // Only the innings' final ball can fail this: all out on ball 120 drops 120, while an
          // innings that stops there with wickets in hand keeps it.
          if (ball < m.inningsBalls || m.wicketsDown < 10) expected.push_back(ball);
        }
        EXPECT_EQ(hooks.overEnds, expected) << "seed " << seed;
      }
    }
  }
}

}  // namespace
}  // namespace longroom
