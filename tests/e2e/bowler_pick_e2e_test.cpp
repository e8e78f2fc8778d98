#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/tmux_flows.h"
#include "support/tmux_terminal.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;
using testing::TmuxTerminal;
using testing::typeMatchSetup;

// Waits until the pick prompt is gone from the screen.
bool waitUntilGone(TmuxTerminal& t, const std::string& text, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (!t.waitFor(text, 0.05)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

struct BowlersTable {
  int autoSelected = 0;
  int keeper = 0;
  std::string names[12];
};

BowlersTable readBowlersTable(TmuxTerminal& t) {
  BowlersTable table;
  for (int row = 7; row <= 17; ++row) {
    std::string line = t.plainRow(row);
    int slot = std::stoi(line.substr(0, 2));
    table.names[slot] = line.substr(4, 20);
    while (!table.names[slot].empty() && table.names[slot].back() == ' ')
      table.names[slot].pop_back();
    if (line.substr(26, 6) == "Keeper") table.keeper = slot;
  }
  std::string prompt = t.plainRow(21);
  table.autoSelected = std::stoi(prompt.substr(prompt.find("auto-select") + 11));
  return table;
}

// The user who controls a side picks the bowler of the second over at normal speed: the bowler
// of the first over and the keeper are refused with their messages, another bowler bowls.
TEST(EndToEnd, TheUserPicksTheNextBowlerAndTheRulesRefuseTheOthers) {
  ScratchDir data;
  TmuxTerminal t(std::string(LONGROOM_BINARY) + " --dir " + data.path().string() + " --seed 5",
                 data.path().string());
  ASSERT_TRUE(t.available()) << "tmux could not start";
  testing::MatchSetupAnswers answers;
  answers.controlTeam = true;
  answers.team1 = "BRM";
  answers.team2 = "DUS";
  answers.fastMode = false;
  std::string missing;
  ASSERT_TRUE(typeMatchSetup(t, answers, missing)) << "no prompt " << missing;
  ASSERT_TRUE(t.waitFor("Do you want to change the team/batting order", 10));
  t.send("n");
  ASSERT_TRUE(t.waitFor("TOSS", 20));
  // Whoever calls and wins, the opponents are to bat first.
  bool called = false, chose = false;
  for (int i = 0; i < 60 && !t.waitFor("Pick Next Bowler No:", 0.2); ++i) {
    if (!called && t.waitFor("Heads/Tails:", 0.05)) {
      t.send("t");
      called = true;
    }
    if (!chose && t.waitFor("Bat/Bowl first?", 0.05)) {
      t.send("l");
      chose = true;
    }
  }
  ASSERT_TRUE(t.waitFor("BRAMBLECOMBE BLUES BOWLERS", 5)) << "the opponents did not bat first";

  BowlersTable opening = readBowlersTable(t);
  int firstOverBowler = opening.autoSelected;
  t.send("Enter");
  ASSERT_TRUE(waitUntilGone(t, "Pick Next Bowler No:", 10));
  ASSERT_TRUE(t.waitFor("Pick Next Bowler No:", 90)) << "no pick at the end of the first over";
  BowlersTable overEnd = readBowlersTable(t);
  ASSERT_GT(overEnd.keeper, 0);

  t.sendLiteral(std::to_string(firstOverBowler));
  t.send("Enter");
  EXPECT_TRUE(t.waitFor(overEnd.names[firstOverBowler] + " just bowled the last over", 5));
  t.sendLiteral(std::to_string(overEnd.keeper));
  t.send("Enter");
  EXPECT_TRUE(t.waitFor(overEnd.names[overEnd.keeper] + " is the keeper, he can not bowl", 5));

  int chosen = 1;
  while (chosen == firstOverBowler || chosen == overEnd.keeper || chosen == overEnd.autoSelected) {
    ++chosen;
  }
  t.sendLiteral(std::to_string(chosen));
  t.send("Enter");
  ASSERT_TRUE(waitUntilGone(t, "Pick Next Bowler No:", 10));
  std::string bowlerRow = "Bowler:      " + overEnd.names[chosen];
  EXPECT_TRUE(t.waitFor(bowlerRow, 20)) << t.plainRow(22);
  EXPECT_NE(t.plainRow(22).find(overEnd.names[chosen]), std::string::npos) << t.plainRow(22);
}

}  // namespace
}  // namespace longroom
