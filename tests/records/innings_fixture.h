#pragma once

#include <string>
#include <utility>
#include <vector>

#include "console/prompts.h"
#include "engine/match_state.h"

namespace longroom::testing {

// A line built from items placed at columns, as the record files lay them out.
inline std::string columns(const std::vector<std::pair<int, std::string>>& items) {
  std::string line;
  for (const auto& [col, item] : items) {
    line.resize(static_cast<std::size_t>(col - 1), ' ');
    line += item;
  }
  return line;
}

// Northshire's first innings against Southamptons, stopped with the 274th legal ball in
// progress: 179/2 after 45.3 overs.
inline MatchState firstInnings() {
  MatchState m;
  m.oversPerInnings = 50;
  m.team1Name = "Northshire";
  m.team2Name = "Southamptons";
  m.battingFirst = 1;
  m.battingTeamName = "Northshire";
  m.fieldingTeamName = "Southamptons";
  m.venue = "Lord's";
  m.tossText = "NORTHSHIRE WON THE TOSS AND ELECTED TO BAT FIRST";
  for (int s = 1; s <= kSlots; ++s) {
    m.batting[s].name = padRight("Bat Man" + std::to_string(s), 20);
    m.fielding[s].name = padRight("Bowl Er" + std::to_string(s), 20);
  }
  auto bat = [&](int s, const std::string& how, int r, int b, int f4, int f6) {
    m.batting[s].howOut = how;
    m.batting[s].runs = r;
    m.batting[s].ballsFaced = b;
    m.batting[s].fours = f4;
    m.batting[s].sixes = f6;
  };
  bat(1, "c Er4 b Er9", 57, 61, 6, 1);
  bat(2, "not out", 100, 98, 10, 2);
  bat(3, "run out (Er4)", 0, 0, 0, 0);
  bat(4, "not out", 12, 9, 1, 0);
  m.batting[5].howOut = std::string(1, '\0');
  m.batsmenRuns = 169;
  m.wides = 3;
  m.noBalls = 2;
  m.byes = 4;
  m.legByes = 1;
  m.wicketsDown = 2;
  m.strikerSlot = 2;
  m.nonStrikerSlot = 4;
  m.inningsBalls = 274;
  m.ballInProgress = true;
  auto bowl = [&](int s, int order, int balls, int maidens, int runs, int wkts, int wd, int nb) {
    FieldingSlot& f = m.fielding[s];
    f.spellOrder = order;
    f.ballsBowled = balls;
    f.maidens = maidens;
    f.runsConceded = runs;
    f.wickets = wkts;
    f.widesBowled = wd;
    f.noBallsBowled = nb;
  };
  bowl(9, 1, 60, 1, 40, 1, 2, 0);
  bowl(10, 2, 60, 0, 35, 0, 0, 2);
  bowl(7, 3, 60, 0, 30, 0, 0, 0);
  bowl(8, 4, 60, 0, 41, 0, 0, 0);
  bowl(6, 5, 33, 0, 28, 0, 1, 0);
  bowl(11, 6, 0, 0, 0, 0, 0, 0);  // brought on, but no legal ball bowled
  m.bowlerSlot = 6;
  m.fallOfWicket[1] = "90/1";
  m.fallOfWicket[2] = "91/2";
  m.fallOfWicketBall[1] = 100;
  m.fallOfWicketBall[2] = 101;
  m.partnerships[1] = {1, 2, 90, 100};
  m.partnerships[2] = {2, 3, 1, 1};
  return m;
}

}  // namespace longroom::testing
