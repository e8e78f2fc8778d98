#include "batch/tournament/tournament_match.h"

#include "base/random.h"
#include "batch/batch_match.h"
#include "batch/match_streams.h"
#include "engine/match_engine.h"
#include "engine/match_state.h"
#include "records/headless_hooks.h"
#include "records/score_file.h"

namespace longroom {
namespace {

// Headless play that keeps each innings' score and passes each innings on to the watch.
class TournamentHooks : public HeadlessHooks {
 public:
  TournamentHooks(Random& words, FixtureResult& result, const MatchWatch* watch)
      : HeadlessHooks(words, watch ? watch->records : nullptr), result_(result), watch_(watch) {
    setUnwatched();
    setKeepsDeliveries(false);  // until an export is given
  }

  void recordInnings(MatchState& m) override {
    InningsScore& in = result_.innings[static_cast<std::size_t>(m.inningsNumber - 1)];
    in.side = m.battingSide() == 1 ? result_.team1 : result_.team2;
    in.runs = m.inningsTotal();
    in.wickets = m.wicketsDown;
    in.balls = m.completedBalls();
    if (watch_ && watch_->inningsEnded) watch_->inningsEnded(m, result_.team1, result_.team2);
    // The records folder holds no team file, so the career update of the files finds nothing
    // there: the careers are the watch's to keep.
    HeadlessHooks::recordInnings(m);
  }

 private:
  FixtureResult& result_;
  const MatchWatch* watch_;
};

}  // namespace

FixtureResult playTournamentMatch(const TournamentMatches& run, int number, int team1, int team2,
                                  const MatchWatch* watch) {
  const std::vector<BatchSide>& sides = *run.sides;
  const BatchTeams teams{sides[static_cast<std::size_t>(team1)],
                         sides[static_cast<std::size_t>(team2)]};
  FixtureResult result;
  result.number = number;
  result.team1 = team1;
  result.team2 = team2;
  const std::uint64_t seed = batchMatchSeed(run.runSeed, number);
  Random random(seed), words(wordsSeed(seed));
  MatchState m = startBatchMatch(teams, run.overs, run.pitchChoice, random);
  loadInningsSlots(m, m.battingSide());
  if (watch && watch->records) writeScoreFileHeader(*watch->records, m, watch->date);
  TournamentHooks hooks(words, result, watch);
  if (watch) hooks.exportTo(watch->deliveries);
  MatchEngine(m, random, hooks).play();
  const InningsScore& first = result.innings[0];
  const InningsScore& second = result.innings[1];
  result.winner = second.runs > first.runs    ? second.side
                  : second.runs == first.runs ? -1
                                              : first.side;
  if (watch && watch->matchEnded) watch->matchEnded(m, result);
  return result;
}

}  // namespace longroom
