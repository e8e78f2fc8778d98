#include <algorithm>

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "engine/match_state.h"
#include "engine/name_forms.h"
#include "game/scoreboard/card_parts.h"
#include "game/scoreboard/scorecards.h"

namespace longroom {

namespace {

constexpr int kLongestBar = 35;

int partnershipScale(const MatchState& m) {
  int scale = 80;
  const int last = std::min(m.wicketsDown + 1, 10);
  for (int k = 1; k <= last; ++k) scale = std::max(scale, m.partnerships[k].runs);
  return scale;
}

std::string bar(int runs, int scale) {
  int blocks = runs * kLongestBar / scale;
  if (runs > 0 && runs * 30 / scale == 0) ++blocks;
  return std::string(std::clamp(blocks, 0, kLongestBar), static_cast<char>(254));
}

bool validSlot(int slot) { return slot >= 1 && slot <= kSlots; }

}  // namespace

void showPartnerships(Console& con, MatchState& m) {
  setNormalColours(con);
  con.cls();
  refreshPartnership(m);
  const int scale = partnershipScale(m);
  setHighlightColours(con);
  centredText(con, " " + toUpper(trimRight(m.battingTeamName)) + " Partnerships ", 1);
  clearRow(con, 3);
  clearRow(con, 4);
  con.printAt(4, 2, "Batsmen");
  con.printAt(4, 68, "Runs (Balls)");
  int lastRow = 4;
  for (int k = 1; k <= 10; ++k) {
    const PartnershipRecord& p = m.partnerships[k];
    if (!validSlot(p.firstBatsman) || !validSlot(p.secondBatsman)) continue;
    lastRow = k + 4;
    clearRow(con, lastRow);
    con.printAt(lastRow, 2, listName(m.batting[p.firstBatsman].name));
    con.printAt(lastRow, 15, listName(m.batting[p.secondBatsman].name));
    con.printAt(lastRow, 28, bar(p.runs, scale));
    con.printAt(lastRow, 69, formatPicture("###", p.runs) + " (" + std::to_string(p.balls) + ")");
  }
  for (int row = lastRow + 1; row <= lastRow + 6; ++row) clearRow(con, row);
  con.printAt(lastRow + 4, 6, "Fall of Wickets");
  for (int w = 1; w <= 10; ++w) {
    int row = lastRow + (w <= 5 ? 4 : 5);
    con.printAt(row, 25 + 10 * ((w - 1) % 5), m.fallOfWicket[w]);
  }
  printTotalsRow(con, m, lastRow + 7);
  con.printAt(lastRow + 7, 80, " ");
  clearRow(con, lastRow + 8);
  setNormalColours(con);
  readKeyAndPause(con, m, 1);
  con.cls();
}

}  // namespace longroom
