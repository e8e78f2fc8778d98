#pragma once

#include <cstdint>
#include <optional>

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

  double uniform();  // in [0, 1)
  // Made before every delivery and every try of the bowler choice: a seeded run returns at
  // once, without a call.
  void reseed() {
    if (!seeded()) mixInClock();
  }
  bool seeded() const { return clock_ == nullptr || seeded_; }

 private:
  void mixInClock();
  std::uint64_t next();
  std::uint64_t state_[4];
  Clock* clock_ = nullptr;
  bool seeded_ = true;
};

// The seed of the word-choosing stream that goes with a match seed.
std::uint64_t wordsSeed(std::uint64_t matchSeed);

// U x k rounded to the nearest whole number, halves to the even neighbour.
int roll(Random& random, double k);
// floor(U x n) + 1.
int pick(Random& random, int n);

}  // namespace longroom
