#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "game/match/seeded_game.h"

namespace longroom {
namespace {

using testing::SeededGame;

std::vector<std::string> linesOf(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(content.substr(start, end - start));
  }
  return lines;
}

// The lines from the first one that begins with `first` up to, not including, the first empty
// line after it (or `count` lines when count is given).
std::vector<std::string> block(const std::vector<std::string>& lines, const std::string& first,
                               std::size_t occurrence = 1, std::size_t count = 0) {
  std::size_t i = 0;
  for (std::size_t seen = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(first, 0) == 0 && ++seen == occurrence) break;
  }
  std::vector<std::string> found;
  for (; i < lines.size(); ++i) {
    if (count == 0 ? lines[i].empty() : found.size() == count) break;
    found.push_back(lines[i]);
  }
  return found;
}

const std::string kColumn10(9, ' ');

// Bramblecombe Blues lose their second wicket to the last ball of the chase: nobody comes in, so
// no third partnership is in progress and only Halloway is still at the crease.
TEST(SeededGameFiles, AWicketOnTheInningsLastBallLeavesOneBatsmanIn) {
  SeededGame game(106);
  game.play("25\rnbrm\rclo\ry\r2");
  const std::vector<std::string> score = linesOf(game.scoreFile());
  const std::vector<std::string> partnerships =
      block(score, "BRAMBLECOMBE BLUES Partnerships", 1, 6);
  ASSERT_EQ(partnerships.size(), 6u);
  EXPECT_EQ(partnerships[3].substr(0, 27), "Penworthy     C Halloway   ");
  EXPECT_EQ(partnerships[4].substr(0, 27), "Mallinder     C Halloway   ");
  EXPECT_EQ(partnerships[4].substr(68), " 64 (51)");
  EXPECT_EQ(partnerships[5], "");

  const std::vector<std::string> comm = linesOf(game.commentaryFile());
  const std::vector<std::string> inningsEnd = {
      kColumn10 + "End of innings (25.0 overs)",
      kColumn10 + "BRAMBLECOMBE BLUES  168/2 (RR:  6.72)",
      kColumn10 + "Fortescue Lumbley     4.0-0-26-1",
      kColumn10 + "Corin Halloway       80(87b 4X4 3X6)   ",
  };
  EXPECT_EQ(block(comm, kColumn10 + "End of innings", 2), inningsEnd);
  const std::vector<std::string> overEnd = {
      kColumn10 + "End of over 25  (5 runs)",
      kColumn10 + "BRAMBLECOMBE BLUES  168/2",
      kColumn10 + "(R/R:  6.72)",
      kColumn10 + "Fortescue Lumbley    4.0-0-26-1",
      kColumn10 + "Corin Halloway       80(87b 4X4 3X6)   ",
  };
  EXPECT_EQ(block(comm, kColumn10 + "End of over 25 ", 2), overEnd);
}

int numberAt(const std::string& line, int col, int width) {
  return std::stoi(line.substr(col - 1, width));
}

// The figure after the last place of a label in a line ("Byes: 1" gives 1).
int figureAfter(const std::string& line, const std::string& label) {
  return std::stoi(line.substr(line.rfind(label) + label.size()));
}

// Puddleby Ramblers' chase ends on the first ball of a new bowler, a wide: he is listed with
// 0.0 overs, and the runs of the bowlers add up to the total less the byes and leg byes.
TEST(SeededGameFiles, ABowlerWhoBowledOnlyAWideIsListed) {
  SeededGame game(171);
  game.play("25\rnmil\rpud\ry\r2");
  const std::vector<std::string> score = linesOf(game.scoreFile());
  for (const char* side : {"MILLBROOK ALLSORTS Bowling", "PUDDLEBY RAMBLERS Bowling"}) {
    SCOPED_TRACE(side);
    const std::vector<std::string> section = block(score, side, 1, 30);
    ASSERT_EQ(section.size(), 30u);
    int charged = 0;
    std::size_t row = 3;
    for (; trim(section[row]) != ""; ++row) charged += numberAt(section[row], 38, 3);
    const std::string& extras = section[row + 2];
    const std::string& total = section[row + 4];
    ASSERT_EQ(extras.rfind("EXTRAS ", 0), 0u);
    ASSERT_EQ(total.rfind("Total:", 0), 0u);
    EXPECT_EQ(charged + figureAfter(extras, "Leg Byes:") + figureAfter(extras, "Byes:"),
              figureAfter(total, "Total:"));
  }
  const std::vector<std::string> chase = block(score, "PUDDLEBY RAMBLERS Bowling", 1, 8);
  EXPECT_EQ(chase.back(),
            "Digby Nettlefold      0.0      0       1      0      -.--     1      0 ");
}

}  // namespace
}  // namespace longroom
