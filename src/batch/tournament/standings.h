#pragma once

#include <vector>

#include "batch/tournament/fixture_result.h"

namespace longroom {

// A side's line in the table. Runs and balls "for" are its batting, "against" its bowling, with an
// innings bowled out counted as the full quota of balls.
struct TableRow {
  int side = 0;
  int played = 0, won = 0, lost = 0, tied = 0, noResult = 0;
  int points = 0;
  long long runsFor = 0, ballsFor = 0, runsAgainst = 0, ballsAgainst = 0;

  // Runs scored per over faced minus runs conceded per over bowled.
  double netRunRate() const;
};

// The table of a round robin between `sides` sides of `overs` overs a side, best first: 2 points
// for a win, 1 for a tie or no result; then net run rate, wins, the points of the matches between
// the sides still level, and the order the codes were given. A match without a result counts in
// no side's run rate.
std::vector<TableRow> leagueTable(int sides, int overs, const std::vector<FixtureResult>& matches);

}  // namespace longroom
