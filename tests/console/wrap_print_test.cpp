#include "console/wrap_print.h"

#include <gtest/gtest.h>

#include <string>

#include "base/text.h"
#include "console/console.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;

class WrapPrintScreen : public ::testing::Test {
 protected:
  VirtualSession v;
  static std::string repeated(const std::string& word, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += (i ? " " : "") + word;
    return s;
  }
};

TEST_F(WrapPrintScreen, ShortTextGetsOneBlankAndALineEnd) {
  v.con.printAt(1, 1, std::string(10, '#'));
  v.con.locate(1, 1);
  wrapPrint(v.con, "a b   ", 0);
  EXPECT_EQ(v.text(1, 1, 6), "a b ##");
  EXPECT_EQ(v.con.cursorRow(), 2);
  EXPECT_EQ(v.con.cursorCol(), 1);
}

TEST_F(WrapPrintScreen, LongTextBreaksOnceBeforeTheWordReachingTheWidth) {
  v.con.locate(3, 1);
  wrapPrint(v.con, repeated("word", 20), 0);
  // The sixteenth word would end in column 79 but its blank reaches position 79 of the text.
  EXPECT_EQ(v.row(3), padRight(repeated("word", 15), 80));
  EXPECT_EQ(v.row(4), padRight(repeated("word", 5), 80));
  EXPECT_EQ(v.con.cursorRow(), 5);
}

TEST_F(WrapPrintScreen, ModeOneIndentsAfterTheFirstWord) {
  v.con.locate(2, 1);
  wrapPrint(v.con, "1.1 " + repeated("abcd", 16), 1);
  EXPECT_EQ(v.row(2), padRight("1.1 " + repeated("abcd", 13), 80));
  EXPECT_EQ(v.row(3), padRight("     " + repeated("abcd", 3), 80));
}

TEST_F(WrapPrintScreen, LastWordThatWouldReachTheEdgeMovesDown) {
  v.con.locate(5, 10);
  wrapPrint(v.con, std::string(60, 'x') + " " + std::string(8, 'y'), 0);
  EXPECT_EQ(v.text(5, 10, 62), std::string(60, 'x') + "  ");
  EXPECT_EQ(v.text(6, 1, 19), std::string(9, ' ') + std::string(8, 'y') + "  ");
  EXPECT_EQ(v.con.cursorRow(), 7);
}

}  // namespace
}  // namespace longroom
