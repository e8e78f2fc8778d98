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

// The pick of the 53 bits y, as the generator's pick works it out in reals.
int plainPick(std::uint64_t y, int n) {
  return static_cast<int>(static_cast<double>(y) * 0x1.0p-53 * n) + 1;
}

// A draw whose bits times n fall just short of a whole number can round up to it as a real; the
// pick in whole numbers does the same, here and for a run of draws.
TEST(PickThroughTheGenerator, IsThePickOfTheSameDraw) {
  for (int n : {1, 2, 3, 7, 11, 31, 100, 1023}) {
    SCOPED_TRACE(n);
    int roundedUp = 0;
    for (int k = 1; k <= n; ++k) {
      const std::uint64_t edge = (static_cast<std::uint64_t>(k) << 53) / static_cast<unsigned>(n);
      for (int d = -64; d <= 64; ++d) {
        const std::uint64_t y = edge + static_cast<std::uint64_t>(d);
        if (y >> 53) continue;
        roundedUp +=
            plainPick(y, n) != static_cast<int>(y * static_cast<std::uint64_t>(n) >> 53) + 1;
        ASSERT_EQ(pickOfBits(y, n), plainPick(y, n)) << y;
      }
    }
    if (n == 31) {
      EXPECT_GT(roundedUp, 0);
    }
    Random fast(std::uint64_t{7}), plain(std::uint64_t{7});
    RandomDraws draws(fast);
    for (int i = 0; i < 20000; ++i) {
      ASSERT_EQ(draws.pick(n), pick(plain, n)) << "draw " << i;
    }
    EXPECT_TRUE(fast.sameStateAs(plain));
  }
}

// The quick pick takes the product's whole part but near the next whole number, where it works the
// pick out in full: it is the same pick at every edge and for a run of draws.
template <int N>
void expectQuickPickAsThePick() {
  SCOPED_TRACE(N);
  const std::uint64_t kAll = std::uint64_t{1} << 53;
  for (int k = 1; k <= N; ++k) {
    const std::uint64_t edge = (static_cast<std::uint64_t>(k) << 53) / static_cast<unsigned>(N);
    for (int d = -600; d <= 64; ++d) {
      const std::uint64_t y = edge + static_cast<std::uint64_t>(d);
      if (y >= kAll) continue;
      ASSERT_EQ(quickPickOfBits<N>(y), plainPick(y, N)) << y;
    }
  }
  Random fast(std::uint64_t{11}), plain(std::uint64_t{11});
  RandomDraws draws(fast);
  for (int i = 0; i < 20000; ++i) {
    ASSERT_EQ(picked<N>(draws), pick(plain, N)) << "draw " << i;
  }
  EXPECT_TRUE(fast.sameStateAs(plain));
}

TEST(QuickPickThroughTheGenerator, IsThePickOfTheSameDraw) {
  expectQuickPickAsThePick<1>();
  expectQuickPickAsThePick<2>();
  expectQuickPickAsThePick<7>();
  expectQuickPickAsThePick<31>();
  expectQuickPickAsThePick<100>();
  expectQuickPickAsThePick<1023>();
}

}  // namespace
}  // namespace longroom::testing
