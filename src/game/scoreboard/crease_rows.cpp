#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "engine/match_state.h"
#include "game/scoreboard/scoreboard.h"

namespace longroom {

namespace {

std::string batsmanFields(const BattingSlot& b) {
  return padRight(b.name, 20) + padRight(b.batStyle, 20) + "   " + formatPicture("###", b.runs) +
         " (" + std::to_string(b.ballsFaced) + ")";
}

void drawRow(Console& con, int row, const std::string& text) {
  clearRow(con, row);
  con.locate(row, 1);
  con.print(text);
}

}  // namespace

void drawCreaseRows(Console& con, const MatchState& m) {
  setNormalColours(con);
  drawRow(con, 20, "Striker:     " + batsmanFields(m.striker()));
  drawRow(con, 21, "Non Striker: " + batsmanFields(m.nonStriker()));
  const FieldingSlot& b = m.bowler();
  drawRow(con, 22,
          "Bowler:      " + padRight(b.name, 20) + padRight(b.bowlStyle, 22) +
              oversTextOf(b.ballsBowled) + " Ovrs " + std::to_string(b.wickets) + "/" +
              std::to_string(b.runsConceded));
}

}  // namespace longroom
