#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/tournament/result_text.h"
#include "batch/tournament/title_chart.h"

namespace longroom {
namespace {

std::vector<BatchSide> twoSides() {
  std::vector<BatchSide> sides(2);
  sides[0].code = "BRM";
  sides[1].code = "KES";
  return sides;
}

FixtureResult result(InningsScore first, InningsScore second, int winner) {
  FixtureResult r;
  r.innings = {first, second};
  r.winner = winner;
  return r;
}

TEST(ResultText, WinnerFirstByRunsOrWicketsAndTies) {
  const std::vector<BatchSide> sides = twoSides();
  const struct {
    FixtureResult r;
    const char* expected;
  } cases[] = {
      {result({0, 254, 6, 300}, {1, 201, 10, 267}, 0),
       "BRM 254/6 (50.0) beat KES 201 (44.3) by 53 runs"},
      {result({0, 200, 9, 300}, {1, 199, 9, 300}, 0),
       "BRM 200/9 (50.0) beat KES 199/9 (50.0) by 1 run"},
      {result({0, 201, 10, 290}, {1, 202, 4, 241}, 1),
       "KES 202/4 (40.1) beat BRM 201 (48.2) by 6 wickets"},
      {result({1, 180, 10, 290}, {0, 181, 9, 299}, 0),
       "BRM 181/9 (49.5) beat KES 180 (48.2) by 1 wicket"},
      {result({0, 254, 6, 300}, {1, 254, 10, 296}, -1),
       "BRM 254/6 (50.0) tied with KES 254 (49.2)"},
  };
  for (const auto& c : cases) EXPECT_EQ(resultText(c.r, sides), c.expected);
}

TEST(TitleChart, BarsInEighthsOfACellLongestFirst) {
  const std::string chart = titleChart({{"BRM", 10}, {"KES", 40}, {"THR", 25.5}, {"DUS", 0}}, 4, 8);
  // KES fills 8 cells; BRM's 10 is 2 cells; THR's 25.5 is 5.1 cells, 41 eighths: 5 and 1/8.
  EXPECT_EQ(chart,
            "KES  \u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588  40.0%\n"
            "THR  \u2588\u2588\u2588\u2588\u2588\u258F    25.5%\n"
            "BRM  \u2588\u2588        10.0%\n"
            "DUS             0.0%\n");
}

}  // namespace
}  // namespace longroom
