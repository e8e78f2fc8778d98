#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "engine/match_state.h"
#include "game/scoreboard/card_parts.h"
#include "game/scoreboard/scoreboard.h"
#include "game/scoreboard/scorecards.h"

namespace longroom {

namespace {

// Every dismissal text and "not out" have one of these letters; a batsman yet to bat has none.
bool hasBatted(const BattingSlot& b) { return b.howOut.find_first_of("(bo") != std::string::npos; }

void drawBatsman(Console& con, int row, const BattingSlot& b) {
  con.printAt(row, 3, trimRight(b.name));
  con.printAt(row, 23, trimRight(b.howOut));
  if (!hasBatted(b)) return;
  con.printAt(row, 54, formatPicture("###", b.runs));
  con.printAt(row, 60, formatPicture("###", b.ballsFaced));
  con.printAt(row, 66, formatPicture("##", b.fours));
  con.printAt(row, 70, formatPicture("##", b.sixes));
  if (b.ballsFaced > 0) {
    con.printAt(row, 74, formatPicture("###.#", b.runs * 100.0 / b.ballsFaced) + "%");
  }
}

void drawChase(Console& con, const MatchState& m) {
  clearRow(con, 18);
  con.printAt(18, 3, "Target:" + printNumberText(m.firstInningsTotal + 1));
  const int ballsLeft = m.oversPerInnings * 6 - m.completedBalls();
  // No rate is required of a side with no batsman left.
  if (m.inningsTotal() < m.firstInningsTotal && ballsLeft != 0 && m.wicketsDown < 10) {
    double required =
        static_cast<double>(m.firstInningsTotal + 1 - m.inningsTotal()) / ballsLeft * 6;
    con.printAt(18, 61, "Run Rate Req:" + formatPicture("###.##", required));
  }
  clearRow(con, 19);
}

}  // namespace

void showBattingCard(Console& con, MatchState& m, bool atOverEnd) {
  setNormalColours(con);
  con.cls();
  setHighlightColours(con);
  centredText(con, " " + toUpper(trimRight(m.battingTeamName) + " innings "), 1);
  for (int row = 3; row <= 18; ++row) clearRow(con, row);
  con.printAt(4, 3, "Player");
  con.printAt(4, 23, "Status");
  con.printAt(4, 54, "Runs");
  con.printAt(4, 60, "Blls");
  con.printAt(4, 66, "4s");
  con.printAt(4, 70, "6s");
  con.printAt(4, 74, " S/R");
  for (int slot = 1; slot <= kSlots; ++slot) drawBatsman(con, slot + 4, m.batting[slot]);
  printTotalsRow(con, m, 17);
  if (m.firstInningsTotal != -1000) drawChase(con, m);
  readKeyAndPause(con, m, 2);
  setNormalColours(con);
  if (m.inningsEnded == 1 && m.controlledTeam == 1 && m.endOfInningsPause == 1) {
    Key key = 0;
    while (key != ' ') {
      centredText(con, "END OF INNINGS", 22);
      centredText(con, "Press SpaceBar to continue", 23);
      key = con.waitKey();
    }
  }
  m.endOfInningsPause = 0;
  con.cls();
  showBowlingCard(con, m, atOverEnd);
  drawOverSummary(con, m);
}

}  // namespace longroom
