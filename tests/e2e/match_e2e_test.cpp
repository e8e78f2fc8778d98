#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "store/data_dir.h"
#include "store/team_file.h"
#include "support/tmux_flows.h"
#include "support/tmux_terminal.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;
using testing::TmuxTerminal;
using testing::typeMatchSetup;

TEST(EndToEnd, AFastMatchBetweenTwoSampleTeamsReachesTheResultScreen) {
  ScratchDir data;
  std::string probe = data.path().string() + "/ended";
  TmuxTerminal t(std::string(LONGROOM_BINARY) + " --dir " + data.path().string() +
                     " --seed 5; echo \"status=$?\" > " + probe,
                 data.path().string());
  ASSERT_TRUE(t.available()) << "tmux could not start";
  testing::MatchSetupAnswers answers;
  answers.venue = "Headingley";
  std::string missing;
  ASSERT_TRUE(typeMatchSetup(t, answers, missing)) << "no prompt " << missing;
  ASSERT_TRUE(t.waitFor("Opening Batsmen", 30));
  // A key ends the pauses of the commentary and the scorecards; between balls it means nothing.
  bool reached = false;
  for (int i = 0; i < 480 && !reached; ++i) {
    reached = t.waitFor("Man of the match: ", 0.5);
    if (!reached) t.send("x");
  }
  ASSERT_TRUE(reached);
  std::string result = t.plainRow(16);
  EXPECT_TRUE(result.find(" WIN BY ") != std::string::npos ||
              result.find(" TIE WITH ") != std::string::npos)
      << result;
  EXPECT_EQ(t.plainRow(18).substr(19, 18), "Man of the match: ");
  EXPECT_NE(t.plainRow(13).find(" overs"), std::string::npos);
  EXPECT_NE(t.plainRow(14).find(" overs"), std::string::npos);

  // Then the score file, the offer to save a copy, and the end of the program.
  bool offered = false;
  for (int i = 0; i < 60 && !offered; ++i) {
    t.send("x");
    offered = t.waitFor("Do you want to make a save a copy of the scores", 0.5);
  }
  ASSERT_TRUE(offered);
  t.send("n");
  for (int i = 0; i < 50 && !data.has("ended"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_NE(data.read("ended").find("status=0"), std::string::npos);
  EXPECT_TRUE(data.has("score.txt"));
  EXPECT_TRUE(data.has("comm.txt"));
  // The match was counted in both team files.
  DataDir dir(data.path());
  EXPECT_EQ(TeamFile::read(dir, "BRM.src").record(kHeaderRecord).matches, 1);
  EXPECT_EQ(TeamFile::read(dir, "DUS.src").record(1).matches, 1);
}

}  // namespace
}  // namespace longroom
