#include "base/random.h"

#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/clock.h"

namespace longroom {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) {
  for (auto& s : state_) s = splitmix(seed);
}

Random::Random(std::optional<std::uint64_t> seed, Clock& clock)
    : Random(seed.value_or(clock.entropy())) {
  clock_ = &clock;
  seeded_ = seed.has_value();
}

std::uint64_t Random::next() {
  // xoshiro256**
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

double Random::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

void Random::mixInClock() {
  std::uint64_t mix =
      clock_->entropy() ^ static_cast<std::uint64_t>(clock_->secondsSinceMidnight());
  for (auto& s : state_) s ^= splitmix(mix);
  if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint64_t wordsSeed(std::uint64_t matchSeed) {
  std::uint64_t x = matchSeed ^ 0x5EED5EED5EED5EEDull;
  return splitmix(x);
}

// Rounds halves to even as nearbyint does; on x86-64 one conversion by the current rounding
// mode, as rint, elsewhere rint, which compiles inline: no library call per draw.
int roll(Random& random, double k) {
#if defined(__SSE2__)
  // One conversion by the current rounding mode (nearest, halves to even), as rint rounds, but
  // without the library call rint costs on every draw.
  return _mm_cvtsd_si32(_mm_set_sd(random.uniform() * k));
#else
  return static_cast<int>(std::rint(random.uniform() * k));
#endif
}

// For n of 0 or more U x n is never negative, so dropping its fraction is its floor.
int pick(Random& random, int n) {
  const double x = random.uniform() * n;
  return static_cast<int>(n >= 0 ? x : std::floor(x)) + 1;
}

}  // namespace longroom
