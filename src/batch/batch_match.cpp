#include "batch/batch_match.h"

#include <optional>
#include <utility>

#include "base/number_format.h"
#include "base/random.h"
#include "base/text.h"
#include "batch/batch_teams.h"
#include "batch/export_folder.h"
#include "batch/match_streams.h"
#include "engine/match_engine.h"
#include "records/commentary.h"
#include "records/headless_hooks.h"
#include "records/match_export.h"

namespace longroom {
namespace {

void loadTeam(MatchState& m, int side, const BatchSide& s) {
  m.squads[side] = s.loaded.squad;
  if (side == 1) {
    m.team1Name = s.loaded.name;
    m.team1Code = s.code;
    m.team1File = s.file;
  } else {
    m.team2Name = s.loaded.name;
    m.team2Code = s.loaded.code;
    m.team2File = s.file;
  }
}

std::string tossText(const std::string& name, bool bat) {
  return toUpper(name + (bat ? " won the toss and elected to bat first"
                             : " won the toss and elected to bowl first"));
}

// Headless play that keeps the figures of each innings and counts every delivery's outcome.
class BatchHooks : public HeadlessHooks {
 public:
  BatchHooks(Random& words, MatchFigures& figures) : HeadlessHooks(words), f_(figures) {
    setUnwatched();
    setKeepsDeliveries(false);  // until an export is given
  }

  void commentate(int code, MatchState& m) override {
    if (code == Commentary::kClearRows) return;  // no outcome and, with no screen, nothing to clear
    if (code == 0) {
      int i = outcomeIndex(m.ballCode);
      if (i >= 0) ++f_.outcomes[static_cast<std::size_t>(i)];
    }
    HeadlessHooks::commentate(code, m);
  }

  void recordInnings(MatchState& m) override {
    InningsFigures& in = f_.innings[static_cast<std::size_t>(m.inningsNumber - 1)];
    in.side = m.battingSide();
    in.total = m.inningsTotal();
    in.extras = m.wides + m.noBalls + m.byes + m.legByes;
    in.wickets = m.wicketsDown;
    in.legalBalls = m.completedBalls();
    for (int s = 1; s <= kSlots; ++s) {
      const BattingSlot& b = m.batting[s];
      in.batsmenRuns += b.runs;
      in.fours += b.fours;
      in.sixes += b.sixes;
      // The name is no part of the comparison: it is put together only for the better figures.
      TopScore score{b.runs, b.howOut == "not out", {}, in.side, f_.number};
      if (!b.howOut.empty() && betterScore(score, f_.topScore)) {
        score.name = trimRight(b.name);
        f_.topScore = std::move(score);
      }
      const FieldingSlot& f = m.fielding[s];
      BestBowling bowling{f.wickets, f.runsConceded, {}, 3 - in.side, f_.number};
      if (f.ballsBowled > 0 && betterBowling(bowling, f_.bestBowling)) {
        bowling.name = trimRight(f.name);
        f_.bestBowling = std::move(bowling);
      }
    }
  }

 private:
  MatchFigures& f_;
};

}  // namespace

bool betterScore(const TopScore& a, const TopScore& b) {
  if (a.runs != b.runs) return a.runs > b.runs;
  if (a.notOut != b.notOut) return a.notOut;
  return a.match != 0 && (b.match == 0 || a.match < b.match);
}

bool betterBowling(const BestBowling& a, const BestBowling& b) {
  if (a.wickets != b.wickets) return a.wickets > b.wickets;
  if (a.runs != b.runs) return a.runs < b.runs;
  return a.match != 0 && (b.match == 0 || a.match < b.match);
}

MatchState startBatchMatch(const BatchTeams& teams, int overs, int pitchChoice, Random& random) {
  MatchState m;
  m.oversPerInnings = overs;
  m.controlledTeam = -1;
  loadTeam(m, 1, teams.team1);
  loadTeam(m, 2, teams.team2);
  m.FastMode = 1;
  static constexpr int kPitchOfChoice[] = {0, 1, 0, -1};
  if (pitchChoice == 4) {
    int r = roll(random, 4);
    m.pitchCondition = r == 4 ? 1 : r == 1 ? -1 : 0;
  } else {
    m.pitchCondition = kPitchOfChoice[pitchChoice];
  }
  // With no controlled side: who calls, then team 2's call, then the coin.
  roll(random, 1);
  roll(random, 1);
  bool team1Won = roll(random, 1) == 1;  // team 2 calls tails; heads goes to team 1
  m.battingFirst = static_cast<int>(roundHalfEven(random.uniform() + 1));
  m.tossText = team1Won ? tossText(m.team1Name, m.battingFirst == 1)
                        : tossText(m.team2Name, m.battingFirst == 2);
  return m;
}

MatchFigures playBatchMatch(const BatchTeams& teams, int overs, int pitchChoice,
                            std::uint64_t batchSeed, long number, ExportFolder* exportTo) {
  const std::uint64_t seed = batchMatchSeed(batchSeed, number);
  Random random(seed), words(wordsSeed(seed));
  MatchFigures figures;
  figures.number = number;
  MatchState m = startBatchMatch(teams, overs, pitchChoice, random);
  figures.battingFirst = m.battingFirst;
  loadInningsSlots(m, m.battingSide());
  BatchHooks hooks(words, figures);
  std::optional<MatchExport> record;
  if (exportTo) hooks.exportTo(&record.emplace());
  MatchEngine(m, random, hooks).play();
  if (record) exportTo->write(number, record->json(m, exportTo->date));
  const InningsFigures& first = figures.innings[0];
  const InningsFigures& second = figures.innings[1];
  figures.winner = second.total > first.total    ? second.side
                   : second.total == first.total ? 0
                                                 : first.side;
  return figures;
}

}  // namespace longroom
