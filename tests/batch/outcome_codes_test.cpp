#include "batch/outcome_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace longroom {
namespace {

TEST(OutcomeCodes, EveryCodeHasItsPlaceInTheReportsOrder) {
  for (std::size_t i = 0; i < kOutcomeCodes.size(); ++i) {
    SCOPED_TRACE(std::string(kOutcomeCodes[i]));
    EXPECT_EQ(outcomeIndex(kOutcomeCodes[i]), static_cast<int>(i));
  }
}

TEST(OutcomeCodes, AnyOtherTextIsNoCode) {
  for (std::string_view text : {"", "5", "7", "B", "1b", "2B", "6B", "4BB", "WW", "w", "d", "11",
                                "41", " 4", "4 ", "\xff"}) {
    SCOPED_TRACE(std::string(text));
    EXPECT_EQ(outcomeIndex(text), -1);
  }
}

}  // namespace
}  // namespace longroom
