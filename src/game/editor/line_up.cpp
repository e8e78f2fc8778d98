#include "game/editor/line_up.h"

#include "console/console.h"
#include "console/prompts.h"
#include "game/editor/player_line.h"
#include "game/editor/player_swap.h"
#include "game/menu/session.h"
#include "game/stats/statistics_viewer.h"
#include "store/new_team.h"
#include "store/team_file.h"

namespace longroom {
namespace {

constexpr int kPlayingEleven = 11;

}  // namespace

void lineUpList(Session& s, const std::string& teamCode, int players) {
  Console& con = s.con;
  con.cls();
  TeamFile file = TeamFile::read(s.dir, teamFileName(teamCode));
  con.printAt(1, 1, toUpper(text(file.record(kHeaderRecord).name)) + " Line Up");
  playerHeadingLine(con, 2);
  con.locate(3, 1);
  for (int p = 1; p <= players; ++p) {
    TeamRecord player = file.record(p);
    if (!slotInUse(player, p)) continue;
    if (p > kPlayingEleven) con.color(8, 8);
    con.print(playerLine(p, player), true);
  }
  setNormalColours(con);
}

void battingOrderChange(Session& s, const std::string& teamCode) {
  Console& con = s.con;
  lineUpList(s, teamCode, kSquadSize);
  for (;;) {
    con.printAt(22, 1, "Player to move: ");
    int from = digitsField(con, 22, 18, 2, 0);
    int to = 0;
    if (from > 0) {
      con.printAt(22, 40, "New Position:  ");
      con.nextZone();
      to = digitsField(con, 22, 56, 2, 0);
    }
    if (from >= 1 && from <= kSquadSize && to >= 1 && to <= kSquadSize) {
      const bool swapped = swapPlayers(s.dir, teamFileName(teamCode), from, to);
      lineUpList(s, teamCode, kSquadSize);
      if (!swapped) centredText(con, "THE NEW ORDER COULD NOT BE SAVED", 23);
    } else {
      centredText(con, "Please enter valid positions between 1 and 18", 23);
    }
    centredText(con, "Press any key to return, S to view players stats, ESC to Exit", 24);
    Key k = con.waitKey();
    for (int row : {22, 23, 24}) clearRow(con, row);
    if (upperKey(k) == 'S') {
      statisticsViewer(s, teamCode);
      lineUpList(s, teamCode, kSquadSize);
    } else if (k == kEscape) {
      return;
    }
  }
}

}  // namespace longroom
