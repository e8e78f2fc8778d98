/*
 * Checks the batting card against a match state filled in by hand, without playing a match.
 * showBattingCard goes on to other screens after the card, so the card is looked up among the
 * screens the terminal recorded, while plain text and cell reads see what is on display at the
 * end. The state is a plain base class as well as part of the fixture, so a test can build further
 * independent copies for its cases. Keys have to be queued before the call, since a wait with none
 * left throws ScriptExhausted.
 */
#include <gtest/gtest.h>

#include "game/scoreboard/match_screens.h"
#include "game/scoreboard/scorecards.h"

namespace longroom {
namespace {

using testing::MatchScreens;

// The first innings at 150/2 after 100 balls, with a batsman out, one in, one run out without
// facing and one yet to bat.
struct BattingScreens : MatchScreens {
  // The figures have to agree with one another: 45 and 101 make the 146 batsmen's runs, and 2
  // wides, 1 no-ball and 1 leg bye add 4 extras for a total of 150. Slot 4 has an empty howOut,
  // which marks a batsman whose row shows his name alone.
  BattingScreens() {
    auto set = [&](int slot, const char* name, const char* howOut, int runs, int balls, int fours,
                   int sixes) {
      BattingSlot& b = m.batting[slot];
      b.name = padRight(name, 20);
      b.howOut = howOut;
      b.runs = runs;
      b.ballsFaced = balls;
      b.fours = fours;
      b.sixes = sixes;
    };
    set(1, "Tom Baxter", "c Smith b Jones", 45, 60, 5, 1);
    set(2, "Ian Long", "not out", 101, 70, 12, 2);
    set(3, "Ed Quick", "run out (Smith)", 0, 0, 0, 0);
    set(4, "Al Waiting", "", 0, 0, 0, 0);
    m.wicketsDown = 2;
    m.strikerSlot = 2;
    m.nonStrikerSlot = 4;
    m.batsmenRuns = 146;
    m.wides = 2;
    m.noBalls = 1;
    m.legByes = 1;
    m.inningsBalls = 100;
    // One bowler is given all 100 balls, matching inningsBalls, for the bowling card that follows
    // the batting card.
    m.fielding[11].ballsBowled = 100;
    m.fielding[11].spellOrder = 1;
  }
  // Throwing makes a card that never appeared fail the test with a clear message instead of
  // dereferencing a null pointer.
  const ScreenModel& card() const {
    const ScreenModel* s = lastShownWith(" INNINGS ");
    if (!s) throw std::runtime_error("the batting card was never shown");
    return *s;
  }
  std::string cardText(int r, int c, int n) const { return text(card(), r, c, n); }
  // Looks through the recorded screens because a prompt may have been replaced by the time the
  // call returns.
  bool wasShown(const std::string& what) const {
    for (const auto& s : terminal.shots) {
      if (s.screen.dump().find(what) != std::string::npos) return true;
    }
    return false;
  }
};

class BattingCard : public ::testing::Test, public BattingScreens {};

TEST_F(BattingCard, FirstInningsColumnsAndTotals) {
  showBattingCard(con, m);
  EXPECT_EQ(cardText(1, 30, 20), " NORTHSHIRE INNINGS ");
  EXPECT_EQ(card().cell(1, 30).bg, 9);
  EXPECT_EQ(card().cell(2, 1).bg, 0);
  EXPECT_EQ(
      cardText(4, 1, 80),
      padRight("  Player              Status                         Runs  Blls  4s  6s   S/R",
               80));
  // The strike rate is runs per hundred balls: 45 off 60 gives 75.0 and 101 off 70 gives 144.3.
  // The run rate is per six balls, 150 off 100 giving 9.00, and 100 balls are 16 overs and 4
  // balls.
  struct Field {
    int row, col;
    std::string text;
  };
  const Field fields[] = {
      {5, 1, "  Tom Baxter          c Smith b Jones "},
      {5, 54, " 45    60    5   1   75.0% "},
      {6, 54, "101    70   12   2  144.3% "},
      // Run out without facing a ball: runs and balls but no strike rate.
      {7, 23, padRight("run out (Smith)", 31) + "  0     0    0   0" + std::string(8, ' ')},
      {8, 1, padRight("  Al Waiting", 80)},
      {17, 1, "  Total:  150/2       Extras:  4 "},
      {17, 45, "Overs:  16.4"},
      {17, 65, "Run rate:  9.00 "},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(cardText(f.row, f.col, static_cast<int>(f.text.size())), f.text) << f.row;
  }
  EXPECT_EQ(m.oversText, "16.4");
  // The coloured border runs from row 3 to row 18 here. In a chase it reaches one row further, as
  // row 18 then holds the target.
  for (int r = 3; r <= 18; ++r) {
    EXPECT_EQ(card().cell(r, 1).bg, 9) << r;
    EXPECT_EQ(card().cell(r, 80).bg, 9) << r;
  }
  EXPECT_EQ(card().cell(19, 1).bg, 0);
  EXPECT_EQ(cardText(18, 1, 80), std::string(80, ' '));
  // The card waits two seconds, then the bowling card follows and the over summary is redrawn.
  EXPECT_TRUE(lastShownWith("BOWLING SCORECARD") != nullptr);
  // By now this is the over summary, not the card, so the current screen is read.
  EXPECT_EQ(text(2, 62, 12), "NOR    150/2");
  EXPECT_EQ(con.cursorRow(), 7);
}

TEST_F(BattingCard, SecondInningsShowsTheTargetAndTheRequiredRateWhileItMeansSomething) {
  struct Case {
    int runs, balls;
    std::string requiredRate;
  };
  // The 4 extras count as well, so 146 off the bat is 150 and 246 is 250. The first case needs 251
  // less 150, or 101, from the 200 balls left of 300: 101 * 6 / 200 = 3.03. With the scores level
  // one run is still wanted, yet the rate is blank; with no balls left there is nothing to divide
  // by.
  const Case cases[] = {
      {146, 100, "Run Rate Req:  3.03"},  // 101 more from 200 balls
      {246, 100, ""},                     // level: no longer shown
      {146, 300, ""},                     // no balls left
  };
  for (const auto& c : cases) {
    BattingScreens t;
    t.chasing(250);
    t.m.batsmenRuns = c.runs;
    t.m.inningsBalls = c.balls;
    showBattingCard(t.con, t.m);
    EXPECT_EQ(t.cardText(1, 29, 22), " SOUTHAMPTONS INNINGS ");
    EXPECT_EQ(t.cardText(18, 1, 60), padRight("  Target: 251", 60)) << c.runs;
    EXPECT_EQ(t.cardText(18, 61, 20), padRight(c.requiredRate, 20)) << c.runs;
    EXPECT_EQ(t.card().cell(19, 1).bg, 9);
    EXPECT_EQ(t.card().cell(19, 80).bg, 9);
  }
}

TEST_F(BattingCard, EscapeAsksWhetherToQuitUntilTheMatchHasEnded) {
  terminal.typeAt(0, kEscape);
  terminal.type("y");
  showBattingCard(con, m);
  EXPECT_EQ(m.abandoned, 1);
  EXPECT_EQ(text(23, 1, 80), std::string(80, ' '));

  BattingScreens ended;
  ended.chasing(250);
  // An innings that ends during the chase ends the match, so Escape must neither ask the question
  // nor set abandoned.
  ended.m.inningsEnded = 1;
  ended.terminal.typeAt(0, kEscape);
  // Asking would wait for an answer the script does not hold.
  EXPECT_NO_THROW(showBattingCard(ended.con, ended.m));
  EXPECT_EQ(ended.m.abandoned, 0);
}

TEST_F(BattingCard, EndOfInningsWaitsForTheSpaceBarWhenTheUserPlays) {
  m.inningsEnded = 1;
  m.endOfInningsPause = 1;
  m.controlledTeam = 1;
  // x is not the space bar, so the wait goes on until the script is empty. The pause flag is still
  // 1 because it is cleared only once the wait is over.
  type("x");
  EXPECT_THROW(showBattingCard(con, m), ScriptExhausted);
  EXPECT_EQ(text(22, 33, 14), "END OF INNINGS");
  EXPECT_EQ(text(23, 27, 26), "Press SpaceBar to continue");
  EXPECT_EQ(cell(22, 33).bg, 0);
  EXPECT_EQ(m.endOfInningsPause, 1);

  // With team 1 controlled, x is passed over and the space ends the wait. With -1 no key is
  // queued: the prompt must not appear, but the flag still has to be cleared.
  for (int controlled : {1, -1}) {
    BattingScreens t;
    t.m.inningsEnded = 1;
    t.m.endOfInningsPause = 1;
    t.m.controlledTeam = controlled;
    if (controlled == 1) t.type("x ");
    showBattingCard(t.con, t.m);
    EXPECT_EQ(t.m.endOfInningsPause, 0);
    EXPECT_EQ(t.wasShown("END OF INNINGS"), controlled == 1);
  }
}

}  // namespace
}  // namespace longroom
