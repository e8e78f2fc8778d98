#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "batch/batch_teams.h"
#include "batch/tournament/player_figures.h"
#include "batch/tournament/tournament_play.h"
#include "batch/tournament/tournament_tally.h"

namespace longroom {

struct MatchState;
struct MatchWatch;

struct TournamentRunsPlan {
  TournamentShape shape;
  int pitchChoice = 2;
  std::uint64_t seed = 0;
  long runs = 1;
  int threads = 1;
};

// Follows every match of a tournament played once: the watch of each match is its to set up
// (a records folder, the date, an export), and it hears of each innings and of each match's end.
class MatchFollower {
 public:
  virtual ~MatchFollower() = default;
  virtual void matchStarts(int number, int team1, int team2, MatchWatch& watch) = 0;
  virtual void inningsEnded(const MatchState& m) = 0;
  virtual void matchEnded(const MatchState& m, const FixtureResult& result) = 0;
};

// A tournament played once, with every player's figures.
struct PlayedTournament {
  TournamentOutcome outcome;
  std::vector<ElevenFigures> players;  // by side in the order given
};

// Run 1 of the plan (its runs and threads are not read).
PlayedTournament playTournamentOnce(const std::vector<BatchSide>& sides,
                                    const TournamentRunsPlan& plan,
                                    MatchFollower* follower = nullptr);

// The plan's runs on its threads; the tally depends on the plan's seed alone, never on the
// thread count. `progress` is called on the calling thread with the runs done.
TournamentTally runTournaments(const std::vector<BatchSide>& sides, const TournamentRunsPlan& plan,
                               const std::function<void(long)>& progress = {});

}  // namespace longroom
