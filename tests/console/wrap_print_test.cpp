#include "console/wrap_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// A word that would start in column 79 or 80 goes to the next row at the margin, whole.
TEST_F(WrapPrintScreen, AWordNearTheEdgeIsNeverCutInTwo) {
  const std::string a68(68, 'a'), b71(71, 'b'), x77(77, 'x'), y38(38, 'y');
  const struct {
    int column, mode;
    std::string text;
    std::vector<std::string> rows;
  } cases[] = {
      {1, 0, x77 + " for Dustmere Turners", {x77, "for Dustmere Turners "}},
      {40, 0, y38 + " bb cc", {std::string(39, ' ') + y38, std::string(39, ' ') + "bb cc "}},
      // The hanging indent's second row reaches the edge too.
      {1, 1, "1.1 " + a68 + " " + b71 + " cccc dd", {"1.1 " + a68, "     " + b71, "     cccc dd "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    VirtualSession s;
    s.con.locate(10, c.column);
    wrapPrint(s.con, c.text, c.mode);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(s.row(10 + static_cast<int>(i)), padRight(c.rows[i], 80)) << i;
    }
    EXPECT_EQ(s.con.cursorRow(), 10 + static_cast<int>(c.rows.size()));
  }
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
