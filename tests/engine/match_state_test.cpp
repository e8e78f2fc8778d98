/*
 * Checks that countText agrees with numberText, and that HeldText, which holds at most 31
 * characters, behaves like a string and throws beyond that.
 */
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

TEST(HeldText, HoldsATextOfUpTo31CharactersAsGiven) {
  for (std::size_t length : {0, 1, 20, 22, 31}) {
    // The second half is NUL bytes: length 22 gives 11 of each. A text that ended at its first NUL
    // would fail here.
    const std::string given = std::string(length - length / 2, 'x') + std::string(length / 2, '\0');
    HeldText t;
    t = given;
    EXPECT_EQ(std::string_view(t), given) << length;
    EXPECT_EQ(std::string(t), given) << length;
    HeldText copied = t;
    EXPECT_EQ(copied, given) << length;
  }
  HeldText t;
  // 32 is the first length refused.
  EXPECT_THROW(t = std::string(32, 'x'), std::length_error);
}

TEST(HeldText, PadsAndCutsAsAStringDoes) {
  HeldText t("Gooch");
  t.resize(8, ' ');
  EXPECT_EQ(t, "Gooch   ");
  t.resize(3);
  EXPECT_EQ(t, "Goo");
  EXPECT_EQ("c. " + t + "!", "c. Goo!");
  EXPECT_EQ(t.find("o"), 1u);
  EXPECT_EQ(HeldText("b. Ambrose").substr(3), "Ambrose");
  EXPECT_THROW(t.resize(32, ' '), std::length_error);
}

}  // namespace
}  // namespace longroom
