#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "batch/batch_teams.h"
#include "batch/tournament/tournament_plan.h"

namespace longroom {

// What a report says of the tournament it reports.
struct TournamentHeading {
  const std::vector<BatchSide>* sides = nullptr;
  TournamentShape shape;
  int pitchChoice = 2;
  std::uint64_t seed = 0;
  long runs = 1;

  const BatchSide& side(int place) const { return (*sides)[static_cast<std::size_t>(place)]; }
  // "Cup of 4 teams, 50 overs a side, normal pitch", with the rounds of a league or cup
  // round robin of more than one round.
  std::string description() const;
};

}  // namespace longroom
