#include "batch/tournament/tournament_streams.h"

namespace longroom {

std::uint64_t tournamentRunSeed(std::uint64_t seed, long run) {
  if (run == 1) return seed;
  // SplitMix64 over the seed turned by a constant of its own, so that no run starts on the stream
  // of a fixture of another run (those are SplitMix64 over the plain run seed).
  std::uint64_t z =
      (seed ^ 0xD1B54A32D192ED03ull) + 0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(run);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace longroom
