#include <gtest/gtest.h>

#include <string>

#include "shell/data_dir.h"
#include "stats/team_fixture.h"
#include "support/tmux_terminal.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;
using testing::TmuxTerminal;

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

}  // namespace
}  // namespace longroom
