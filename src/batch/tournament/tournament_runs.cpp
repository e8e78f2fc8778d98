#include "batch/tournament/tournament_runs.h"

#include "batch/parallel_work.h"
#include "batch/tournament/tournament_match.h"
#include "batch/tournament/tournament_streams.h"

namespace longroom {
namespace {

TournamentMatches matchesOfRun(const std::vector<BatchSide>& sides, const TournamentRunsPlan& plan,
                               long run) {
  return {&sides, plan.shape.overs, plan.pitchChoice, tournamentRunSeed(plan.seed, run)};
}

}  // namespace

PlayedTournament playTournamentOnce(const std::vector<BatchSide>& sides,
                                    const TournamentRunsPlan& plan, MatchFollower* follower) {
  PlayedTournament played;
  played.players.assign(sides.size(), ElevenFigures{});
  const TournamentMatches run = matchesOfRun(sides, plan, 1);
  auto inningsEnded = [&](const MatchState& m, int side1, int side2) {
    const int batting = m.battingSide() == 1 ? side1 : side2;
    const int fielding = batting == side1 ? side2 : side1;
    for (int slot = 1; slot <= kSlots; ++slot) {
      addBatting(played.players[static_cast<std::size_t>(batting)][slot], m.batting[slot]);
      addBowling(played.players[static_cast<std::size_t>(fielding)][slot], m.fielding[slot]);
    }
    if (follower) follower->inningsEnded(m);
  };
  const FixturePlayer play = [&](int number, int team1, int team2) {
    MatchWatch watch;
    watch.inningsEnded = inningsEnded;
    if (follower) {
      follower->matchStarts(number, team1, team2, watch);
      watch.matchEnded = [follower](const MatchState& m, const FixtureResult& result) {
        follower->matchEnded(m, result);
      };
    }
    return playTournamentMatch(run, number, team1, team2, &watch);
  };
  played.outcome = playTournament(plan.shape, play);
  return played;
}

TournamentTally runTournaments(const std::vector<BatchSide>& sides, const TournamentRunsPlan& plan,
                               const std::function<void(long)>& progress) {
  const int sideCount = static_cast<int>(sides.size());
  const int threads = static_cast<int>(std::max(1, std::min<int>(plan.threads, 1024)));
  std::vector<TournamentTally> parts(static_cast<std::size_t>(threads), TournamentTally(sideCount));
  doInParallel(
      plan.runs, threads,
      [&](int thread, long k) {
        const TournamentMatches run = matchesOfRun(sides, plan, k);
        const FixturePlayer play = [&run](int number, int team1, int team2) {
          return playTournamentMatch(run, number, team1, team2);
        };
        parts[static_cast<std::size_t>(thread)].add(playTournament(plan.shape, play));
      },
      progress);
  TournamentTally tally(sideCount);
  for (const TournamentTally& part : parts) tally.merge(part);
  return tally;
}

}  // namespace longroom
