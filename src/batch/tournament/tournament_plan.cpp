/*
 * Names the tournament formats and counts the fixtures each needs.
 */
#include "batch/tournament/tournament_plan.h"

namespace longroom {

std::string formatName(TournamentFormat format) {
  switch (format) {
    case TournamentFormat::League:
      return "league";
    case TournamentFormat::Knockout:
      return "knockout";
    case TournamentFormat::Cup:
      return "cup";
  }
  return "";
}

int plannedFixtures(const TournamentShape& shape) {
  const int n = shape.sides;
  // Multiplies before halving: n * (n - 1) is even, so 2 rounds of 4 sides give exactly 12.
  const int roundRobin = shape.rounds * n * (n - 1) / 2;
  switch (shape.format) {
    case TournamentFormat::League:
      return roundRobin;
    case TournamentFormat::Knockout:
      return n - 1;
    case TournamentFormat::Cup:
      // Four sides or more add two semi-finals and a final, fewer only the final.
      return roundRobin + (n >= 4 ? 3 : 1);
  }
  return 0;
}

}  // namespace longroom
