#include "match/match_state.h"

#include <gtest/gtest.h>

#include "shell/number_format.h"

namespace longroom {
namespace {

TEST(CountText, IsTheNumberTextOfTheWholeNumber) {
  for (int n : {0, 7, 10, 99, 100, 305, 1000, 9'999'999, 10'000'000, -1, -250}) {
    EXPECT_EQ(countText(n), numberText(n)) << n;
  }
}

}  // namespace
}  // namespace longroom
