#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/clock.h"
#include "batch/batch_teams.h"
#include "batch/tournament/fixture_result.h"

namespace longroom {

class DataDir;
class MatchExport;
struct MatchState;

// What every match of one run of a tournament shares.
struct TournamentMatches {
  const std::vector<BatchSide>* sides = nullptr;
  int overs = 50;
  int pitchChoice = 2;
  std::uint64_t runSeed = 0;
};

// What a match may do besides giving its result: hear of each innings as it ends (the state as
// the game's career update reads it) and of the match's end, write score.txt and comm.txt into a
// folder of its own, and keep its deliveries for its export.
struct MatchWatch {
  // Called with the state and the sides' places in the order given (team 1's, team 2's).
  std::function<void(const MatchState&, int side1, int side2)> inningsEnded;
  std::function<void(const MatchState&, const FixtureResult&)> matchEnded;
  const DataDir* records = nullptr;
  CalendarDate date;
  MatchExport* deliveries = nullptr;
};

// Fixture `number` of the run between the sides in places team1 and team2, played as `simulate`
// plays a match on the fixture's own streams.
FixtureResult playTournamentMatch(const TournamentMatches& run, int number, int team1, int team2,
                                  const MatchWatch* watch = nullptr);

}  // namespace longroom
