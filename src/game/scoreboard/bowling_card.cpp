#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "engine/match_state.h"
#include "game/match/pick_bowler.h"
#include "game/scoreboard/card_parts.h"
#include "game/scoreboard/scorecards.h"

namespace longroom {

namespace {

int largestSpellOrder(const MatchState& m) {
  int largest = 0;
  for (int s = 1; s <= kSlots; ++s) largest = std::max(largest, m.fielding[s].spellOrder);
  return largest;
}

void numberNewBowler(MatchState& m) {
  if (m.bowlerSlot < 1 || m.bowlerSlot > kSlots) return;
  FieldingSlot& b = m.fielding[m.bowlerSlot];
  if (b.ballsBowled == 0) b.spellOrder = 1 + largestSpellOrder(m);
}

void drawBowler(Console& con, int row, const FieldingSlot& b) {
  std::string overs = oversTextOf(b.ballsBowled);
  if (overs.size() < 4) overs = " " + overs;
  clearRow(con, row);
  con.printAt(row, 4, trimRight(b.name));
  con.printAt(row, 25, overs);
  con.printAt(row, 35, printNumberText(b.maidens));
  con.printAt(row, 42, formatPicture("###", b.runsConceded));
  con.printAt(row, 50, formatPicture("##", b.wickets));
  con.printAt(row, 57, economyText(b));
  con.printAt(row, 66, printNumberText(b.widesBowled));
  con.printAt(row, 73, printNumberText(b.noBallsBowled));
}

// Lists the bowlers in the order they first bowled; returns the row of the last one.
int drawBowlers(Console& con, const MatchState& m) {
  int row = 4;
  const int last = std::max(1, largestSpellOrder(m));
  for (int u = 1; u <= last; ++u) {
    for (int s = 1; s <= kSlots; ++s) {
      if (m.fielding[s].spellOrder != u) continue;
      if (hasBowled(m.fielding[s])) drawBowler(con, ++row, m.fielding[s]);
      break;
    }
  }
  return row;
}

void drawExtrasAndTotals(Console& con, MatchState& m, int lastRow) {
  for (int row = lastRow + 1; row <= lastRow + 5; ++row) clearRow(con, row);
  const int extras = lastRow + 3;
  con.printAt(extras, 5, " EXTRAS ");
  con.printAt(extras, 18, "Wides:" + printNumberText(m.wides));
  con.printAt(extras, 32, "No Balls:" + printNumberText(m.noBalls));
  con.printAt(extras, 49, "Leg Byes:" + printNumberText(m.legByes));
  con.printAt(extras, 66, "Byes:" + printNumberText(m.byes));
  const int totals = lastRow + 5;
  const int balls = m.completedBalls();
  m.oversText = oversTextOf(balls);
  con.printAt(totals, 5, " Overs: " + m.oversText);
  con.printAt(totals, 33,
              "Total:" + numberText(m.inningsTotal()) + "/" + numberTextBare(m.wicketsDown));
  double rate = balls > 0 ? static_cast<double>(m.inningsTotal()) / balls * 6 : 0;
  con.printAt(totals, 59, "Run Rate:" + formatPicture("##.##", rate));
  clearRow(con, totals + 1);
}

void drawNextBowler(Console& con, const MatchState& m) {
  const FieldingSlot& b = m.bowler();
  con.printAt(21, 6, "    Next Bowler: " + padRight(b.name, 20));
  con.printAt(22, 6,
              "    Bowl Type: " + padRight(b.bowlStyle, 22) +
                  "    Average: " + numberText(b.bowlingAverage));
}

}  // namespace

void showBowlingCard(Console& con, MatchState& m, bool atOverEnd) {
  const bool goesOn = inningsGoesOn(m);
  if (atOverEnd && goesOn && m.battingTeamName == m.team2Name && m.completedBalls() % 6 == 0) {
    pickBowler(con, m);
  }
  numberNewBowler(m);
  setNormalColours(con);
  con.cls();
  setHighlightColours(con);
  const std::string& fieldingName = m.battingTeamName == m.team1Name ? m.team2Name : m.team1Name;
  centredText(con, " " + toUpper(trimRight(fieldingName)) + " BOWLING SCORECARD ", 1);
  clearRow(con, 3);
  clearRow(con, 4);
  con.printAt(4, 4, "Player");
  con.printAt(4, 25, "Overs");
  con.printAt(4, 34, "Mdns");
  con.printAt(4, 42, "Runs");
  con.printAt(4, 49, "Wkts");
  con.printAt(4, 58, " E/R");
  con.printAt(4, 66, "Wds");
  con.printAt(4, 73, "NBs");
  drawExtrasAndTotals(con, m, drawBowlers(con, m));
  setNormalColours(con);
  clearRow(con, 21);
  clearRow(con, 22);
  if (goesOn && m.bowlerSlot >= 1 && m.bowlerSlot <= kSlots) drawNextBowler(con, m);
  readKeyAndPause(con, m, 2);
  setNormalColours(con);
  con.cls();
  const double overs = roundHalfEven(m.completedBalls() / 6.0);
  if (std::fmod(overs, 5) == 0 || m.inningsEnded == 1) showPartnerships(con, m);
}

}  // namespace longroom
