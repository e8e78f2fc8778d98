/*
 * Draws the bowling card from a match state filled by hand and reads the text, colours and figures
 * back at fixed rows and columns. The fixture fills slots, extras and totals, showBowlingCard
 * draws on the virtual console, and the recording terminal keeps a copy of what was shown. The
 * card is read from that copy, because row 1 of the live screen is blank again once the call
 * returns. The tests cover who is listed, whether a next bowler is named and whether the
 * partnerships screen follows.
 */
#include <gtest/gtest.h>

#include "game/scoreboard/match_screens.h"
#include "game/scoreboard/scorecards.h"

namespace longroom {
namespace {

using testing::MatchScreens;

// Slot 7 opened (57 balls), slot 3 bowled second (60 balls); slot 5 was numbered but has not
// bowled; slot 9 is to bowl next and has not bowled yet.
struct BowlingScreens : MatchScreens {
  BowlingScreens() {
    auto set = [&](int slot, const char* name, int spell, int balls, int maidens, int runs,
                   int wickets, int wides, int noBalls) {
      FieldingSlot& f = m.fielding[slot];
      f.name = padRight(name, 20);
      f.spellOrder = spell;
      f.ballsBowled = balls;
      f.maidens = maidens;
      f.runsConceded = runs;
      f.wickets = wickets;
      f.widesBowled = wides;
      f.noBallsBowled = noBalls;
    };
    set(7, "Sam Quick", 1, 57, 1, 40, 2, 3, 0);
    set(3, "Joe Slow", 2, 60, 0, 62, 0, 0, 1);
    set(5, "Rob Idle", 3, 0, 0, 0, 0, 0, 0);
    m.fielding[9].name = padRight("Max Next", 20);
    m.fielding[9].bowlStyle = padRight("Left Arm Spin", 22);
    m.fielding[9].bowlingAverage = 28;
    m.bowlerSlot = 9;
    // 57 + 60 balls, in step with the two bowlers' figures. The runs and extras below add up to 97
    // + 3 + 1 + 2 + 4 = 107, the total the card must show.
    m.inningsBalls = 117;
    m.batsmenRuns = 97;
    m.wides = 3;
    m.noBalls = 1;
    m.legByes = 2;
    m.byes = 4;
  }
  const ScreenModel& card() const {
    // The result points into the terminal's list of shots, so a reference from card() must not be
    // kept across another draw, which may move that list. Throwing on a missing card fails the
    // test instead of dereferencing null.
    const ScreenModel* s = lastShownWith("BOWLING SCORECARD");
    if (!s) throw std::runtime_error("the bowling card was never shown");
    return *s;
  }
  std::string cardText(int r, int c, int n) const { return text(card(), r, c, n); }
  bool partnershipsShown() const { return lastShownWith(" Partnerships ") != nullptr; }
};

// The leading :: is needed: inside longroom a plain testing names longroom::testing, which holds
// the fixtures.
class BowlingCard : public ::testing::Test, public BowlingScreens {};

TEST_F(BowlingCard, BowlersInTheOrderTheyFirstBowledWithTheNextBowlerBelow) {
  showBowlingCard(con, m);
  // Drawing the card also changes the match: slots 7, 3 and 5 hold orders 1 to 3, so the next
  // bowler is given 4.
  EXPECT_EQ(m.fielding[9].spellOrder, 4);
  EXPECT_EQ(cardText(1, 24, 32), " SOUTHAMPTONS BOWLING SCORECARD ");
  struct Field {
    int row, col;
    std::string text;
  };
  // Rates use true fractions of an over: 57 balls print as 9.3 but divide as 9.5, so 40 runs give
  // 4.21, and 107 runs off 19.5 overs give 5.49. Row 7 stays blank because slot 5 has an order but
  // no balls.
  const Field fields[] = {
      {4, 1, "   Player "},
      {4, 25, "Overs"},
      {4, 34, "Mdns"},
      {4, 42, "Runs"},
      {4, 49, "Wkts"},
      {4, 58, " E/R"},
      {4, 66, "Wds"},
      {4, 73, "NBs"},
      {5, 1, "   Sam Quick "},
      {5, 25, " 9.3"},
      {5, 35, " 1 "},
      {5, 42, " 40"},
      {5, 50, " 2"},
      {5, 57, " 4.21"},
      {5, 66, " 3 "},
      {5, 73, " 0 "},
      {6, 1, "   Joe Slow "},
      {6, 25, "10.0"},
      {6, 42, " 62"},
      {6, 57, " 6.20"},
      {6, 73, " 1 "},
      {7, 1, std::string(80, ' ')},
      {9, 1, "     EXTRAS "},
      {9, 18, "Wides: 3 "},
      {9, 32, "No Balls: 1 "},
      {9, 49, "Leg Byes: 2 "},
      {9, 66, "Byes: 4 "},
      {11, 1, "     Overs: 19.3 "},
      {11, 33, "Total: 107/0 "},
      {11, 59, "Run Rate: 5.49 "},
      {12, 1, std::string(80, ' ')},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(cardText(f.row, f.col, static_cast<int>(f.text.size())), f.text) << f.row;
  }
  for (int r : {3, 4, 5, 8, 12}) EXPECT_EQ(card().cell(r, 80).bg, 9) << r;
  EXPECT_EQ(card().cell(13, 1).bg, 0);
  EXPECT_EQ(cardText(21, 1, 80), padRight("         Next Bowler: " + padRight("Max Next", 20), 80));
  EXPECT_EQ(
      cardText(22, 1, 80),
      padRight("         Bowl Type: " + padRight("Left Arm Spin", 22) + "    Average:  28", 80));
  EXPECT_EQ(card().cell(21, 10).bg, 0);
  EXPECT_EQ(m.oversText, "19.3");
  EXPECT_EQ(row(1), std::string(80, ' '));
}

TEST_F(BowlingCard, NoNextBowlerOnceTheInningsIsOver) {
  struct Case {
    const char* what;
    int balls, wickets, inningsNumber, runs, ended;
    bool partnerships;
  };
  const Case cases[] = {
      {"after the last over", 300, 3, 1, 200, -1, true},
      {"all out", 200, 10, 1, 150, -1, false},
      {"chase won off the last ball of an over", 120, 2, 2, 251, -1, true},
      {"innings ended", 121, 2, 1, 100, 1, true},
  };
  for (const auto& c : cases) {
    // A fresh scene per case, since recorded shots pile up and an earlier partnerships screen
    // would still be found.
    BowlingScreens t;
    if (c.inningsNumber == 2) t.chasing(250);
    t.m.bowlerSlot = 3;
    t.m.inningsBalls = c.balls;
    t.m.wicketsDown = c.wickets;
    t.m.batsmenRuns = c.runs;
    t.m.inningsEnded = c.ended;
    showBowlingCard(t.con, t.m, true);
    EXPECT_EQ(t.cardText(21, 1, 80), std::string(80, ' ')) << c.what;
    EXPECT_EQ(t.cardText(22, 1, 80), std::string(80, ' ')) << c.what;
    EXPECT_EQ(t.partnershipsShown(), c.partnerships) << c.what;
  }
}

TEST_F(BowlingCard, PartnershipsFollowEveryFifthOver) {
  struct Case {
    int balls, ended;
    bool partnerships;
  };
  // An exact half goes to the even number, so 27 balls (4.5 overs) give 4 and no partnerships. An
  // ended innings shows them whatever the over.
  const Case cases[] = {
      {27, -1, false},  // 4.5 overs round to 4
      {29, -1, true},   // 4.83 round to 5
      {60, -1, true},  {66, -1, false}, {27, 1, true},
  };
  for (const auto& c : cases) {
    BowlingScreens t;
    t.m.fielding[7].ballsBowled = c.balls;
    t.m.fielding[3].ballsBowled = 0;
    t.m.inningsBalls = c.balls;
    t.m.inningsEnded = c.ended;
    showBowlingCard(t.con, t.m);
    EXPECT_EQ(t.partnershipsShown(), c.partnerships) << c.balls;
  }
}

// The chase passed by a wide off a new bowler's first ball: he is listed with his wide.
TEST_F(BowlingCard, ABowlerWhoBowledOnlyAWideIsListed) {
  // No legal ball was bowled, so the economy has no divisor and prints as dashes. The third listed
  // bowler takes row 7 and moves the extras from row 9 to row 10.
  m.fielding[9].widesBowled = 1;
  m.fielding[9].runsConceded = 1;
  m.wides = 4;
  showBowlingCard(con, m);
  EXPECT_EQ(cardText(7, 1, 12), "   Max Next ");
  EXPECT_EQ(cardText(7, 25, 4), " 0.0");
  EXPECT_EQ(cardText(7, 42, 3), "  1");
  EXPECT_EQ(cardText(7, 57, 5), " -.--");
  EXPECT_EQ(cardText(7, 66, 3), " 1 ");
  EXPECT_EQ(cardText(10, 18, 9), "Wides: 4 ");
}

}  // namespace
}  // namespace longroom
