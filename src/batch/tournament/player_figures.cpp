/*
 * Adds single innings and bowling figures to a player's tournament totals, and ranks the players
 * of all sides by those totals. The two public rankings differ only in the filter and the order
 * they hand to leaders, which returns places and not figures; a place has meaning only with the
 * same list of sides.
 */
#include "batch/tournament/player_figures.h"

#include <algorithm>
#include <functional>

namespace longroom {
namespace {

// Sides count from 0 but slots from 1, so element 0 of an eleven is never ranked.
const PlayerFigures& of(const std::vector<ElevenFigures>& sides, const PlayerPlace& p) {
  return sides[static_cast<std::size_t>(p.side)][static_cast<std::size_t>(p.slot)];
}

std::vector<PlayerPlace> leaders(
    const std::vector<ElevenFigures>& sides, int count,
    const std::function<bool(const PlayerFigures&)>& qualifies,
    const std::function<bool(const PlayerFigures&, const PlayerFigures&)>& better) {
  std::vector<PlayerPlace> players;
  for (int s = 0; s < static_cast<int>(sides.size()); ++s) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      if (qualifies(of(sides, {s, slot}))) players.push_back({s, slot});
    }
  }
  // The players were gathered by side and then by slot, and a stable sort keeps that order between
  // equals.
  std::stable_sort(players.begin(), players.end(), [&](const PlayerPlace& a, const PlayerPlace& b) {
    return better(of(sides, a), of(sides, b));
  });
  if (players.size() > static_cast<std::size_t>(count)) {
    players.resize(static_cast<std::size_t>(count));
  }
  return players;
}

}  // namespace

void addBatting(PlayerFigures& p, const BattingSlot& b) {
  // An empty howOut counts as no innings.
  if (b.howOut.empty()) return;
  const bool notOut = b.howOut == "not out";
  ++p.innings;
  if (notOut) ++p.notOuts;
  p.runs += b.runs;
  p.ballsFaced += b.ballsFaced;
  // highest starts at -1, so a first innings of 0 is taken. At equal runs not out ranks higher: 40
  // not out replaces 40, but 40 does not replace 40 not out.
  if (b.runs > p.highest || (b.runs == p.highest && notOut)) {
    p.highest = b.runs;
    p.highestNotOut = notOut;
  }
}

void addBowling(PlayerFigures& p, const FieldingSlot& f) {
  if (f.ballsBowled == 0) return;
  p.wickets += f.wickets;
  p.runsConceded += f.runsConceded;
  p.ballsBowled += f.ballsBowled;
  // bestWickets starts at -1, so 0 for 30 counts as a first best. After 2 for 40, 2 for 25
  // replaces it and 2 for 50 does not.
  if (f.wickets > p.bestWickets || (f.wickets == p.bestWickets && f.runsConceded < p.bestRuns)) {
    p.bestWickets = f.wickets;
    p.bestRuns = f.runsConceded;
  }
}

std::vector<PlayerPlace> leadingRunScorers(const std::vector<ElevenFigures>& sides, int count) {
  return leaders(
      sides, count, [](const PlayerFigures& p) { return p.runs > 0; },
      [](const PlayerFigures& a, const PlayerFigures& b) {
        if (a.runs != b.runs) return a.runs > b.runs;
        return a.ballsFaced < b.ballsFaced;
      });
}

std::vector<PlayerPlace> leadingWicketTakers(const std::vector<ElevenFigures>& sides, int count) {
  return leaders(
      sides, count, [](const PlayerFigures& p) { return p.wickets > 0; },
      [](const PlayerFigures& a, const PlayerFigures& b) {
        if (a.wickets != b.wickets) return a.wickets > b.wickets;
        if (a.runsConceded != b.runsConceded) return a.runsConceded < b.runsConceded;
        return a.ballsBowled < b.ballsBowled;
      });
}

}  // namespace longroom
