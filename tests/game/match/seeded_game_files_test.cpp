#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "game/match/seeded_game.h"
#include "store/team_file.h"

namespace longroom {
namespace {

using testing::rowOf;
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

// Escape and Y on the scorecard that closes the first innings abandon the match there: the
// score file holds the whole first innings and the abandoned block, and the commentary ends
// with that innings' block and the abandoned lines, with no summary.
TEST(SeededGameFiles, AMatchAbandonedBetweenTheInningsKeepsTheWholeFirstInnings) {
  SeededGame game(5);
  game.terminal.pressWhen(
      [](const ScreenModel& s) { return rowOf(s, 1).find(" INNINGS ") != std::string::npos; },
      "\x1by");
  game.play("25\rnbrm\rdus\ry\r2");
  ASSERT_TRUE(game.terminal.allPressed());
  const std::vector<std::string> score = linesOf(game.scoreFile());
  ASSERT_GE(score.size(), 8u);
  const std::vector<std::string> scoreEnd(score.end() - 8, score.end());
  const std::vector<std::string> abandonedScore = {
      " Total:  150/4       Overs:  25.0         Run Rate:  6.00     Extras:  4   ",
      "  ",
      std::string(37, ' ') + "-X-",
      " ",
      "",
      "",
      std::string(31, ' ') + "MATCH ABANDONED",
      "",
  };
  EXPECT_EQ(scoreEnd, abandonedScore);
  EXPECT_TRUE(block(score, "BRAMBLECOMBE BLUES innings").empty());

  const std::vector<std::string> comm = linesOf(game.commentaryFile());
  ASSERT_GE(comm.size(), 12u);
  const std::vector<std::string> commEnd(comm.end() - 12, comm.end());
  const std::vector<std::string> abandonedComm = {
      "",
      kColumn10 + "End of innings (25.0 overs)",
      kColumn10 + "DUSTMERE TURNERS    150/4 (RR:  6.00)",
      kColumn10 + "Oswin Daggett         3.0-0-17-1",
      kColumn10 + "Anselm Tregarthen    91(80b 11X4 1X6)",
      kColumn10 + "Lucan Briarley        3(3b)   ",
      "",
      "",
      "",
      "",
      "MATCH ABANDONED",
      "",
  };
  EXPECT_EQ(commEnd, abandonedComm);
  for (const char* file : {"BRM.src", "DUS.src"}) {
    TeamRecord header = TeamFile::read(game.dir, file).record(kHeaderRecord);
    EXPECT_EQ(header.abandonedMatches(), 1) << file;
    EXPECT_EQ(header.won() + header.lost() + header.tied(), 0) << file;
  }
}

}  // namespace
}  // namespace longroom
