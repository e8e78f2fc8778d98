#include "base/number_format.h"

#include <gtest/gtest.h>

namespace longroom {
namespace {

struct NumberCase {
  double value;
  const char* text;
};

TEST(NumberText, LeadingBlankSevenDigitsNoZeroBeforePoint) {
  const NumberCase cases[] = {
      {0, " 0"},
      {5, " 5"},
      {-5, "-5"},
      {0.5, " .5"},
      {-0.5, "-.5"},
      {123, " 123"},
      {12.5, " 12.5"},
      {1.0 / 3, " .3333333"},
      {2.0 / 3, " .6666667"},
      {1234567.8, " 1234568"},
      {100.25, " 100.25"},
      {60, " 60"},
  };
  for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.text) << c.value;
  EXPECT_EQ(printNumberText(10), " 10 ");
  EXPECT_EQ(printNumberText(-3), "-3 ");
  EXPECT_EQ(numberTextBare(7), "7");
}

struct PictureCase {
  const char* picture;
  double value;
  const char* text;
};

TEST(Picture, RoundsHalfAwayAndOverflowsWithPercent) {
  const PictureCase cases[] = {
      {"###", 123, "123"},
      {"###", 5, "  5"},
      {"##", 7, " 7"},
      {"##.##", 2.675, " 2.68"},
      {"##.##", 0.5, " 0.50"},
      {"##.##", 0, " 0.00"},
      {"###.#", 12.25, " 12.3"},
      {"####", 10.5, "  11"},
      {"##", 100, "%100"},
      {"##.##", 99.996, "%100.00"},
      {"##.##", 9.994, " 9.99"},
      {"####.##", 3.6, "   3.60"},
      {"###.#", 66.66667, " 66.7"},
      {"##.##", -2.5, "-2.50"},
      {"###", 1000, "%1000"},
      {"##.##", 4.5, " 4.50"},
      {"###.##", 150.0 / 7, " 21.43"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatPicture(c.picture, c.value), c.text) << c.picture << " " << c.value;
  }
}

TEST(CentredColumn, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(centredColumn(19), 30);
  EXPECT_EQ(centredColumn(21), 30);
  EXPECT_EQ(centredColumn(23), 28);
  EXPECT_EQ(centredColumn(20), 30);
}

}  // namespace
}  // namespace longroom
