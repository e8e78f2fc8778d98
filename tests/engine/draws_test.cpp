#include "engine/draws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "base/random.h"

namespace longroom::testing {
namespace {

// y x 2^-53 x k rounded as the generator's roll rounds it, halves to even.
long long plainRoll(std::uint64_t y, int k) {
  return static_cast<long long>(std::rint(static_cast<double>(y) * 0x1.0p-53 * k));
}

TEST(RollRange, EndsWhereTheRollOfTheBitsChanges) {
  const std::uint64_t kAll = std::uint64_t{1} << 53;
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 10, 15, 16, 20, 30, 35}) {
    for (int v = 0; v <= k; ++v) {
      SCOPED_TRACE(::testing::Message() << "roll(" << k << ") = " << v);
      const RollRange range = rollRange(k, v);
      ASSERT_LE(range.first, range.last);
      EXPECT_EQ(plainRoll(range.first, k), v);
      EXPECT_EQ(plainRoll(range.last, k), v);
      EXPECT_EQ(range.first == 0, v == 0);
      EXPECT_EQ(range.last == kAll - 1, v == k);
      if (range.first > 0) {
        EXPECT_EQ(plainRoll(range.first - 1, k), v - 1);
      }
      if (range.last < kAll - 1) {
        EXPECT_EQ(plainRoll(range.last + 1, k), v + 1);
      }
    }
  }
}

// rolled<K, V> on the generator's bits against roll(K) == V through the interface.
template <int K, int V>
void expectRolledAsTheInterfaceRolls() {
  SCOPED_TRACE(::testing::Message() << "roll(" << K << ") = " << V);
  Random fast(std::uint64_t{K * 100 + V}), plain(std::uint64_t{K * 100 + V});
  RandomDraws draws(fast);
  int hits = 0;
  for (int i = 0; i < 50000; ++i) {
    const bool expected = roll(plain, K) == V;
    const bool fromTheBits = rolled<K, V>(draws);
    ASSERT_EQ(fromTheBits, expected) << "draw " << i;
    hits += expected;
  }
  EXPECT_GT(hits, 0);
  EXPECT_TRUE(fast.sameStateAs(plain));
}

TEST(RolledThroughTheGenerator, IsTheRollOfTheSameDraw) {
  expectRolledAsTheInterfaceRolls<1, 0>();
  expectRolledAsTheInterfaceRolls<1, 1>();
  expectRolledAsTheInterfaceRolls<2, 2>();
  expectRolledAsTheInterfaceRolls<3, 1>();
  expectRolledAsTheInterfaceRolls<5, 5>();
  expectRolledAsTheInterfaceRolls<6, 5>();
  expectRolledAsTheInterfaceRolls<10, 3>();
  expectRolledAsTheInterfaceRolls<15, 2>();
  expectRolledAsTheInterfaceRolls<20, 5>();
  expectRolledAsTheInterfaceRolls<35, 1>();
}

}  // namespace
}  // namespace longroom::testing
