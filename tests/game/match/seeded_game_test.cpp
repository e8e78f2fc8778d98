#include "game/match/seeded_game.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"

namespace longroom {
namespace {

using testing::SeededGame;
using testing::textOf;

// 25 overs, no controlled side, Bramblecombe Blues v Thornbury, normal speed, no venue, normal
// pitch.
constexpr const char* kBrmThrNormalSpeed = "25\rnbrm\rthr\rn\r2";

TEST(SeededGame, ScorePanelCountsTheWicketBallWhileTheDismissalIsShown) {
  SeededGame game(5);
  int dismissalScreens = 0;
  game.terminal.onShow = [&](const ScreenModel& s) {
    // The wicket falls with the second ball of the seventh over; its line stands on row 9.
    const std::string ballLine = s.rowText(9);
    if (ballLine.rfind("6.2  ", 0) != 0 || ballLine.find(", OUT") == std::string::npos) return;
    if (!trim(s.rowText(10)).empty()) return;  // the over has gone on
    if (trim(s.rowText(17)).empty()) return;   // the pause after the ball line, before the wicket
    ++dismissalScreens;
    EXPECT_EQ(textOf(s, 3, 62, 12), "Overs    6.2") << s.dump();
  };
  game.play(kBrmThrNormalSpeed);
  EXPECT_GT(dismissalScreens, 0);
}

bool battingCardOfTheChaseAt(const ScreenModel& s, const std::string& overs) {
  return s.rowText(1).find(" INNINGS ") != std::string::npos &&
         s.rowText(17).find("Overs:  " + overs + " ") != std::string::npos &&
         s.rowText(18).find("Target:") != std::string::npos;
}

// Escape and Y on the batting card at the over end that decides the match: the last over of
// the chase, and a winning run off the sixth ball of an over.
TEST(SeededGame, QuitQuestionIsNotAskedOnTheCardsAfterTheDecidingBall) {
  struct Case {
    std::uint64_t seed;
    const char* setup;
    const char* overs;
  };
  const Case cases[] = {
      {103, "25\rnthr\rdus\rn\r4", "25.0"},
      {7, kBrmThrNormalSpeed, "19.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    SeededGame game(c.seed);
    game.terminal.pressWhen(
        [&](const ScreenModel& s) { return battingCardOfTheChaseAt(s, c.overs); }, "\x1by");
    game.play(c.setup);
    ASSERT_TRUE(game.terminal.allPressed()) << game.con.screen().dump();
    const std::string score = game.scoreFile();
    EXPECT_EQ(score.find("MATCH ABANDONED"), std::string::npos);
    EXPECT_NE(score.find("Man of the match: "), std::string::npos);
    EXPECT_EQ(game.commentaryFile().find("MATCH ABANDONED"), std::string::npos);
  }
}

TEST(SeededGame, BowlingCardNamesNoNextBowlerOnceTheUserHasQuit) {
  SeededGame game(78);
  game.terminal.pressWhen([](const ScreenModel& s) { return s.rowText(13).rfind("3.6  ", 0) == 0; },
                          "\x1by");
  int cardsAfterQuitting = 0;
  game.terminal.onShow = [&](const ScreenModel& s) {
    if (!game.terminal.allPressed()) return;
    if (s.rowText(1).find(" BOWLING SCORECARD ") == std::string::npos) return;
    ++cardsAfterQuitting;
    EXPECT_EQ(trim(s.rowText(21)), "") << s.dump();
    EXPECT_EQ(trim(s.rowText(22)), "") << s.dump();
  };
  game.play(kBrmThrNormalSpeed);
  EXPECT_GT(cardsAfterQuitting, 0);
  EXPECT_NE(game.scoreFile().find("MATCH ABANDONED"), std::string::npos);
}

TEST(SeededGame, BattingCardShowsNoRequiredRateOnceTheChasingSideIsAllOut) {
  SeededGame game(19);
  int allOutCards = 0;
  game.terminal.onShow = [&](const ScreenModel& s) {
    if (s.rowText(1).find(" INNINGS ") == std::string::npos) return;
    if (s.rowText(18).find("Target:") == std::string::npos) return;
    if (s.rowText(17).find("/10 ") == std::string::npos) return;
    ++allOutCards;
    EXPECT_EQ(s.rowText(18).find("Run Rate Req:"), std::string::npos) << s.dump();
  };
  // Millbrook Allsorts v Puddleby Ramblers on a poor pitch: the chase is all out in over 23.
  game.play("25\rnmil\rpud\rn\r3");
  EXPECT_GT(allOutCards, 0);
}

}  // namespace
}  // namespace longroom
