#include "records/commentary_file.h"

#include <gtest/gtest.h>

#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;

TEST(CommentaryFile, AppendsLinesAndEndsALineLeftOpenWhenItCloses) {
  VirtualSession v;
  v.scratch.write("comm.txt", "header\r\n");
  {
    CommentaryFile file(v.dir);
    file.write("ignored while closed");
    file.open();
    file.writeLine("0.1  A to B, no run, Left alone by B");
    file.write("0.2  A to B, no ball");  // the innings ended before the ball was bowled again
    file.close();
  }
  v.dir.append("comm.txt", "\r\nEnd of innings block\r\n");
  EXPECT_EQ(v.scratch.read("comm.txt"),
            "header\r\n0.1  A to B, no run, Left alone by B\r\n0.2  A to B, no ball\r\n"
            "\r\nEnd of innings block\r\n");
}

TEST(CommentaryFile, AClosedLineGetsNoExtraLineEnd) {
  VirtualSession v;
  CommentaryFile file(v.dir);
  file.open();
  file.writeLine("one");
  file.close();
  file.close();
  EXPECT_EQ(v.scratch.read("comm.txt"), "one\r\n");
}

}  // namespace
}  // namespace longroom
