#include "base/random.h"

#include "base/clock.h"

namespace longroom {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

Random::Random(std::uint64_t seed) {
  for (auto& s : state_) s = splitmix(seed);
}

Random::Random(std::optional<std::uint64_t> seed, Clock& clock)
    : Random(seed.value_or(clock.entropy())) {
  clock_ = &clock;
  seeded_ = seed.has_value();
}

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

}  // namespace longroom
