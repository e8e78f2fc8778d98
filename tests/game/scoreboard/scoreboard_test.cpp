#include "game/scoreboard/scoreboard.h"

#include <gtest/gtest.h>

#include "game/scoreboard/match_screens.h"

namespace longroom {
namespace {

using testing::glyphs;
using testing::MatchScreens;

class Scoreboard : public ::testing::Test, public MatchScreens {};

TEST_F(Scoreboard, OverSummaryInTheFirstInnings) {
  m.battingTeamCode = "AB";
  m.fieldingTeamCode = "X";
  m.batsmenRuns = 115;
  m.wides = 3;
  m.noBalls = 2;
  m.byes = 2;
  m.legByes = 1;
  m.wicketsDown = 4;
  m.inningsBalls = 76;  // the 76th ball is being bowled
  m.ballInProgress = true;
  drawOverSummary(con, m);
  EXPECT_EQ(m.battingTeamCode, "AB ");
  EXPECT_EQ(m.fieldingTeamCode, "X  ");
  EXPECT_EQ(m.oversText, "12.3");
  EXPECT_EQ(text(2, 60, 16), "  AB     123/4  ");
  EXPECT_EQ(text(3, 60, 16), "  Overs   12.3  ");
  EXPECT_EQ(text(4, 60, 16), "  R/R:    9.84  ");
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(cell(r, 60).bg, 9) << r;
    EXPECT_EQ(cell(r, 75).fg, 14) << r;
    EXPECT_EQ(cell(r, 76).bg, 0) << r;
  }
  EXPECT_EQ(cell(6, 60).bg, 0);
  EXPECT_EQ(text(1, 35, 16), "  50 over match ");
  EXPECT_EQ(text(2, 35, 16), "   NORTHSHIRE   ");  // 37.5 rounds to 38
  EXPECT_EQ(text(3, 35, 16), "       VS       ");
  EXPECT_EQ(text(4, 35, 16), " SOUTHAMPTONS   ");  // 36.5 rounds to 36
  EXPECT_EQ(text(5, 35, 16), " NORTHSHIRE INN ");
  EXPECT_EQ(cell(2, 40).bg, 0);
  EXPECT_EQ(cell(1, 1).ch, 218);
  EXPECT_EQ(text(2, 1, 25), "\xB3 THE LONGROOMSPECTACLE \xB3");
  EXPECT_EQ(con.cursorRow(), 7);
  EXPECT_EQ(con.cursorCol(), 1);
}

TEST_F(Scoreboard, OverSummaryInTheSecondInningsChargesAnAllOutSideTheFullOvers) {
  chasing(250);
  m.battingTeamCode = "Q";
  m.batsmenRuns = 180;
  m.wicketsDown = 10;
  m.inningsBalls = 240;
  drawOverSummary(con, m);
  EXPECT_EQ(text(2, 60, 16), "  Q      180/10 ");
  EXPECT_EQ(text(3, 60, 16), "  Overs   40.0  ");
  EXPECT_EQ(text(4, 60, 16), "  NOR    250/8  ");
  EXPECT_EQ(text(5, 60, 16), "  R/R:    3.60  ");
  EXPECT_EQ(text(6, 60, 16), std::string(16, ' '));
  EXPECT_EQ(cell(6, 60).bg, 9);
  EXPECT_EQ(cell(6, 75).bg, 9);
  EXPECT_EQ(cell(6, 76).bg, 0);
  EXPECT_EQ(text(5, 34, 17), "SOUTHAMPTONS INN ");  // 34.5 rounds to 34
}

TEST_F(Scoreboard, OverSummaryBeforeAnyBallReadsNought) {
  drawOverSummary(con, m);
  EXPECT_EQ(text(3, 62, 12), "Overs    0.0");
  EXPECT_EQ(text(4, 62, 12), "R/R:    0.00");
}

TEST_F(Scoreboard, CreaseRowsStandAtFixedColumns) {
  con.printAt(20, 70, "leftover text");
  m.batting[1].name = padRight("Tom Baxter", 20);
  m.batting[1].batStyle = padRight("Left Hand Bat", 20);
  m.batting[1].runs = 45;
  m.batting[1].ballsFaced = 60;
  m.batting[2].runs = 101;
  m.batting[2].ballsFaced = 7;
  m.fielding[11].name = padRight("Sam Quick", 20);
  m.fielding[11].bowlStyle = padRight("Right Arm Fast", 22);
  m.fielding[11].ballsBowled = 57;
  m.fielding[11].wickets = 2;
  m.fielding[11].runsConceded = 35;
  drawCreaseRows(con, m);
  EXPECT_EQ(text(20, 1, 33), "Striker:     Tom Baxter          ");
  EXPECT_EQ(text(20, 34, 23), "Left Hand Bat          ");
  EXPECT_EQ(text(20, 57, 24), " 45 (60)" + std::string(16, ' '));
  EXPECT_EQ(text(21, 1, 13), "Non Striker: ");
  EXPECT_EQ(text(21, 14, 20), padRight("Bat Man2", 20));
  EXPECT_EQ(text(21, 54, 10), "   101 (7)");
  EXPECT_EQ(text(22, 1, 33), "Bowler:      Sam Quick           ");
  EXPECT_EQ(text(22, 34, 22), padRight("Right Arm Fast", 22));
  EXPECT_EQ(text(22, 56, 14), "9.3 Ovrs 2/35 ");
}

TEST_F(Scoreboard, GraphBarForms) {
  const int runs[] = {0, 1, 24, 20, 5};
  for (int k = 1; k <= 5; ++k) {
    m.overRuns[k] = runs[k - 1];
    m.batsmenRuns += runs[k - 1];
  }
  m.inningsBalls = 30;
  m.lastOverTotal = 50;
  showOverGraph(con, m);
  ASSERT_EQ(terminal.shots.size(), 1u);
  const ScreenModel& s = shown(0);
  EXPECT_EQ(terminal.shots[0].time, 0);
  EXPECT_EQ(clock.now(), 3);
  EXPECT_EQ(text(s, 1, 2, 3), "20\xC5");
  EXPECT_EQ(text(s, 21, 2, 3), " 0\xC5");
  const std::string sides = "\xB3  \xB3";
  const std::string top = "\xDA\xC4\xC4\xBF";
  // A maiden lies on the axis.
  EXPECT_EQ(text(s, 21, 4, 7), "\xC5" + glyphs(196, 5) + "\xC5");
  EXPECT_EQ(text(s, 20, 5, 4), " MDN");
  EXPECT_EQ(text(s, 22, 5, 4), "  1 ");
  // One run: a bare lid.
  EXPECT_EQ(text(s, 20, 10, 4), top);
  EXPECT_EQ(text(s, 19, 10, 4), "    ");
  // More than 20: full height, the value on row 1.
  EXPECT_EQ(text(s, 1, 15, 4),
            "\xB3"
            "24\xB3");
  for (int r = 2; r <= 20; ++r) EXPECT_EQ(text(s, r, 15, 4), sides) << r;
  // Exactly 20: a box whose lid is row 1.
  EXPECT_EQ(text(s, 1, 20, 4), top);
  EXPECT_EQ(text(s, 2, 20, 4),
            "\xB3"
            "20\xB3");
  EXPECT_EQ(text(s, 3, 20, 4), sides);
  // Five runs: five rows tall, the value in the top row but one.
  EXPECT_EQ(text(s, 16, 25, 4), top);
  EXPECT_EQ(text(s, 17, 25, 4), "\xB3 5\xB3");
  EXPECT_EQ(text(s, 18, 25, 4), sides);
  EXPECT_EQ(text(s, 20, 25, 4), sides);
  EXPECT_EQ(text(s, 15, 25, 4), "    ");
  EXPECT_EQ(text(s, 21, 25, 7), "\xC5\xC4\xC4\xC5\xC4\xC4 ");
  EXPECT_EQ(text(s, 22, 26, 2), " 5");
  EXPECT_EQ(s.rowText(23), padRight("Northshire 50/0                 Overs: 5                      "
                                    "Run Rate:10.00",
                                    80));
  EXPECT_EQ(s.cursorRow(), 20);
  EXPECT_EQ(row(1), std::string(80, ' '));
  EXPECT_EQ(row(23), std::string(80, ' '));
}

TEST_F(Scoreboard, GraphPagesFifteenBarsAtATime) {
  struct Case {
    int balls;
    std::vector<std::string> lastBarOfPage;  // the number under the page's last bar
    std::vector<double> pauseStarts;
  };
  const Case cases[] = {
      {188, {"15", "30", "31"}, {0, 1, 2}},
      {190, {"15", "30", "32"}, {0, 1, 2}},
      {180, {"15", "30"}, {0, 1}},  // no empty third page
  };
  for (const auto& c : cases) {
    MatchScreens t;
    for (int k = 1; k <= 31; ++k) t.m.overRuns[k] = k % 3;  // over 30 is a maiden
    t.m.inningsBalls = c.balls;
    t.m.batsmenRuns = 40;
    t.m.lastOverTotal = 37;
    showOverGraph(t.con, t.m);
    ASSERT_EQ(t.terminal.shots.size(), c.lastBarOfPage.size()) << c.balls;
    for (std::size_t p = 0; p < c.lastBarOfPage.size(); ++p) {
      const ScreenModel& s = t.shown(p);
      EXPECT_EQ(t.terminal.shots[p].time, c.pauseStarts[p]) << c.balls;
      int bars = std::stoi(c.lastBarOfPage[p]) - 15 * static_cast<int>(p);
      EXPECT_EQ(text(s, 22, 5 * bars + 1, 2), c.lastBarOfPage[p]) << c.balls << " page " << p;
      if (bars < 15) {
        EXPECT_EQ(text(s, 22, 5 * bars + 6, 2), "  ") << c.balls << " page " << p;
      }
      EXPECT_EQ(text(s, 23, 33, 10), "Overs: " + std::to_string(c.balls / 6) + " ") << c.balls;
    }
    EXPECT_EQ(text(t.shown(1), 20, 75, 4), " MDN");
    EXPECT_EQ(text(t.shown(1), 22, 6, 2), "16");
    EXPECT_EQ(t.clock.now(), c.pauseStarts.back() + 3);
  }
  // The unfinished 32nd over shows its three runs so far, not a maiden.
  MatchScreens t;
  t.m.inningsBalls = 190;
  t.m.batsmenRuns = 40;
  t.m.lastOverTotal = 37;
  showOverGraph(t.con, t.m);
  EXPECT_EQ(text(t.shown(2), 19, 10, 4), "\xB3 3\xB3");
  EXPECT_EQ(text(t.shown(2), 20, 5, 4), " MDN");  // over 31 had no run
}

}  // namespace
}  // namespace longroom
