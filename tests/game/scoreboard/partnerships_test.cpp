#include <gtest/gtest.h>

#include "game/scoreboard/match_screens.h"
#include "game/scoreboard/scorecards.h"

namespace longroom {
namespace {

using testing::glyphs;
using testing::MatchScreens;

class Partnerships : public ::testing::Test, public MatchScreens {
 protected:
  const ScreenModel& screen() const {
    const ScreenModel* s = lastShownWith(" Partnerships ");
    if (!s) throw std::runtime_error("the partnerships screen was never shown");
    return *s;
  }
  std::string shownText(int r, int c, int n) const { return text(screen(), r, c, n); }
  void wicket(int w, int first, int second, int runs, int balls, int totalBalls) {
    m.partnerships[w] = {first, second, runs, balls};
    int total = runs + (w > 1 ? fallOfWicketTotal(m.fallOfWicket[w - 1]) : 0);
    m.fallOfWicket[w] = std::to_string(total) + "/" + std::to_string(w);
    m.fallOfWicketBall[w] = totalBalls;
    m.wicketsDown = w;
  }
};

TEST_F(Partnerships, BarsOnTheEightyRunScaleAndTheFallOfWickets) {
  m.batting[1].name = padRight("Tom Baxter", 20);
  m.batting[3].name = padRight("Joe Abernathyworth", 20);
  wicket(1, 1, 2, 0, 5, 5);
  wicket(2, 3, 2, 2, 4, 9);
  m.strikerSlot = 3;
  m.nonStrikerSlot = 4;
  m.batsmenRuns = 42;
  m.inningsBalls = 50;
  showPartnerships(con, m);
  EXPECT_EQ(m.partnerships[3].runs, 40);
  EXPECT_EQ(shownText(1, 27, 27), "  NORTHSHIRE Partnerships  ");
  EXPECT_EQ(shownText(4, 1, 80), padRight(" Batsmen", 67) + "Runs (Balls) ");
  struct Field {
    int row, col;
    std::string text;
  };
  const Field fields[] = {
      {5, 1, " T Baxter     B Man2       "},
      {5, 28, std::string(41, ' ') + "  0 (5)"},
      {6, 1, " Abern'orth   B Man2       " + glyphs(254, 1) + " "},
      {6, 69, "  2 (4)"},
      {7, 1, " Abern'orth   B Man4       " + glyphs(254, 17) + " "},
      {7, 69, " 40 (41)"},
      {8, 1, std::string(80, ' ')},
      {11, 1, "     Fall of Wickets    0/1       2/2 "},
      {12, 1, std::string(80, ' ')},
      {14, 1, "  Total:  42/2        Extras:  0 "},
      {14, 45, "Overs:  8.2 "},
      {14, 65, "Run rate:  5.04 "},
      {15, 1, std::string(80, ' ')},
  };
  for (const auto& f : fields) {
    EXPECT_EQ(shownText(f.row, f.col, static_cast<int>(f.text.size())), f.text) << f.row;
  }
  for (int r : {3, 4, 7, 8, 13, 14, 15}) EXPECT_EQ(screen().cell(r, 80).bg, 9) << r;
  EXPECT_EQ(screen().cell(16, 1).bg, 0);
  EXPECT_EQ(row(1), std::string(80, ' '));
}

TEST_F(Partnerships, AHundredSetsTheScale) {
  wicket(1, 1, 2, 100, 90, 90);
  m.strikerSlot = 2;
  m.nonStrikerSlot = 3;
  m.batsmenRuns = 103;
  m.inningsBalls = 95;
  showPartnerships(con, m);
  EXPECT_EQ(shownText(5, 28, 36), glyphs(254, 35) + " ");
  // 3 x 35 / 100 gives one block, and 3 x 30 / 100 gives none, which adds one.
  EXPECT_EQ(shownText(6, 28, 3), glyphs(254, 2) + " ");
  EXPECT_EQ(shownText(6, 69, 7), "  3 (5)");
}

TEST_F(Partnerships, NoWicketDownListsTheOpenersAlone) {
  m.batsmenRuns = 80;
  m.inningsBalls = 60;
  showPartnerships(con, m);
  EXPECT_EQ(shownText(5, 1, 28), " B Man1       B Man2       " + glyphs(254, 1));
  EXPECT_EQ(shownText(5, 28, 36), glyphs(254, 35) + " ");
  EXPECT_EQ(shownText(6, 1, 80), std::string(80, ' '));
  EXPECT_EQ(shownText(9, 1, 80), padRight("     Fall of Wickets", 80));
  EXPECT_EQ(shownText(10, 1, 80), std::string(80, ' '));
  EXPECT_EQ(shownText(12, 3, 14), "Total:  80/0  ");
}

}  // namespace
}  // namespace longroom
