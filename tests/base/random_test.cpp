#include "base/random.h"

#include <gtest/gtest.h>

#include <map>

#include "base/clock.h"

namespace longroom {
namespace {

TEST(Random, SeededStreamIgnoresReseedsAndRepeats) {
  VirtualClock clock;
  Random a(std::optional<std::uint64_t>(42), clock);
  Random b(std::optional<std::uint64_t>(42), clock);
  for (int i = 0; i < 100; ++i) {
    if (i % 7 == 0) a.reseed();
    EXPECT_EQ(a.uniform(), b.uniform());
  }
}

TEST(Random, ClockReseedsWithinOneSecondNeverReplayTheSameDraws) {
  VirtualClock clock;  // the time of day stands still
  Random r(std::nullopt, clock);
  r.reseed();
  double first = r.uniform();
  r.reseed();
  EXPECT_NE(r.uniform(), first);
}

TEST(Random, RollRoundsHalvesToEvenAndPickIsUniform) {
  VirtualClock clock;
  Random r(std::optional<std::uint64_t>(7), clock);
  std::map<int, int> rolls, picks;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    ++rolls[roll(r, 2)];
    ++picks[pick(r, 4)];
  }
  // roll(2): 0 and 2 a quarter each, 1 a half.
  EXPECT_NEAR(rolls[0] / double(n), 0.25, 0.01);
  EXPECT_NEAR(rolls[1] / double(n), 0.50, 0.01);
  EXPECT_NEAR(rolls[2] / double(n), 0.25, 0.01);
  EXPECT_EQ(rolls.size(), 3u);
  for (int k = 1; k <= 4; ++k) EXPECT_NEAR(picks[k] / double(n), 0.25, 0.01);
  EXPECT_EQ(picks.size(), 4u);
}

TEST(Random, UniformStaysInTheHalfOpenInterval) {
  Random r(std::uint64_t{3});
  for (int i = 0; i < 100000; ++i) {
    double u = r.uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

TEST(Random, ASkippedDrawMovesTheStreamAsADrawDoes) {
  Random drawn(std::uint64_t{11}), skipped(std::uint64_t{11});
  for (int i = 0; i < 5; ++i) drawn.uniform();
  for (int i = 0; i < 5; ++i) skipped.skip();
  EXPECT_TRUE(skipped.sameStateAs(drawn));
  EXPECT_EQ(skipped.uniform(), drawn.uniform());
  skipped.skip();
  EXPECT_FALSE(skipped.sameStateAs(drawn));
}

TEST(Random, AScaledDrawIsTheDrawTimesTheScale) {
  for (double k : {1.0, 2.0, 3.0, 7.0, 20.0, 31.0, 35.0, 0.37, 1e6}) {
    Random plain(std::uint64_t{5}), scaled(std::uint64_t{5});
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(scaled.uniformTimes(k), plain.uniform() * k) << k;
  }
}

TEST(Random, TakesThePointACopyHasReached) {
  Random original(std::uint64_t{12}), copy = original, untouched = original;
  for (int i = 0; i < 7; ++i) copy.uniform();
  original.takePointOf(copy);
  EXPECT_TRUE(original.sameStateAs(copy));
  EXPECT_FALSE(original.sameStateAs(untouched));
  EXPECT_EQ(original.uniform(), copy.uniform());
}

}  // namespace
}  // namespace longroom
