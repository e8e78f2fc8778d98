#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace longroom {

class Clock;

// The uniform generator of the match. With a seed every draw follows from it alone and a reseed
// changes nothing; without one a reseed mixes a fine clock reading into the state, so two
// reseeds within one second never replay the same draws.
class Random {
 public:
  Random(std::optional<std::uint64_t> seed, Clock& clock);
  // A generator with its own stream, for code that has no clock (batch play).
  explicit Random(std::uint64_t seed);

  // In [0, 1): the top 53 bits of the next output. Defined here, with next(), and always
  // inlined, so that every draw compiles into its caller.
  [[gnu::always_inline]] double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  // uniform() x k with the one rounding that product has: the 53 bits times 2^-53 are exact, and
  // so is k x 2^-53, so the two multiplications are one.
  [[gnu::always_inline]] double uniformTimes(double k) {
    return static_cast<double>(next() >> 11) * (k * 0x1.0p-53);
  }
  // The next output of the generator, all 64 bits: uniform() is its top 53 bits times 2^-53.
  [[gnu::always_inline]] std::uint64_t bits() { return next(); }
  // Made before every delivery and every try of the bowler choice: a seeded run returns at
  // once, without a call.
  void reseed() {
    if (!seeded()) mixInClock();
  }
  bool seeded() const { return clock_ == nullptr || seeded_; }
  // Makes a draw whose value nobody reads: the stream moves on exactly as uniform() moves it,
  // without working out the value.
  [[gnu::always_inline]] void skip() { advance(); }
  // Moves this generator to the point of its stream that a copy of it has reached: a long run of
  // draws can be made on a local copy, which stays in registers, and the point written back once.
  void takePointOf(const Random& copy) {
    for (int i = 0; i < 4; ++i) state_[i] = copy.state_[i];
  }
  // Two generators at the same point of the same stream.
  bool sameStateAs(const Random& other) const {
    for (int i = 0; i < 4; ++i)
      if (state_[i] != other.state_[i]) return false;
    return true;
  }

 private:
  void mixInClock();
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  // xoshiro256**
  [[gnu::always_inline]] std::uint64_t next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    advance();
    return result;
  }
  [[gnu::always_inline]] void advance() {
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
  }
  std::uint64_t state_[4];
  Clock* clock_ = nullptr;
  bool seeded_ = true;
};

// The seed of the word-choosing stream that goes with a match seed.
std::uint64_t wordsSeed(std::uint64_t matchSeed);

// U x k rounded to the nearest whole number, halves to the even neighbour.
[[gnu::always_inline]] inline int roll(Random& random, double k) {
#if defined(__SSE2__)
  // One conversion by the current rounding mode (nearest, halves to even), as rint rounds, but
  // without the library call rint costs on every draw.
  return _mm_cvtsd_si32(_mm_set_sd(random.uniformTimes(k)));
#else
  return static_cast<int>(std::rint(random.uniformTimes(k)));
#endif
}

// floor(U x n) + 1. For n of 0 or more U x n is never negative, so dropping its fraction is its
// floor.
[[gnu::always_inline]] inline int pick(Random& random, int n) {
  const double x = random.uniformTimes(n);
  return static_cast<int>(n >= 0 ? x : std::floor(x)) + 1;
}

}  // namespace longroom
