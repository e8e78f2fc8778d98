#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/match_engine.h"
#include "engine/match_state.h"
#include "engine/pace.h"
#include "game/match/interactive_hooks.h"
#include "game/match/match_setup.h"
#include "game/match/seeded_game.h"
#include "records/score_file.h"

namespace longroom {
namespace {

using testing::SeededGame;

// The game's hooks, counting the delivery attempts (each has its ball line, a no ball too).
class CountingHooks : public InteractiveHooks {
 public:
  using InteractiveHooks::InteractiveHooks;
  void showBallLine(const MatchState& m) override {
    ++attempts;
    InteractiveHooks::showBallLine(m);
  }
  int attempts = 0;
};

struct PacedMatch {
  double pauses = 0;  // seconds of the virtual clock from the first ball to the result screen
  int attempts = 0;
  std::string score;
};

// A seeded match set up at normal speed on the virtual console and played at a pace.
PacedMatch playAt(Pace pace) {
  SeededGame game(5);
  game.terminal.type("25\rnbrm\rthr\rn\r2");
  MatchState m;
  runMatchSetup(game.session, m);
  setPace(m, pace);
  loadInningsSlots(m, m.battingSide());
  writeScoreFileHeader(game.dir, m, game.clock.today());
  CountingHooks hooks(game.session);
  const double start = game.clock.now();
  // The match ends at the result screen, which waits for a key.
  EXPECT_THROW(MatchEngine(m, game.random, hooks).play(), ScriptExhausted);
  return {game.clock.now() - start, hooks.attempts, game.scoreFile()};
}

TEST(MatchPace, QuickIsAQuarterOfEveryPauseOfNormalSpeed) {
  const PacedMatch slow = playAt(Pace::Slow);
  const PacedMatch normal = playAt(Pace::Normal);
  const PacedMatch quick = playAt(Pace::Quick);
  const PacedMatch fast = playAt(Pace::Fast);
  // The pace changes no draw: the same match at every pace.
  EXPECT_EQ(slow.score, normal.score);
  EXPECT_EQ(quick.score, normal.score);
  EXPECT_EQ(fast.score, normal.score);
  EXPECT_EQ(quick.pauses * 4, normal.pauses);
  EXPECT_EQ(slow.pauses - normal.pauses, 2.0 * normal.attempts);
  EXPECT_LT(fast.pauses, quick.pauses);
  EXPECT_GT(quick.pauses, 0);
}

}  // namespace
}  // namespace longroom
