#include "game/editor/style_legend.h"

#include <string>

#include "console/console.h"
#include "console/prompts.h"

namespace longroom {

void styleLegend(Console& con) {
  setHighlightColours(con);
  for (int row = 3; row <= 19; ++row) con.printAt(row, 48, std::string(30, ' '));
  con.printAt(4, 50, "BATTING");
  con.printAt(5, 50, "r    Right Handed Batsman");
  con.printAt(6, 50, "l    Left Handed Batsman");
  con.printAt(8, 50, "BOWLING");
  const char* bowling[] = {"r    Right Arm Fast Medium", "l    Left Arm Fast Medium",
                           "f    Right Arm Fast",        "lf   Left Arm Fast",
                           "ls   Right Arm Leg Break",   "os   Right Arm Off Spin",
                           "las  Left Arm Spin",         "m    Right Arm Medium",
                           "lm   Left Arm Medium",       "k    Keeper"};
  int row = 9;
  for (const char* line : bowling) con.printAt(row++, 50, line);
  setNormalColours(con);
}

}  // namespace longroom
