#include "game/editor/player_line.h"

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"

namespace longroom {

std::string playerLine(int position, const TeamRecord& p) {
  return formatPicture("##", position) + "  " + padRight(text(p.name), 20) +
         padRight(text(p.batStyle), 20) + " " + formatPicture("###", p.battingAverage) + "    " +
         padRight(text(p.bowlStyle), 22) + formatPicture("###", p.bowlingAverage);
}

void playerHeadingLine(Console& con, int row) {
  con.printAt(row, 1, "No");
  con.printAt(row, 5, "Player");
  con.printAt(row, 25, "Bat Type");
  con.printAt(row, 46, "Avg");
  con.printAt(row, 53, "Bowl Kind");
  con.printAt(row, 75, "Avg");
}

}  // namespace longroom
