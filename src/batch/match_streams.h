#pragma once

#include <cstdint>

namespace longroom {

// The seed of the match stream of match `number` (from 1) of a batch: match 1 plays from the
// batch seed itself, as the game does with the same seed; its words come from wordsSeed().
std::uint64_t batchMatchSeed(std::uint64_t batchSeed, long number);

}  // namespace longroom
