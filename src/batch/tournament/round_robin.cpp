#include "batch/tournament/round_robin.h"

namespace longroom {

std::vector<Pairing> roundRobinFixtures(int sides, int rounds) {
  // The circle: one side stays put while the others turn round it; an odd count adds a place
  // whose opponent has the round off.
  const int places = sides + sides % 2;
  const int turning = places - 1;
  std::vector<Pairing> cycle;
  for (int r = 0; r < turning; ++r) {
    std::vector<Pairing> round;
    // The side that stays put is team 2 and team 1 by turns.
    if (r % 2 == 0) {
      round.push_back({r, places - 1});
    } else {
      round.push_back({places - 1, r});
    }
    for (int k = 1; k < places / 2; ++k) {
      const int up = (r + k) % turning;
      const int down = (r - k + turning) % turning;
      round.push_back(k % 2 == 1 ? Pairing{up, down} : Pairing{down, up});
    }
    for (const Pairing& p : round) {
      if (p.team1 < sides && p.team2 < sides) cycle.push_back(p);
    }
  }
  // Every second meeting runs the cycle backwards with the sides swapped, so that each side's
  // turns alternate across the join too.
  std::vector<Pairing> fixtures;
  for (int meeting = 0; meeting < rounds; ++meeting) {
    if (meeting % 2 == 0) {
      fixtures.insert(fixtures.end(), cycle.begin(), cycle.end());
    } else {
      for (auto p = cycle.rbegin(); p != cycle.rend(); ++p)
        fixtures.push_back({p->team2, p->team1});
    }
  }
  return fixtures;
}

}  // namespace longroom
