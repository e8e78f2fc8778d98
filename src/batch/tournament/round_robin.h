#pragma once

#include <vector>

namespace longroom {

// Two sides of a tournament by their places in the order the codes were given (from 0); team 1
// is the side named first in the fixture.
struct Pairing {
  int team1 = 0;
  int team2 = 0;
};

// Every pair of `sides` sides meeting `rounds` times, in a fixed order: round after round of the
// round robin, each side playing at most once in a round, every side's turns as team 1 and team 2
// alternating as closely as a round robin allows (never three running); every second meeting of
// the pairs plays the rounds backwards with team 1 and team 2 swapped.
std::vector<Pairing> roundRobinFixtures(int sides, int rounds);

}  // namespace longroom
