#pragma once

#include <cstdint>

#include "base/random.h"
#include "batch/batch_teams.h"
#include "engine/match_fixture.h"

namespace longroom::bench {

// How many draws a generator made since it was seeded: the next value it gives is found again
// in a fresh stream of the same seed.
inline long drawsMade(Random used, std::uint64_t seed) {
  const double next = used.uniform();
  Random fresh(seed);
  long n = 0;
  while (fresh.uniform() != next && n < 100'000'000) ++n;
  return n;
}

// The two sides of the test fixture as a batch plays them.
inline BatchTeams fixtureTeams() {
  MatchState m = testing::setUpMatch();
  BatchTeams teams;
  teams.team1 = {{m.team1Name, m.team1Code, m.squads[1]}, m.team1Code, m.team1File};
  teams.team2 = {{m.team2Name, m.team2Code, m.squads[2]}, m.team2Code, m.team2File};
  return teams;
}

}  // namespace longroom::bench
