#pragma once

#include <cstdint>

namespace longroom {

// The seed of run `run` (from 1) of a tournament seeded with `seed`: run 1 plays from the seed
// itself. Fixture n of a run plays from batchMatchSeed(run seed, n), so its first fixture is the
// match the game plays with the same seed.
std::uint64_t tournamentRunSeed(std::uint64_t seed, long run);

}  // namespace longroom
