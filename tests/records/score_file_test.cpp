/*
 * Checks score.txt and comm.txt, the text records of a match, character for character down to
 * trailing blanks. Each test takes the match state of firstInnings() and a scratch folder, changes
 * fields where needed, calls the writers and compares the lines that linesOf splits from the file
 * with rows built by columns, whose positions count from 1. The header writer replaces both files
 * while the others append, so a test that repeats an appending call deletes the file first.
 */
#include "records/score_file.h"

#include <gtest/gtest.h>

#include "records/innings_fixture.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::columns;
using testing::ScratchDir;

const std::string kMark = std::string(37, ' ') + "-X-";

// The lines of a record file; every line must end with CR LF.
std::vector<std::string> linesOf(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < content.size()) {
    // Text after the last CR LF is reported as a failure and left out of the result. An empty file
    // gives no lines and no failure.
    std::size_t end = content.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "unterminated line";
    if (end == std::string::npos) break;
    lines.push_back(content.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string bar(int length) { return std::string(length, static_cast<char>(254)); }

// Members are built in the order of their declaration, so scratch must stay ahead of dir, which
// takes its path.
struct ScoreFile : ::testing::Test {
  ScoreFile() : dir(scratch.path()), m(testing::firstInnings()) {}
  std::vector<std::string> card() {
    // The card is appended but the whole file is read back, so the result is one card just when
    // score.txt was absent before.
    appendInningsCard(dir, m);
    return linesOf(scratch.read("score.txt"));
  }
  ScratchDir scratch;
  DataDir dir;
  MatchState m;
};

TEST_F(ScoreFile, HeaderReplacesTheOldFilesAndStartsTheCommentary) {
  scratch.write("score.txt", "old match\r\n");
  scratch.write("comm.txt", "old commentary\r\n");
  // The date takes month, day and year in that order and pads single digits, so 6 and 5 become
  // 06-05.
  writeScoreFileHeader(dir, m, CalendarDate{6, 5, 2026});
  const std::vector<std::string> expected = {
      "Date: 06-05-2026",
      "",
      "  ",
      "NORTHSHIRE vs SOUTHAMPTONS at Lord's",
      "50 overs match",
      "Pitch Condition: Normal",
      " ",
      "NORTHSHIRE WON THE TOSS AND ELECTED TO BAT FIRST",
      "  ",
      kMark,
      "   ",
  };
  EXPECT_EQ(linesOf(scratch.read("score.txt")), expected);
  EXPECT_EQ(scratch.read("comm.txt"), scratch.read("score.txt"));

  // A venue of blanks drops the whole "at" part of the line. This second call runs over the files
  // of the first, so the count of 11 lines also proves replacement.
  m.venue = "   ";
  m.pitchCondition = -1;
  m.oversPerInnings = 25;
  writeScoreFileHeader(dir, m, CalendarDate{12, 31, 1999});
  auto lines = linesOf(scratch.read("comm.txt"));
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "Date: 12-31-1999");
  EXPECT_EQ(lines[3], "NORTHSHIRE vs SOUTHAMPTONS");
  EXPECT_EQ(lines[4], "25 overs match");
  EXPECT_EQ(lines[5], "Pitch Condition: Poor");
}

// The figures agree with each other: 45.3 overs are 273 balls or 45.5 overs, and 179 / 45.5 gives
// the rate of 3.93. Rows without batting figures stop after the status.
TEST_F(ScoreFile, InningsCardSectionsAtTheirColumns) {
  auto lines = card();
  const std::vector<std::string> expected = {
      "NORTHSHIRE innings",
      "",
      columns({{1, "Player"},
               {21, "Status"},
               {51, "Runs"},
               {57, "Blls"},
               {63, "4s"},
               {68, "6s"},
               {74, "S/R"}}),
      columns({{1, "Bat Man1"},
               {21, "c Er4 b Er9"},
               {51, " 57"},
               {57, " 61"},
               {62, "  6"},
               {67, "  1"},
               {72, " 93.4%"}}),
      columns({{1, "Bat Man2"},
               {21, "not out"},
               {51, "100"},
               {57, " 98"},
               {62, " 10"},
               {67, "  2"},
               {72, "102.0%"}}),
      columns({{1, "Bat Man3"}, {21, "run out (Er4)"}}),
      columns({{1, "Bat Man4"},
               {21, "not out"},
               {51, " 12"},
               {57, "  9"},
               {62, "  1"},
               {67, "  0"},
               {72, "133.3%"}}),
      columns({{1, "Bat Man5"}, {21, ""}}),
      columns({{1, "Bat Man6"}, {21, ""}}),
      columns({{1, "Bat Man7"}, {21, ""}}),
      columns({{1, "Bat Man8"}, {21, ""}}),
      columns({{1, "Bat Man9"}, {21, ""}}),
      columns({{1, "Bat Man10"}, {21, ""}}),
      columns({{1, "Bat Man11"}, {21, ""}}),
      " ",
      columns({{1, " Total:  179/2"},
               {22, "Overs:  45.3"},
               {44, "Run Rate:  3.93"},
               {65, "Extras:  10    "}}),
      "  ",
      kMark,
      "",
      "SOUTHAMPTONS Bowling",
      "",
      columns({{1, "Player"},
               {22, "Overs"},
               {30, "Mdns"},
               {38, "Runs"},
               {45, "Wkts"},
               {54, " E/R"},
               {62, "Wds"},
               {69, "NBs"}}),
      columns({{1, "Bowl Er9"},
               {22, "10.0"},
               {31, " 1 "},
               {38, " 40"},
               {46, " 1"},
               {53, " 4.00"},
               {62, " 2 "},
               {69, " 0 "}}),
      columns({{1, "Bowl Er10"},
               {22, "10.0"},
               {31, " 0 "},
               {38, " 35"},
               {46, " 0"},
               {53, " 3.50"},
               {62, " 0 "},
               {69, " 2 "}}),
      columns({{1, "Bowl Er7"},
               {22, "10.0"},
               {31, " 0 "},
               {38, " 30"},
               {46, " 0"},
               {53, " 3.00"},
               {62, " 0 "},
               {69, " 0 "}}),
      columns({{1, "Bowl Er8"},
               {22, "10.0"},
               {31, " 0 "},
               {38, " 41"},
               {46, " 0"},
               {53, " 4.10"},
               {62, " 0 "},
               {69, " 0 "}}),
      columns({{1, "Bowl Er6"},
               {22, " 5.3"},
               {31, " 0 "},
               {38, " 28"},
               {46, " 0"},
               {53, " 5.09"},
               {62, " 1 "},
               {69, " 0 "}}),
      " ",
      " ",
      columns({{1, "EXTRAS "},
               {18, "Wides: 3 "},
               {32, "No Balls: 2 "},
               {49, "Leg Byes: 1 "},
               {66, "Byes: 4 "}}),
      "",
      columns(
          {{1, "Total: 179/2"}, {23, "Overs: 45.3"}, {43, "Run Rate: 3.93"}, {63, "Extras: 10 "}}),
      kMark,
      " ",
      "",
      "NORTHSHIRE Partnerships",
      "",
      columns({{1, "Batsmen"}, {68, "Runs (Balls)"}}),
      columns({{1, "B Man1"}, {15, "B Man2"}, {28, bar(35)}, {69, " 90 (100)"}}),
      columns({{1, "B Man2"}, {15, "B Man3"}, {28, bar(1)}, {69, "  1 (1)"}}),
      columns({{1, "B Man2"}, {15, "B Man4"}, {28, bar(34)}, {69, " 88 (172)"}}),
      "",
      "",
      columns({{6, "Fall of Wickets"}, {25, "90/1"}, {35, "91/2"}, {45, ""}, {55, ""}, {65, ""}}),
      columns({{75, ""}}),
      "",
      columns({{1, " Total:  179/2"},
               {22, "Overs:  45.3"},
               {43, "Run Rate:  3.93"},
               {63, "Extras:  10   "}}),
      "  ",
      kMark,
      " ",
  };
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i;

  // The batting and bowling figures add up to the innings.
  int batted = 0, conceded = 0, balls = 0;
  for (int i = 3; i <= 13; ++i) {
    if (lines[i].size() > 50) batted += std::stoi(lines[i].substr(50, 3));
  }
  for (int i = 22; i <= 26; ++i) {
    conceded += std::stoi(lines[i].substr(37, 3));
    std::string overs = lines[i].substr(21, 4);
    balls += 6 * std::stoi(overs) + std::stoi(overs.substr(overs.find('.') + 1));
  }
  // The 10 is all the extras: 169 + 10 = 179. The bowlers' 174 already includes 3 wides and 2 no
  // balls, so just the 4 byes and 1 leg bye are added to it.
  EXPECT_EQ(batted + 10, m.inningsTotal());
  EXPECT_EQ(conceded + m.byes + m.legByes, m.inningsTotal());
  EXPECT_EQ(balls, m.completedBalls());
}

// The first innings card has three marks, the last near its end. Here that one is missing, because
// the result block that follows brings its own.
TEST_F(ScoreFile, SecondInningsCardEndsWithoutAPageMark) {
  m.inningsNumber = 2;
  auto lines = card();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 2], "  ");
  EXPECT_EQ(lines.back(), " ");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kMark), 2);
}

TEST_F(ScoreFile, PartnershipBarsScaleToTheLargestStandButNeverBelowEighty) {
  struct Case {
    std::vector<int> stands;
    std::vector<int> bars;
  };
  // A bar is runs * 35 / scale with the fraction dropped, but at least 1 for a stand with runs. At
  // scale 80, 8 runs give 3.5 and so 3, while 1 run gives 0.4 and is raised to 1. At scale 160, 80
  // runs give 17.5 and so 17.
  const Case cases[] = {
      {{8, 1, 2}, {3, 1, 1}},  // below 80 the scale stays at 80
      {{160, 80, 0}, {35, 17, 0}},
      {{79, 3, 40}, {34, 1, 17}},
  };
  for (const auto& c : cases) {
    MatchState s = testing::firstInnings();
    s.wicketsDown = 2;
    s.partnerships[1] = {1, 2, c.stands[0], 10};
    s.partnerships[2] = {2, 3, c.stands[1], 10};
    s.fallOfWicket[1] = std::to_string(c.stands[0]) + "/1";
    s.fallOfWicket[2] = std::to_string(c.stands[0] + c.stands[1]) + "/2";
    // The third stand is set through the total alone, which includes the fixture's 10 extras. For
    // 8, 1 and 2 the batsmen get 1 run, the total is 11, and 11 - 9 leaves 2.
    s.batsmenRuns = c.stands[0] + c.stands[1] + c.stands[2] - 10;
    // Otherwise find would stop at the heading in the card of the previous case.
    std::filesystem::remove(scratch.path() / "score.txt");
    appendInningsCard(dir, s);
    auto lines = linesOf(scratch.read("score.txt"));
    auto first = std::find(lines.begin(), lines.end(), "NORTHSHIRE Partnerships") + 3;
    for (int k = 0; k < 3; ++k) {
      const std::string& l = first[k];
      // Index 27 is column 28. Blanks must fill the rest up to the runs at index 68, so a bar of
      // the wrong length fails either way.
      EXPECT_EQ(l.substr(27, 41), bar(c.bars[k]) + std::string(41 - c.bars[k], ' '))
          << "stand " << c.stands[k];
      EXPECT_EQ(std::stoi(l.substr(68, 3)), c.stands[k]);
    }
  }
}

// The striker's line comes before his partner's. Bat Man4 hit no sixes, so his line leaves that
// figure out.
TEST_F(ScoreFile, EndOfInningsBlockOfTheCommentary) {
  appendEndOfInningsBlock(dir, m);
  std::vector<std::string> expected = {
      "",
      columns({{10, "End of innings (45.3 overs)"}}),
      columns({{10, "NORTHSHIRE"}, {30, "179/2 (RR:  3.93)"}}),
      columns({{10, "Bowl Er6              5.3-0-28-0"}}),
      columns({{10, "Bat Man2            100(98b 10X4 2X6)"}}),
      columns({{10, "Bat Man4             12(9b 1X4)   "}}),
      "",
      "",
      "",
  };
  EXPECT_EQ(linesOf(scratch.read("comm.txt")), expected);

  // All out: the striker's line is left out.
  std::filesystem::remove(scratch.path() / "comm.txt");
  m.wicketsDown = 10;
  appendEndOfInningsBlock(dir, m);
  auto lines = linesOf(scratch.read("comm.txt"));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[4], expected[5]);
}

TEST_F(ScoreFile, ResultBlocksOfBothFiles) {
  struct Case {
    int first, second, wickets;
    std::string secondScore, result;
  };
  // The side batting second wins by 10 less its wickets down, so 7 down gives 3. Otherwise the
  // margin is the difference in runs, and 200 - 199 still reads "1 runs".
  const Case cases[] = {
      {200, 201, 7, " 201/7", "Southamptons won by 3 wickets"},
      {200, 200, 10, " 200", "Northshire tie with Southamptons"},
      {200, 199, 10, " 199", "Northshire won by 1 runs"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    std::filesystem::remove(scratch.path() / "score.txt");
    std::filesystem::remove(scratch.path() / "comm.txt");
    m.inningsNumber = 2;
    m.battingTeamName = "Southamptons";
    m.fieldingTeamName = "Northshire";
    m.firstInningsTotal = c.first;
    m.firstInningsScoreText = "  " + std::to_string(c.first) + "/6";
    m.firstInningsOversText = "50.0";
    m.batsmenRuns = c.second - 10;
    m.wicketsDown = c.wickets;
    m.secondInningsScoreText = c.secondScore;
    appendScoreResultBlock(dir, m, "Bat Man2");
    appendCommentaryResultBlock(dir, m, "Bat Man2");
    // Both files share these lines. The table drops leading blanks from the scores and puts team
    // names in capitals; the result line keeps their own letters.
    const std::vector<std::string> tail = {
        columns({{1, "NORTHSHIRE"}, {22, std::to_string(c.first) + "/6"}, {32, "50.0 overs"}}),
        columns({{1, "SOUTHAMPTONS"}, {22, c.secondScore.substr(1)}, {32, "45.3 overs"}}),
        "   ",
        c.result,
        "  ",
        "Man of the match: Bat Man2            ",
    };
    // score.txt gets a page mark before the result, where the commentary gets a single blank line.
    std::vector<std::string> score = {"  ", " ", kMark, " "};
    score.insert(score.end(), tail.begin(), tail.end());
    std::vector<std::string> comm = {" "};
    comm.insert(comm.end(), tail.begin(), tail.end());
    EXPECT_EQ(linesOf(scratch.read("score.txt")), score);
    EXPECT_EQ(linesOf(scratch.read("comm.txt")), comm);
  }
}

// An abandoned match shows neither scores nor a man of the match, even though a name is passed in.
TEST_F(ScoreFile, AbandonedMatchBlocks) {
  m.abandoned = 1;
  appendScoreResultBlock(dir, m, "Bat Man2");
  appendCommentaryResultBlock(dir, m, "Bat Man2");
  EXPECT_EQ(linesOf(scratch.read("score.txt")),
            (std::vector<std::string>{"", "", columns({{32, "MATCH ABANDONED"}}), ""}));
  EXPECT_EQ(linesOf(scratch.read("comm.txt")),
            (std::vector<std::string>{"", "MATCH ABANDONED", ""}));
}

TEST_F(ScoreFile, AnUnwritableFolderLeavesTheMatchGoing) {
  // No file can be opened in a folder that does not exist. Each writer must return without
  // throwing, and none may create the folder.
  DataDir gone(scratch.path() / "missing");
  writeScoreFileHeader(gone, m, CalendarDate{});
  appendInningsCard(gone, m);
  appendEndOfInningsBlock(gone, m);
  appendScoreResultBlock(gone, m, "x");
  appendCommentaryResultBlock(gone, m, "x");
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "missing"));
}

}  // namespace
}  // namespace longroom
