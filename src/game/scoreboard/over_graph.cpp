#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "engine/match_state.h"
#include "game/scoreboard/scoreboard.h"

namespace longroom {

namespace {

const std::string kCross(1, static_cast<char>(197));
const std::string kDash(1, static_cast<char>(196));
const std::string kSide(1, static_cast<char>(179));
const std::string kTopLeft(1, static_cast<char>(218));
const std::string kTopRight(1, static_cast<char>(191));

const std::string kBarSides = kSide + "  " + kSide;
const std::string kBarTop = kTopLeft + kDash + kDash + kTopRight;

void drawAxis(Console& con) {
  for (int r = 1; r <= 21; ++r) con.printAt(r, 2, formatPicture("##", 21 - r) + kCross);
}

void drawBar(Console& con, int c, int runs, bool finished) {
  if (runs > 20) {
    for (int row = 20; row >= 1; --row) con.printAt(row, c, kBarSides);
    con.printAt(1, c + 1, formatPicture("##", runs));
  } else if (runs >= 2) {
    // Twenty runs take the box form too, its top reaching row 1.
    for (int row = 20; row >= 23 - runs; --row) con.printAt(row, c, kBarSides);
    con.printAt(22 - runs, c, kSide + formatPicture("##", runs) + kSide);
    con.printAt(21 - runs, c, kBarTop);
  } else if (runs == 1) {
    con.printAt(20, c, kBarTop);
  } else if (finished) {
    con.printAt(21, c, kDash + kDash + kDash + kDash);
    con.printAt(20, c, " MDN");
  }
}

void drawFooter(Console& con, const MatchState& m, double overs) {
  con.printAt(
      23, 1,
      m.battingTeamName + numberText(m.inningsTotal()) + "/" + numberTextBare(m.wicketsDown));
  con.printAt(23, 33, "Overs:" + printNumberText(std::floor(overs)));
  double rate = overs > 0 ? m.inningsTotal() / overs : 0;
  con.printAt(23, 63, "Run Rate:" + formatPicture("##.##", rate));
}

}  // namespace

void showOverGraph(Console& con, const MatchState& m) {
  setNormalColours(con);
  con.cls();
  const int balls = m.completedBalls();
  const double overs = balls / 6.0;
  drawAxis(con);
  const int bars = std::min(static_cast<int>(roundHalfEven(overs)), kMaxOvers + 1);
  const int finishedOvers = balls / 6;
  for (int k = 1; k <= bars; ++k) {
    int slot = k % 15 == 0 ? 15 : k % 15;
    int c = 5 * slot;
    con.printAt(21, c, kCross + kDash + kDash + kCross + kDash + kDash);
    con.printAt(22, c + 1, formatPicture("##", k));
    bool finished = k <= finishedOvers;
    int runs = m.overRuns[k];
    // The over in progress has no entry until it ends.
    if (!finished) runs = std::max(runs, m.inningsTotal() - m.lastOverTotal);
    drawBar(con, c, runs, finished);
    if (k % 15 == 0 && k < bars) {
      drawFooter(con, m, overs);
      con.pause(1);
      con.cls();
      drawAxis(con);
    }
  }
  drawFooter(con, m, overs);
  con.locate(20, 1);
  con.pause(3);
  con.cls();
}

}  // namespace longroom
