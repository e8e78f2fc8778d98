#include "engine/match_state.h"

#include <gtest/gtest.h>

#include "base/number_format.h"

namespace longroom {
namespace {

TEST(CountText, IsTheNumberTextOfTheWholeNumber) {
  for (int n : {0, 7, 10, 99, 100, 305, 1000, 9'999'999, 10'000'000, -1, -250}) {
    EXPECT_EQ(countText(n), numberText(n)) << n;
  }
}

TEST(SquadText, HoldsATextOfUpTo31CharactersAsGiven) {
  for (std::size_t length : {0, 1, 20, 22, 31}) {
    const std::string given = std::string(length - length / 2, 'x') + std::string(length / 2, '\0');
    SquadText t;
    t = given;
    EXPECT_EQ(std::string_view(t), given) << length;
    EXPECT_EQ(std::string(t), given) << length;
    SquadText copied = t;
    EXPECT_EQ(copied, given) << length;
  }
  SquadText t;
  EXPECT_THROW(t = std::string(32, 'x'), std::length_error);
}

}  // namespace
}  // namespace longroom
