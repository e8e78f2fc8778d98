#include "presentation/name_forms.h"

#include <gtest/gtest.h>

#include "shell/prompts.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;

std::vector<std::string> elevenNames(std::initializer_list<std::pair<int, std::string>> placed) {
  std::vector<std::string> names;
  for (int r = 1; r <= 11; ++r) names.push_back("Player Number" + std::to_string(r));
  for (const auto& [slot, name] : placed) names[slot - 1] = name;
  return names;
}

std::array<std::string_view, 11> slotsOf(const std::vector<std::string>& names) {
  std::array<std::string_view, 11> slots;
  std::copy(names.begin(), names.end(), slots.begin());
  return slots;
}

TEST(NameForms, SurnameIsTheLastWord) {
  EXPECT_EQ(Surname("Tom van Baxter   "), "Baxter");
  EXPECT_EQ(Surname("Baxter"), "Baxter");
  EXPECT_EQ(Surname(""), "");
}

TEST(NameForms, DisplayNameCountsSharedSurnamesBySlotNumber) {
  struct Case {
    const char* what;
    std::string name;
    std::vector<std::string> batting, fielding;
    std::string expected;
  };
  const Case cases[] = {
      {"alone", "Tom Baxter  ", elevenNames({{1, "Tom Baxter"}}), elevenNames({}), "Baxter"},
      {"same side, other slot", "Tom Baxter", elevenNames({{1, "Tom Baxter"}, {5, "Sam Baxter"}}),
       elevenNames({}), "T Baxter"},
      {"other side, other slot, any case", "Tom Baxter", elevenNames({{1, "Tom Baxter"}}),
       elevenNames({{7, "sam BAXTER"}}), "T Baxter"},
      {"other side, same slot", "Tom Baxter", elevenNames({{1, "Tom Baxter"}}),
       elevenNames({{1, "Sam Baxter"}}), "Baxter"},
      {"shared ten letters", "Al Abcdefghij", elevenNames({{2, "Al Abcdefghij"}}),
       elevenNames({{3, "Bo Abcdefghij"}}), "A Abcdefghij"},
      {"long surname, shared", "Joe Abernathyworth", elevenNames({{4, "Joe Abernathyworth"}}),
       elevenNames({{6, "Max Abernathyworth"}}), "Abern'orth"},
      {"empty", "", elevenNames({{1, ""}, {2, ""}}), elevenNames({}), ""},
      {"NUL bytes", std::string(20, '\0'), elevenNames({{1, std::string(20, '\0')}}),
       elevenNames({{2, ""}}), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DisplayName(c.name, c.batting, c.fielding), c.expected) << c.what;
    ASSERT_EQ(c.batting.size(), 11u);
    ASSERT_EQ(c.fielding.size(), 11u);
    const DisplayNameLists all = DisplayNames(slotsOf(c.batting), slotsOf(c.fielding));
    for (std::size_t r = 0; r < c.batting.size(); ++r) {
      EXPECT_EQ(all.batting[r], DisplayName(c.batting[r], c.batting, c.fielding)) << c.what;
      EXPECT_EQ(all.fielding[r], DisplayName(c.fielding[r], c.batting, c.fielding)) << c.what;
    }
  }
}

TEST(NameForms, ListNameKeepsTheInitialUpToEightLetters) {
  EXPECT_EQ(ListName("Tom Baxter   "), "T Baxter");
  EXPECT_EQ(ListName("Tom Abcdefgh"), "T Abcdefgh");
  EXPECT_EQ(ListName("Tom Abcdefghi"), "Abcdefghi");
  EXPECT_EQ(ListName("Tom Abcdefghij"), "Abcdefghij");
  EXPECT_EQ(ListName("Joe Abernathyworth"), "Abern'orth");
  EXPECT_EQ(ListName(""), " ");
}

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
  WrapPrint(v.con, "a b   ", 0);
  EXPECT_EQ(v.text(1, 1, 6), "a b ##");
  EXPECT_EQ(v.con.cursorRow(), 2);
  EXPECT_EQ(v.con.cursorCol(), 1);
}

TEST_F(WrapPrintScreen, LongTextBreaksOnceBeforeTheWordReachingTheWidth) {
  v.con.locate(3, 1);
  WrapPrint(v.con, repeated("word", 20), 0);
  // The sixteenth word would end in column 79 but its blank reaches position 79 of the text.
  EXPECT_EQ(v.row(3), padRight(repeated("word", 15), 80));
  EXPECT_EQ(v.row(4), padRight(repeated("word", 5), 80));
  EXPECT_EQ(v.con.cursorRow(), 5);
}

TEST_F(WrapPrintScreen, ModeOneIndentsAfterTheFirstWord) {
  v.con.locate(2, 1);
  WrapPrint(v.con, "1.1 " + repeated("abcd", 16), 1);
  EXPECT_EQ(v.row(2), padRight("1.1 " + repeated("abcd", 13), 80));
  EXPECT_EQ(v.row(3), padRight("     " + repeated("abcd", 3), 80));
}

TEST_F(WrapPrintScreen, LastWordThatWouldReachTheEdgeMovesDown) {
  v.con.locate(5, 10);
  WrapPrint(v.con, std::string(60, 'x') + " " + std::string(8, 'y'), 0);
  EXPECT_EQ(v.text(5, 10, 62), std::string(60, 'x') + "  ");
  EXPECT_EQ(v.text(6, 1, 19), std::string(9, ' ') + std::string(8, 'y') + "  ");
  EXPECT_EQ(v.con.cursorRow(), 7);
}

}  // namespace
}  // namespace longroom
