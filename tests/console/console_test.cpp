#include "console/console.h"

#include <gtest/gtest.h>

#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;

TEST(Console, PauseEndsEarlyOnAKeyAndLeavesItQueued) {
  VirtualSession v;
  v.terminal.typeAt(2.5, 'k');
  v.con.pause(10);
  EXPECT_DOUBLE_EQ(v.clock.now(), 2.5);
  EXPECT_EQ(v.con.pollKey(), std::optional<Key>('k'));
  EXPECT_EQ(v.con.pollKey(), std::nullopt);
}

TEST(Console, PauseWithoutAKeyTakesItsFullTime) {
  VirtualSession v;
  v.con.pause(3);
  EXPECT_DOUBLE_EQ(v.clock.now(), 3);
}

TEST(Console, PollNeverWaitsAndTakesOnlyKeysThatHaveArrived) {
  VirtualSession v;
  v.terminal.typeAt(5, 'a');
  EXPECT_EQ(v.con.pollKey(), std::nullopt);
  EXPECT_DOUBLE_EQ(v.clock.now(), 0);
  EXPECT_EQ(v.con.waitKey(), 'a');
  EXPECT_DOUBLE_EQ(v.clock.now(), 5);
}

TEST(Console, WaitingWithAnEmptyScriptFailsLoudly) {
  VirtualSession v;
  EXPECT_THROW(v.con.waitKey(), ScriptExhausted);
}

}  // namespace
}  // namespace longroom
