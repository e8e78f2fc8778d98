#pragma once

#include <functional>
#include <string>
#include <vector>

#include "batch/tournament/fixture_result.h"
#include "batch/tournament/standings.h"
#include "batch/tournament/tournament_plan.h"

namespace longroom {

// A match of a tournament as played: its result, its stage ("League", "Semi-final", "Final",
// ...) and whether it replays the tied match before it.
struct PlayedMatch {
  FixtureResult result;
  std::string stage;
  bool replay = false;
};

struct TournamentOutcome {
  std::vector<PlayedMatch> matches;
  // The round robin's table, best first; empty for a knockout.
  std::vector<TableRow> table;
  // The sides that went through the knockout's first round without playing.
  std::vector<int> byes;
  int winner = -1;
  // Each side's finishing place, from 1. In a knockout the sides out in the same round share
  // the best place of that round (both losing semi-finalists are third); in a cup the losing
  // semi-finalists are third and fourth in the order of the table, and the others keep their
  // places in the table.
  std::vector<int> places;
  // Each side's points: the round robin's, or in a knockout 2 for each match won and 1 for each
  // tied.
  std::vector<int> points;
};

// Plays fixture `number` (from 1) with team 1 and team 2 given by their places in the order of
// the codes, and gives its result.
using FixturePlayer = std::function<FixtureResult(int number, int team1, int team2)>;

// The whole tournament, its fixtures played one after another in their order. A knockout match
// without a winner is played again, as the next fixture, until it has one; in a knockout match
// team 1 is the better seed or the side placed higher in the table.
TournamentOutcome playTournament(const TournamentShape& shape, const FixturePlayer& play);

}  // namespace longroom
