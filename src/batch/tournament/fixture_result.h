#pragma once

#include <array>

namespace longroom {

// One innings of a tournament match: the side batting (its place in the order given), its runs,
// wickets down and legal balls faced.
struct InningsScore {
  int side = -1;
  int runs = 0;
  int wickets = 0;
  int balls = 0;
};

// A match of a tournament as the table and the report need it.
struct FixtureResult {
  int number = 0;  // the fixture number, from 1
  int team1 = -1, team2 = -1;
  std::array<InningsScore, 2> innings{};  // in the order batted
  int winner = -1;                        // a side, or -1 for a tie or a match without a result
  bool noResult = false;

  bool tied() const { return winner < 0 && !noResult; }
};

}  // namespace longroom
