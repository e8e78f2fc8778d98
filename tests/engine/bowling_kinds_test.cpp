#include "engine/bowling_kinds.h"

#include <gtest/gtest.h>

#include <string>

namespace longroom {
namespace {

TEST(BowlingKinds, ReadsEachKindWithItsCaseRule) {
  struct Case {
    std::string style;
    bool pace, spinForOpening, spin, brk, keeper;
  };
  const Case cases[] = {
      {"Right Arm Fast Medium", true, false, false, false, false},
      {"left arm medium", true, false, false, false, false},
      {"Right Arm Off Spin", false, true, true, false, false},
      {"LEFT ARM SPIN", false, false, true, false, false},
      {"Leg Break Googly", false, false, false, true, false},
      {"Keeper", false, false, false, false, true},
      {"WICKET KEEPER", false, false, false, false, true},
      {"Slow Left Arm Spin Med", true, true, true, false, false},
      {"", false, false, false, false, false},
      {"Ff Mfast SSpin Kkeep bBREAK", true, true, true, true, true},
      {"fas me spi kee brea", false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    EXPECT_EQ(isPace(c.style), c.pace);
    EXPECT_EQ(isSpinForOpening(c.style), c.spinForOpening);
    EXPECT_EQ(hasSpinText(c.style), c.spin);
    EXPECT_EQ(hasBreakText(c.style), c.brk);
    EXPECT_EQ(canHaveStumped(c.style), c.spin || c.brk);
    EXPECT_EQ(isKeeper(c.style), c.keeper);
    FieldingSlot f;
    f.bowlStyle = c.style;
    readBowlingKinds(f);
    EXPECT_EQ(f.paceStyle, c.pace);
    EXPECT_EQ(f.spinStyle, c.spin);
    EXPECT_EQ(f.breakStyle, c.brk);
    EXPECT_EQ(f.keeperStyle, c.keeper);
  }
}

}  // namespace
}  // namespace longroom
