#pragma once

#include <string>
#include <vector>

namespace longroom {

inline constexpr int kBye = -1;

// The first round of a seeded knockout of `sides` sides, seeded in the order the codes were given
// (seed 0 the first): the places of a bracket as wide as the next power of two, in bracket order,
// each holding a seed or kBye. Neighbouring places meet; the top seeds meet the byes, and seeds 0
// and 1 can meet only in the final.
std::vector<int> seededBracket(int sides);

// The name of a knockout match in a round of `places` places: "Final", "Semi-final",
// "Quarter-final", else "Round of N".
std::string knockoutRoundName(int places);

}  // namespace longroom
