#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "console/prompts.h"
#include "game/stats/team_fixture.h"
#include "store/data_dir.h"
#include "support/tmux_flows.h"
#include "support/tmux_terminal.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;
using testing::TmuxTerminal;
using testing::typeMatchSetup;

TEST(EndToEnd, StatisticsViewerWalksTheTeamsAndStartsAgain) {
  ScratchDir data;
  DataDir dir(data.path());
  TeamRecord opener = testing::freshPlayer(1, "Ann Lee");
  opener.matches = 3;
  opener.innings = 3;
  opener.notOuts = 1;
  opener.runs = 143;
  opener.ballsFaced = 130;
  opener.highestScore = 77;
  testing::writeTeam(dir, "AAA", "Alpha Eleven", {opener}, 3, 2, 1, 0);

  TmuxTerminal t(
      std::string(LONGROOM_BINARY) + " --dir " + data.path().string() + " --no-sample-teams",
      data.path().string());
  ASSERT_TRUE(t.available()) << "tmux could not start";
  ASSERT_TRUE(t.waitFor("MAIN OPTIONS MENU"));
  t.send("2");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("1. View Stats"));
  t.send("1");
  ASSERT_TRUE(t.waitFor("2. View stats of all teams"));
  t.send("2");
  ASSERT_TRUE(t.waitFor("W%M"));
  EXPECT_EQ(t.plainRow(3).substr(0, 22), "     AAA  Alpha Eleven");
  t.send("x");
  ASSERT_TRUE(t.waitFor("AAA - ALPHA ELEVEN"));
  EXPECT_EQ(t.plainRow(5).substr(0, 34), "A Lee        3   3   143  71.5 110");
  t.send("Escape");
  ASSERT_TRUE(t.waitFor("BEST INDIVIDUAL PERFORMANCES"));
  EXPECT_EQ(t.plainRow(4).substr(0, 50), "Highest no of runs scored    143       Ann Lee AAA");
  t.send("x");
  ASSERT_TRUE(t.waitFor("1. View Stats"));
  t.send("3");
  EXPECT_TRUE(t.waitFor("MAIN OPTIONS MENU"));
}

// Plays a fast match of 25 overs between two sample teams and waits for the program to end.
void playSampleMatch(const ScratchDir& data) {
  const std::string probe = data.path().string() + "/ended";
  TmuxTerminal t(std::string(LONGROOM_BINARY) + " --dir " + data.path().string() +
                     " --seed 11; echo ended > " + probe,
                 data.path().string());
  ASSERT_TRUE(t.available()) << "tmux could not start";
  testing::MatchSetupAnswers answers;
  std::string missing;
  ASSERT_TRUE(typeMatchSetup(t, answers, missing)) << "no prompt " << missing;
  // A key ends each pause; N declines the offer to save a copy of the score file.
  for (int i = 0; i < 600 && !data.has("ended"); ++i) {
    t.send(t.waitFor("Man of the match: ", 0.5) ? "n" : "x");
  }
  ASSERT_TRUE(data.has("ended")) << "the program did not end after the match";
  std::filesystem::remove(data.path() / "ended");
}

TEST(EndToEnd, AfterAMatchTheOpenersStatisticsShowHisInnings) {
  ScratchDir data;
  playSampleMatch(data);
  if (::testing::Test::HasFatalFailure()) return;

  // The opener's runs and balls as the score file's batting card of his side gives them.
  DataDir dir(data.path());
  const TeamFile team = TeamFile::read(dir, "BRM.src");
  const std::string opener = text(team.record(1).name);
  const std::string heading = toUpper(text(team.record(kHeaderRecord).name)) + " innings";
  std::vector<std::string> lines = dir.readLines("score.txt");
  auto section = std::find(lines.begin(), lines.end(), heading);
  ASSERT_NE(section, lines.end()) << data.read("score.txt");
  auto line = std::find_if(section, lines.end(),
                           [&](const std::string& l) { return l.rfind(opener, 0) == 0; });
  ASSERT_NE(line, lines.end()) << data.read("score.txt");
  ASSERT_GE(line->size(), 59u) << *line;
  const int runs = std::stoi(line->substr(50, 3));
  const int balls = std::stoi(line->substr(56, 3));
  const bool notOut = line->substr(20, 7) == "not out";

  TmuxTerminal t(std::string(LONGROOM_BINARY) + " --dir " + data.path().string(),
                 data.path().string());
  ASSERT_TRUE(t.available());
  ASSERT_TRUE(t.waitFor("MAIN OPTIONS MENU"));
  t.send("2");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("1. View Stats"));
  t.send("1");
  ASSERT_TRUE(t.waitFor("1. View stats of a team"));
  t.send("1");
  ASSERT_TRUE(t.waitFor("PLAYER BY PLAYER STATS VIEWER"));
  t.sendLiteral("brm");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("Press P to view player by player stats"));
  const std::string row = t.plainRow(5);
  EXPECT_EQ(row.substr(11, 13), "  1   1" + formatPicture("######", runs)) << row;
  if (balls > 0) {
    EXPECT_EQ(row.substr(31, 3), formatPicture("###", runs * 100.0 / balls)) << row;
  }
  EXPECT_EQ(row.substr(35, 3), formatPicture("###", runs)) << row;
  t.send("p");
  ASSERT_TRUE(t.waitFor("Player Profile"));
  const std::string career = t.plainRow(15);
  EXPECT_EQ(career.substr(0, 28), "    1      1" + formatPicture("######", notOut ? 1 : 0) +
                                      formatPicture("##########", runs))
      << career;
  EXPECT_NE(t.plainRow(4).find(toUpper(opener)), std::string::npos);
}

}  // namespace
}  // namespace longroom
