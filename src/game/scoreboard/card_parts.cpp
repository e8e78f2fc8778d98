#include "game/scoreboard/card_parts.h"

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "engine/match_state.h"

namespace longroom {

namespace {

// Once the ball that ends the second innings has been bowled the match is decided, and there is
// nothing left to quit.
bool mayQuit(const MatchState& m) {
  return m.abandoned != 1 && (m.inningsNumber == 1 || inningsGoesOn(m));
}

}  // namespace

void readKeyAndPause(Console& con, MatchState& m, double seconds) {
  std::optional<Key> key = con.pollKey();
  con.pause(seconds);
  if (key == kEscape && mayQuit(m) && quitConfirmation(con)) m.abandoned = 1;
}

void printTotalsRow(Console& con, MatchState& m, int row) {
  m.oversText = oversTextOf(m.completedBalls());
  con.printAt(row, 3,
              "Total: " + numberText(m.inningsTotal()) + "/" + numberTextBare(m.wicketsDown));
  con.printAt(row, 22, " Extras: " + printNumberText(m.noBalls + m.wides + m.byes + m.legByes));
  con.printAt(row, 45, "Overs:  " + m.oversText);
  con.printAt(row, 65, "Run rate: " + formatPicture("##.##", runRate(m)));
}

bool inningsGoesOn(const MatchState& m) {
  bool chaseWon = m.inningsNumber == 2 && m.inningsTotal() > m.firstInningsTotal;
  return m.abandoned != 1 && m.inningsEnded != 1 && m.wicketsDown < 10 &&
         m.completedBalls() != m.oversPerInnings * 6 && !chaseWon;
}

}  // namespace longroom
