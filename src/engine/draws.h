#pragma once

#include <bit>
#include <cstdint>

#include "base/random.h"

namespace longroom {

// The 53-bit values y whose roll(k), y x 2^-53 x k rounded with halves to even, is v. The roll
// never falls as y grows, so they are one run, found when the program is built.
struct RollRange {
  std::uint64_t first, last;
};

namespace roll_range {

// roll(k) of y, rounded as the generator's conversion rounds it.
constexpr long long rollOf(std::uint64_t y, int k) {
  const double x = static_cast<double>(y) * (k * 0x1.0p-53);
  const long long whole = static_cast<long long>(x);
  const double fraction = x - static_cast<double>(whole);
  if (fraction > 0.5) return whole + 1;
  if (fraction == 0.5) return whole + (whole & 1);
  return whole;
}

// The first y whose roll(k) is v or more (2^53 when there is none).
constexpr std::uint64_t firstRolling(int k, long long v) {
  std::uint64_t low = 0, high = std::uint64_t{1} << 53;
  while (low < high) {
    const std::uint64_t mid = low + (high - low) / 2;
    if (rollOf(mid, k) >= v) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low;
}

}  // namespace roll_range

constexpr RollRange rollRange(int k, int v) {
  return {roll_range::firstRolling(k, v), roll_range::firstRolling(k, v + 1) - 1};
}

// floor(y x 2^-53 x n) + 1, the pick of a draw's 53 bits y, in whole numbers for n from 0 to 1023:
// y x n rounded to 53 bits as the real product is rounded (a tie goes up, to the even
// neighbour), then cut to its whole part, without the conversions to and from a real.
[[gnu::always_inline]] inline int pickOfBits(std::uint64_t y, int n) {
  const std::uint64_t product = y * static_cast<std::uint64_t>(n);
  // Half the last place of a 53-bit product: none below 2^53, where the product is exact.
  const std::uint64_t half = (std::uint64_t{1} << std::bit_width(product | 1)) >> 54;
  return static_cast<int>((product + half) >> 53) + 1;
}

// pickOfBits(y, N), taking the whole part of y x N first: the rounding of the product carries it
// into the next whole number only from less than half its last place below it, at most
// 2^(bit width of N - 1), which next to none of the draws is. A caller that branches on the pick
// then waits on the multiplication alone, not on the rounding's count of bits.
template <int N>
[[gnu::always_inline]] inline int quickPickOfBits(std::uint64_t y) {
  static_assert(N >= 1 && N <= 1023, "a pick in whole numbers of up to 1023");
  constexpr std::uint64_t kWhole = std::uint64_t{1} << 53;
  constexpr std::uint64_t kMostHalf = std::uint64_t{1} << (std::bit_width(unsigned{N}) - 1);
  const std::uint64_t product = y * static_cast<std::uint64_t>(N);
  if ((product & (kWhole - 1)) >= kWhole - kMostHalf) [[unlikely]] {
    // Kept a branch: a select would wait on both.
    asm volatile("");
    return pickOfBits(y, N);
  }
  return static_cast<int>(product >> 53) + 1;
}

// The random draws the match rules make, behind an interface so tests can script them.
class Draws {
 public:
  virtual ~Draws() = default;
  virtual void reseed() = 0;
  virtual double uniform() = 0;    // U in [0, 1)
  virtual int roll(double k) = 0;  // U x k rounded, halves to even
  // floor(U x n) + 1, for n of 0 or more.
  virtual int pick(int n) { return static_cast<int>(uniform() * n) + 1; }
  // A draw whose value is not read: the stream moves on as it does for uniform().
  virtual void skip() { uniform(); }
  // A roll whose value is not read: the stream moves on as it does for roll(k), and a script
  // answers it as it answers roll(k).
  virtual void skipRoll(double k) { roll(k); }
};

// roll(K) == V for the generator's next draw, tested on its bits against the run of them that
// rolls V, without turning them into a real.
template <int K, int V>
[[gnu::always_inline]] inline bool rollsOn(Random& random) {
  constexpr RollRange range = rollRange(K, V);
  static_assert(range.first <= range.last, "a roll that never comes up");
  constexpr std::uint64_t kFirst = range.first << 11;
  constexpr std::uint64_t kSpan = (range.last - range.first) << 11 | 0x7FF;
  // A run up to the last bits (the roll's top value) is one comparison with its first: the
  // compiler does not see that the subtraction cannot wrap.
  if constexpr (kFirst + kSpan == ~std::uint64_t{0}) {
    return random.bits() >= kFirst;
  } else {
    return random.bits() - kFirst <= kSpan;
  }
}

// Called on its own type, as the rules' templates call it, each draw compiles into its caller.
class RandomDraws final : public Draws {
 public:
  explicit RandomDraws(Random& random) : random_(random) {}
  [[gnu::always_inline]] void reseed() override { random_.reseed(); }
  [[gnu::always_inline]] double uniform() override { return random_.uniform(); }
  [[gnu::always_inline]] int roll(double k) override { return longroom::roll(random_, k); }
  [[gnu::always_inline]] int pick(int n) override { return pickOfBits(random_.bits() >> 11, n); }
  [[gnu::always_inline]] void skip() override { random_.skip(); }
  [[gnu::always_inline]] void skipRoll(double) override { random_.skip(); }
  // pick(N), quick to branch on (quickPickOfBits).
  template <int N>
  [[gnu::always_inline]] int picks() {
    return quickPickOfBits<N>(random_.bits() >> 11);
  }
  // roll(K) == V, tested on the draw's bits against the run of them that rolls V, without
  // turning them into a real.
  template <int K, int V>
  [[gnu::always_inline]] bool rolls() {
    return rollsOn<K, V>(random_);
  }

 private:
  Random& random_;
};

// roll(K) == V, the way the rules test a roll: on the generator's bits where the draw source
// has them (RandomDraws and the like), else through the interface.
template <int K, int V, typename D>
[[gnu::always_inline]] inline bool rolled(D& draws) {
  if constexpr (requires { draws.template rolls<K, V>(); }) {
    return draws.template rolls<K, V>();
  } else {
    return draws.roll(K) == V;
  }
}

// pick(N), quick to branch on where the draw source has the generator's bits, else through the
// interface.
template <int N, typename D>
[[gnu::always_inline]] inline int picked(D& draws) {
  if constexpr (requires { draws.template picks<N>(); }) {
    return draws.template picks<N>();
  } else {
    return draws.pick(N);
  }
}

}  // namespace longroom
