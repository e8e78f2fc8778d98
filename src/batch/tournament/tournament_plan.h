#pragma once

#include <string>

namespace longroom {

enum class TournamentFormat { League, Knockout, Cup };

// The shape of a tournament: its format, how many sides, how often each pair meets in a round
// robin, and the overs of each innings.
struct TournamentShape {
  TournamentFormat format = TournamentFormat::Cup;
  int sides = 2;
  int rounds = 1;
  int overs = 50;
};

// "league", "knockout" or "cup".
std::string formatName(TournamentFormat format);

// The matches a tournament plays when no knockout match is tied.
int plannedFixtures(const TournamentShape& shape);

}  // namespace longroom
