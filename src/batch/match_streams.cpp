#include "batch/match_streams.h"

namespace longroom {

std::uint64_t batchMatchSeed(std::uint64_t batchSeed, long number) {
  if (number == 1) return batchSeed;
  // SplitMix64 finaliser over the seed and the match number.
  std::uint64_t z = batchSeed + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(number);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace longroom
