#include "game/stats/career_figures.h"

#include "base/number_format.h"

namespace longroom {

std::optional<double> battingAverage(const TeamRecord& r) {
  int outs = r.innings - r.notOuts;
  if (outs <= 0) return std::nullopt;
  return static_cast<double>(r.runs) / outs;
}

std::optional<double> strikeRate(const TeamRecord& r) {
  if (r.ballsFaced == 0) return std::nullopt;
  return static_cast<double>(r.runs) / r.ballsFaced * 100;
}

std::optional<double> bowlingAverage(const TeamRecord& r) {
  if (r.wickets == 0) return std::nullopt;
  return static_cast<double>(r.runsConceded) / r.wickets;
}

std::optional<double> economyRate(const TeamRecord& r) {
  if (r.ballsBowled == 0) return std::nullopt;
  return static_cast<double>(r.runsConceded) * 6 / r.ballsBowled;
}

std::optional<double> bowlingStrikeRate(const TeamRecord& r) {
  if (r.wickets == 0) return std::nullopt;
  return static_cast<double>(r.ballsBowled) / r.wickets;
}

std::string bestBowlingText(int wickets, int runs) {
  return numberText(wickets) + "/" + numberTextBare(runs);
}

long long noResults(TeamRecord header) {
  // Worked out in a wider type: the tied count alone may be as large as 32 bits hold.
  return static_cast<long long>(header.played()) - header.lost() - header.won() - header.tied();
}

std::optional<double> winPercentage(TeamRecord header) {
  if (header.played() == 0) return std::nullopt;
  return static_cast<double>(header.won()) * 100 / header.played();
}

}  // namespace longroom
