#include "game/match/pick_bowler.h"

#include <string>

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "engine/match_state.h"

namespace longroom {

namespace {

bool canBowl(const MatchState& m, int s) {
  return s != m.previousBowlerSlot && s != m.keeperSlot &&
         m.fielding[s].ballsBowled < m.bowlerBallLimit;
}

std::string bowlerOvers(int balls) {
  std::string text = std::to_string(balls / 6) + "." + std::to_string(balls % 6);
  return text.size() <= 3 ? " " + text : text;
}

void drawBowlersTable(Console& con, const MatchState& m) {
  setHighlightColours(con);
  for (int r = 5; r <= 19; ++r) clearRow(con, r);
  int overs = m.inningsBalls / 6;
  centredText(con,
              toUpper(" " + m.battingTeamName + numberText(m.inningsTotal()) + "/" +
                      std::to_string(m.wicketsDown) + " (" + std::to_string(overs) + " overs) "),
              1);
  const std::string& fieldingName = m.battingTeamName == m.team1Name ? m.team2Name : m.team1Name;
  centredText(con, " " + toUpper(fieldingName) + " BOWLERS ", 3);
  con.printAt(6, 1, "No");
  con.printAt(6, 5, "Name");
  con.printAt(6, 27, "Bowl Kind");
  con.printAt(6, 50, "Avge");
  con.printAt(6, 55, "Overs");
  con.printAt(6, 61, "Mdns");
  con.printAt(6, 66, "Runs");
  con.printAt(6, 71, "Wkts");
  con.printAt(6, 76, "E/R");
  for (int s = 1; s <= kSlots; ++s) {
    const FieldingSlot& f = m.fielding[s];
    int row = 6 + s;
    if (canBowl(m, s)) {
      setHighlightColours(con);
    } else {
      con.color(8, 9);
    }
    con.printAt(row, 1, formatPicture("##", s));
    con.printAt(row, 5, padRight(f.name, 20));
    con.printAt(row, 27, padRight(f.bowlStyle, 22));
    con.printAt(row, 50, printNumberText(f.bowlingAverage));
    con.printAt(row, 55, bowlerOvers(f.ballsBowled));
    con.printAt(row, 62, printNumberText(f.maidens));
    con.printAt(row, 66, formatPicture("###", f.runsConceded));
    con.printAt(row, 72, formatPicture("##", f.wickets));
    con.printAt(row, 75,
                f.ballsBowled > 0 ? formatPicture("##.##", f.runsConceded * 6.0 / f.ballsBowled)
                                  : std::string(" -.--"));
  }
}

}  // namespace

void pickBowler(Console& con, MatchState& m) {
  con.cls();
  // Never during a ball (the S key), and never for an over that will not be bowled.
  bool targetPassed = m.inningsNumber == 2 && m.inningsTotal() > m.firstInningsTotal;
  if (m.abandoned == 1 || m.inningsEnded == 1 || m.wicketsDown >= 10 ||
      m.inningsBalls >= m.inningsBallLimit || m.controlledTeam == -1 || m.ballInProgress ||
      targetPassed) {
    return;
  }
  drawBowlersTable(con, m);
  setNormalColours(con);
  for (;;) {
    con.printAt(20, 1, "Pick Next Bowler No: ");
    con.printAt(21, 1, "Press ENTER to auto-select" + numberText(m.bowlerSlot));
    int r = digitsField(con, 20, 25, 2, 0);
    clearRow(con, 21);
    con.locate(22, 1);
    // Each message clears its row first, so nothing of a longer one before it stays.
    auto message = [&](const std::string& text) {
      int row = con.cursorRow();
      clearRow(con, row);
      con.locate(row, 1);
      con.print(text, true);
    };
    if (r == m.previousBowlerSlot && m.previousBowlerSlot > 0) {
      message(trimRight(m.fielding[r].name) + " just bowled the last over");
    }
    if (r >= 1 && r <= kSlots && m.fielding[r].ballsBowled >= m.bowlerBallLimit) {
      message(trimRight(m.fielding[r].name) + " has already bowled the quota of" +
              printNumberText(m.bowlerBallLimit / 6) + "overs");
    }
    if (r >= 1 && r == m.keeperSlot) {
      message(trimRight(m.fielding[r].name) + " is the keeper, he can not bowl");
    }
    if (r == 0) break;
    if (r >= 1 && r <= kSlots && canBowl(m, r)) {
      m.bowlerSlot = r;
      break;
    }
  }
  setNormalColours(con);
  con.cls();
}

}  // namespace longroom
