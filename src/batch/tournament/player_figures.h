#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/match_state.h"

namespace longroom {

// A player's batting and bowling over a tournament.
struct PlayerFigures {
  int innings = 0, notOuts = 0, runs = 0, ballsFaced = 0;
  int highest = -1;
  bool highestNotOut = false;
  int wickets = 0, runsConceded = 0, ballsBowled = 0;
  int bestWickets = -1, bestRuns = 0;
};

// The eleven of one side, by place (1 to 11) in the side as loaded.
using ElevenFigures = std::array<PlayerFigures, kSlots + 1>;

void addBatting(PlayerFigures& p, const BattingSlot& b);
void addBowling(PlayerFigures& p, const FieldingSlot& f);

// A player of a tournament: his side's place in the order given, and his place in its eleven.
struct PlayerPlace {
  int side = 0;
  int slot = 0;
};

// How many of the leading run scorers and wicket takers a report lists.
inline constexpr int kLeadingPlayers = 5;

// The leading `count` run scorers (most runs, then fewest balls) and wicket takers (most wickets,
// then fewest runs, then fewest balls), each with at least one run or wicket; equals go in the
// order of the sides, then of the eleven.
std::vector<PlayerPlace> leadingRunScorers(const std::vector<ElevenFigures>& sides, int count);
std::vector<PlayerPlace> leadingWicketTakers(const std::vector<ElevenFigures>& sides, int count);

}  // namespace longroom
