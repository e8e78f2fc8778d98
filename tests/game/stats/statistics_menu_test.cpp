#include "game/stats/statistics_menu.h"

#include <gtest/gtest.h>

#include "game/menu/program.h"
#include "game/stats/statistics_viewer.h"
#include "game/stats/team_fixture.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;

TEST(StatisticsMenu, DrawsItsChoicesUnderTheTitleBox) {
  VirtualSession v;
  EXPECT_THROW(statisticsViewer(v.session, ""), ScriptExhausted);
  EXPECT_EQ(v.cell(1, 1).ch, 218);
  EXPECT_EQ(v.text(2, 1, 25), "\xB3 THE LONGROOMSPECTACLE \xB3");
  EXPECT_EQ(v.text(13, 30, 13), "1. View Stats");
  EXPECT_EQ(v.text(14, 30, 14), "2. Erase Stats");
  EXPECT_EQ(v.text(15, 30, 15), "3. Back to main");
  EXPECT_EQ(v.con.cursorRow(), 16);
  EXPECT_EQ(v.con.cursorCol(), 33);
  EXPECT_TRUE(v.con.screen().cursorVisible());
  EXPECT_EQ(v.session.con.flags.escape, -1);
}

TEST(StatisticsMenu, ViewMenuAsksUntilItGetsOneToThree) {
  VirtualSession v;
  v.type("19x");
  EXPECT_THROW(statisticsViewer(v.session, ""), ScriptExhausted);
  EXPECT_EQ(v.text(13, 25, 23), "1. View stats of a team");
  EXPECT_EQ(v.text(14, 25, 26), "2. View stats of all teams");
  EXPECT_EQ(v.text(15, 25, 20), "3. Back to Main Menu");
  EXPECT_EQ(v.con.cursorRow(), 16);
  EXPECT_EQ(v.con.cursorCol(), 28);

  VirtualSession w;
  w.type("193");
  statisticsViewer(w.session, "");
  EXPECT_EQ(w.session.con.flags.escape, -1);
  EXPECT_FALSE(w.con.screen().cursorVisible());
}

TEST(StatisticsMenu, MainMenuRestartsTheViewerAfterViewingUntilBackToMain) {
  VirtualSession v;
  testing::writeTeam(v.dir, "AAA", "Alpha", {});
  v.type("2");
  v.key(kEnter);
  v.type("12");  // the all-teams walk
  v.key(kEscape);
  v.key('x');  // leaves the records screen: the viewer starts again
  EXPECT_THROW(runProgram(v.con, v.clock, v.dir, 1), ScriptExhausted);
  EXPECT_EQ(v.text(13, 30, 13), "1. View Stats") << v.dump();

  VirtualSession w;
  w.type("2");
  w.key(kEnter);
  w.type("3");
  EXPECT_THROW(runProgram(w.con, w.clock, w.dir, 1), ScriptExhausted);
  EXPECT_EQ(w.text(11, 30, 17), "MAIN OPTIONS MENU");
}

}  // namespace
}  // namespace longroom
