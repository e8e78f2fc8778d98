#pragma once

#include <vector>

#include "batch/tournament/tournament_play.h"

namespace longroom {

// One side over many runs of a tournament. Everything is counted in whole numbers, so the order
// the runs are added in never changes a figure.
struct SideTally {
  long long titles = 0;
  long long points = 0;
  long long placeSum = 0;
  std::vector<long long> places;  // [p - 1]: the runs in which the side finished p-th
};

struct TournamentTally {
  long long runs = 0;
  std::vector<SideTally> sides;

  explicit TournamentTally(int sideCount = 0);
  void add(const TournamentOutcome& outcome);
  void merge(const TournamentTally& other);

  double titlePercent(int side) const;
  double meanPoints(int side) const;
  double meanPlace(int side) const;
  double placePercent(int side, int place) const;
};

}  // namespace longroom
