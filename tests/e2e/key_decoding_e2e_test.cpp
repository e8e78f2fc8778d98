#include <gtest/gtest.h>

#include "support/tmux_terminal.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;
using testing::TmuxTerminal;

// The team name field of team creation takes every key as the PC would deliver it.
TEST(EndToEnd, KeysArriveInTheFieldAsThePcSendsThem) {
  ScratchDir data;
  TmuxTerminal t(
      std::string(LONGROOM_BINARY) + " --dir " + data.path().string() + " --no-sample-teams",
      data.path().string());
  ASSERT_TRUE(t.available()) << "tmux could not start";
  ASSERT_TRUE(t.waitFor("MAIN OPTIONS MENU"));
  t.send("3");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("1. Create Team"));
  t.send("1");
  ASSERT_TRUE(t.waitFor("Team 1"));
  t.sendLiteral("ab");
  t.send("C-w");
  t.send("C-^");
  t.send("C-_");
  t.send("M-x");              // Alt+key is ignored
  t.sendLiteral("\x1b[99~");  // so is a function key the terminal database does not know
  t.send("F5");               // and one it knows
  t.send("Up");               // and an arrow
  t.send("BSpace");           // the terminal's 127 deletes like 8
  t.sendLiteral("c");
  ASSERT_TRUE(t.waitFor("ab\u21A8\u25B2c"));
  std::string expected = "Team 1   ab\u21A8\u25B2c" + std::string(15, '.');
  EXPECT_EQ(t.plainRow(1).substr(0, expected.size()), expected);
  t.send("C-j");  // a line feed is Enter too
  EXPECT_TRUE(t.waitFor("Enter 3 Letter Code:"));
}

}  // namespace
}  // namespace longroom
