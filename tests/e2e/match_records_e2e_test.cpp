#include <gtest/gtest.h>

#include <string>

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

// Presses a key now and then until the text shows.
bool pressUntil(TmuxTerminal& t, const std::string& text, int tries) {
  for (int i = 0; i < tries; ++i) {
    if (t.waitFor(text, 0.5)) return true;
    t.send("x");
  }
  return false;
}

TEST(EndToEnd, AFinishedMatchSavesItsScoreFileAndCountsInBothTeams) {
  ScratchDir data;
  TmuxTerminal t(std::string(LONGROOM_BINARY) + " --dir " + data.path().string() + " --seed 9",
                 data.path().string());
  ASSERT_TRUE(t.available()) << "tmux could not start";
  testing::MatchSetupAnswers answers;
  answers.pitch = "1";
  std::string missing;
  ASSERT_TRUE(typeMatchSetup(t, answers, missing)) << "no prompt " << missing;
  ASSERT_TRUE(t.waitFor("Opening Batsmen", 30));
  ASSERT_TRUE(pressUntil(t, "Man of the match: ", 480));
  // The result screen, then the score file page by page, then the offer of a copy.
  ASSERT_TRUE(pressUntil(t, "Do you want to make a save a copy of the scores", 60));
  t.send("y");
  ASSERT_TRUE(t.waitFor("Enter Filename:"));
  t.sendLiteral("final");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("Press any key to continue"));
  EXPECT_EQ(t.plainRow(17).substr(0, 24), "Saving file as final.sct");
  t.send("x");
  for (int i = 0; i < 20 && t.running(); ++i) t.waitFor("never shown", 0.25);
  EXPECT_FALSE(t.running());

  DataDir dir(data.path());
  auto score = dir.readAll("score.txt");
  ASSERT_TRUE(score.has_value());
  EXPECT_EQ(dir.readAll("final.sct"), score);
  EXPECT_NE(score->find("Man of the match: "), std::string::npos);
  for (const char* file : {"BRM.src", "DUS.src"}) {
    SCOPED_TRACE(file);
    TeamFile team = TeamFile::read(dir, file);
    TeamRecord header = team.record(kHeaderRecord);
    EXPECT_EQ(header.won() + header.lost() + header.tied(), 1);
    int innings = 0, balls = 0;
    for (int r = 1; r <= 11; ++r) {
      innings += team.record(r).innings;
      balls += team.record(r).ballsBowled;
    }
    EXPECT_GE(innings, 2);
    EXPECT_GT(balls, 0);
  }
}

}  // namespace
}  // namespace longroom
