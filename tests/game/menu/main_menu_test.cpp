/*
 * Drives the whole program from its start with scripted keys on a virtual console, then reads the
 * screen that is left. When the keys run out, the next wait throws ScriptExhausted and the picture
 * stays as it was, so the tests expect that exception wherever the program has not exited. Keys
 * must therefore be queued before runProgram is called. Time comes from the session's virtual
 * clock, which lets the pause at exit be measured. A test that needs another run builds a fresh
 * session for it.
 */
#include "game/menu/main_menu.h"

#include <gtest/gtest.h>

#include "game/menu/program.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;

class MainMenu : public ::testing::Test {
 protected:
  // Runs the program until the script runs out; the screen then shows where it stopped.
  void runUntilScriptEnds() { EXPECT_THROW(runProgram(v.con, v.clock, v.dir, 1), ScriptExhausted); }
  // Entries 1 to 6 stand on rows 13 to 18, so a bar on row 16 gives 4. Column 23 lies inside the
  // bar, which starts at column 22; 0 means that no entry is lit.
  int highlighted() {
    for (int row = 13; row <= 18; ++row) {
      if (v.cell(row, 23).bg == 7) return row - 12;
    }
    return 0;
  }
  VirtualSession v;
};

TEST_F(MainMenu, DrawsTitleBoxEntriesAndHighlight) {
  runUntilScriptEnds();
  EXPECT_EQ(v.text(6, 28, 19), "  MARLOWEVANTIS'S  ");
  EXPECT_EQ(v.text(7, 28, 19), " LONGROOMSPECTACLE ");
  EXPECT_EQ(v.cell(6, 28).fg, 0);
  EXPECT_EQ(v.cell(6, 28).bg, 7);
  // Codes 218, 191, 192 and 217 are the corners of a single-line box in code page 437; 196 and 179
  // are its horizontal and vertical sides.
  EXPECT_EQ(v.cell(9, 19).ch, 218);
  EXPECT_EQ(v.cell(9, 20).ch, 196);
  EXPECT_EQ(v.cell(9, 58).ch, 191);
  EXPECT_EQ(v.cell(15, 19).ch, 179);
  EXPECT_EQ(v.cell(15, 58).ch, 179);
  EXPECT_EQ(v.cell(20, 19).ch, 192);
  EXPECT_EQ(v.cell(20, 58).ch, 217);
  EXPECT_EQ(v.text(11, 30, 17), "MAIN OPTIONS MENU");
  EXPECT_EQ(v.text(13, 22, 34), " 1. Play One Day Match            ");
  EXPECT_EQ(v.text(18, 22, 34), " 6. Exit Simulator                ");
  EXPECT_EQ(highlighted(), 1);
  // The lit entry has its colours swapped, 0 on 7, while its neighbour keeps 7 on 0.
  EXPECT_EQ(v.cell(13, 22).fg, 0);
  EXPECT_EQ(v.cell(14, 22).bg, 0);
  EXPECT_EQ(v.cell(14, 22).fg, 7);
}

// Enter is not among the keys, so the program is still in the menu when they run out. The
// highlight starts at 1 and does not wrap: Up at 1 stays on 1 and Down at 6 stays on 6. In the
// last case 5 goes up to 4, and the x and Left change nothing.
TEST_F(MainMenu, DigitsAndArrowsMoveTheHighlightOnly) {
  struct Case {
    std::vector<Key> keys;
    int expected;
  } cases[] = {
      {{'4'}, 4}, {{kUp}, 1}, {{'6', kDown}, 6}, {{kDown, kDown}, 3}, {{'5', kUp, 'x', kLeft}, 4},
  };
  for (const auto& c : cases) {
    VirtualSession w;
    for (Key k : c.keys) w.key(k);
    EXPECT_THROW(runProgram(w.con, w.clock, w.dir, 1), ScriptExhausted);
    // highlighted() reads the fixture's own session, so the same search is made here on w.
    int found = 0;
    for (int row = 13; row <= 18; ++row) {
      if (w.cell(row, 23).bg == 7) found = row - 12;
    }
    EXPECT_EQ(found, c.expected);
  }
}

TEST_F(MainMenu, ExitShowsClosingLinesForTenSecondsThenClears) {
  v.key('6');
  v.key(kEnter);
  double start = v.clock.now();
  EXPECT_EQ(runProgram(v.con, v.clock, v.dir, 1), 0);
  EXPECT_NEAR(v.clock.now() - start, 10, 1.01);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(v.row(r), std::string(80, ' '));
}

TEST_F(MainMenu, ExitClosingLinesAndAKeyEndsTheWait) {
  v.key('6');
  v.key(kEnter);
  // The key comes three seconds in, so an end before 5 shows that it cut the ten-second wait
  // short.
  v.terminal.typeAt(3.0, 'x');
  runProgram(v.con, v.clock, v.dir, 1);
  EXPECT_LT(v.clock.now(), 5);
}

TEST_F(MainMenu, ClosingLinesAreCentredOnRow22) {
  v.key('6');
  v.key(kEnter);
  v.terminal.setWaitLimit(2);
  // Stop inside the 10-second pause to see the lines.
  EXPECT_THROW(runProgram(v.con, v.clock, v.dir, 1), ScriptExhausted);
  EXPECT_EQ(v.text(22, 23, 34), "Marlowevantis's Longroomspectacle ");
}

TEST_F(MainMenu, HelpShowsTwoPagesAndReturns) {
  v.key('5');
  v.key(kEnter);
  runUntilScriptEnds();
  EXPECT_EQ(v.text(1, 1, 27), "THE LONGROOMSPECTACLE v 5.3");
  EXPECT_EQ(v.text(3, 1, 26), "Programmed and designed by");
  EXPECT_EQ(v.text(4, 1, 13), "MARLOWEVANTIS");
  EXPECT_EQ(v.text(10, 1, 73),
            "This program is intended for those only who are familiar with the game of");
  EXPECT_EQ(v.text(20, 1, 74),
            "Pakistan, it is also the filename where this team is saved. While creating");
  EXPECT_EQ(v.text(22, 28, 25), "Press any key to continue");

  // One more key turns to the second page, and a second one goes back to the main menu. Each stage
  // is a new run, because a run is over once its script is used up.
  VirtualSession w;
  w.key('5');
  w.key(kEnter);
  w.type("a");
  EXPECT_THROW(runProgram(w.con, w.clock, w.dir, 1), ScriptExhausted);
  EXPECT_EQ(w.text(1, 1, 39), "MARLOWEVANTIS'S LONGROOMSPECTACLE v 5.3");
  EXPECT_EQ(w.text(3, 1, 71),
            "a team, for each player his batting and bowling style is asked for. You");
  EXPECT_EQ(w.text(8, 1, 9), "IMPORTANT");
  EXPECT_EQ(w.text(20, 1, 48), "it later. The same goes for the commentary file.");

  VirtualSession x;
  x.key('5');
  x.key(kEnter);
  x.type("ab");
  EXPECT_THROW(runProgram(x.con, x.clock, x.dir, 1), ScriptExhausted);
  EXPECT_EQ(x.text(11, 30, 17), "MAIN OPTIONS MENU");
}

TEST_F(MainMenu, TeamsSubmenuRedrawsOnOtherKeysAndExitsOn4) {
  v.key('3');
  // 9 is not an entry here: the submenu is still up afterwards, with the cursor waiting for a
  // choice.
  v.key(kEnter);
  v.type("9");
  runUntilScriptEnds();
  EXPECT_EQ(v.text(12, 27, 19), "  1. Create Team   ");
  EXPECT_EQ(v.text(15, 27, 19), "  4. Exit          ");
  EXPECT_EQ(v.cell(1, 1).ch, 218);
  EXPECT_EQ(v.con.cursorRow(), 16);
  EXPECT_EQ(v.con.cursorCol(), 32);

  VirtualSession w;
  w.key('3');
  w.key(kEnter);
  w.type("4");
  EXPECT_THROW(runProgram(w.con, w.clock, w.dir, 1), ScriptExhausted);
  EXPECT_EQ(w.text(11, 30, 17), "MAIN OPTIONS MENU");
}

TEST_F(MainMenu, OldScoresSubmenuAsksAgainUntilOneToFive) {
  v.key('4');
  v.key(kEnter);
  // Three refused keys, one below the range, a letter and one above it; the prompt is still
  // waiting after the last.
  v.type("0x9");
  runUntilScriptEnds();
  EXPECT_EQ(v.text(12, 25, 27), "1. Display Recentmost Score");
  EXPECT_EQ(v.text(15, 25, 17), "4. Commentry File");
  EXPECT_EQ(v.text(16, 25, 7), "5. Exit");
  EXPECT_EQ(v.con.cursorRow(), 17);
  EXPECT_EQ(v.con.cursorCol(), 28);

  VirtualSession w;
  w.key('4');
  w.key(kEnter);
  w.type("5");
  EXPECT_THROW(runProgram(w.con, w.clock, w.dir, 1), ScriptExhausted);
  EXPECT_EQ(w.text(11, 30, 17), "MAIN OPTIONS MENU");
}

}  // namespace
}  // namespace longroom
