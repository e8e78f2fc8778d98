#include "game/stats/statistics_menu.h"

#include "console/console.h"
#include "console/prompts.h"
#include "game/menu/session.h"
#include "game/stats/all_teams_walk.h"
#include "game/stats/player_profiles.h"
#include "game/stats/statistics_eraser.h"

namespace longroom {
namespace {

void drawMenu(Console& con, int col, const char* const (&lines)[3]) {
  con.cls();
  titleBox(con);
  for (int i = 0; i < 3; ++i) con.printAt(13 + i, col, lines[i]);
}

void viewMenu(Session& s) {
  Console& con = s.con;
  drawMenu(con, 25,
           {"1. View stats of a team", "2. View stats of all teams", "3. Back to Main Menu"});
  int choice = 0;
  while (choice < 1 || choice > 3) {
    clearRow(con, 16);
    con.locate(16, 28, true);
    choice = keyValue(con.waitKey());
  }
  con.screen().setCursorVisible(false);
  if (choice == 1) {
    do {
      showPlayerProfiles(s, "");
    } while (con.flags.escape != 1);
  } else if (choice == 2) {
    allTeamsWalk(s);
  }
}

}  // namespace

void statisticsMenu(Session& s) {
  Console& con = s.con;
  con.flags.escape = -1;
  drawMenu(con, 30, {"1. View Stats", "2. Erase Stats", "3. Back to main"});
  con.locate(16, 33, true);
  Key k = con.waitKey();
  con.lineBreak();
  con.lineBreak();
  if (k == '2') {
    eraseStatistics(s);
  } else if (k == '1') {
    viewMenu(s);
  }
}

}  // namespace longroom
