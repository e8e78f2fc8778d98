#include "console/screen_model.h"

#include <gtest/gtest.h>

namespace longroom {
namespace {

TEST(ScreenModel, ClearFillsWithCurrentColoursAndHomesCursor) {
  ScreenModel s;
  s.color(14, 9);
  s.locate(10, 10);
  s.clear();
  EXPECT_EQ(s.cursorRow(), 1);
  EXPECT_EQ(s.cursorCol(), 1);
  EXPECT_EQ(s.cell(25, 80), (Cell{' ', 14, 9}));
}

TEST(ScreenModel, PendingWrapReportsNextRowAndLineBreakOnlyCompletesIt) {
  ScreenModel s;
  s.locate(3, 79);
  s.print("ab");
  EXPECT_EQ(s.cell(3, 80).ch, 'b');
  EXPECT_EQ(s.cursorRow(), 4);
  EXPECT_EQ(s.cursorCol(), 1);
  s.lineBreak();
  EXPECT_EQ(s.cursorRow(), 4);
  s.print("c");
  EXPECT_EQ(s.cell(4, 1).ch, 'c');
}

TEST(ScreenModel, LineBreakOnRow24ScrollsRowsOneTo24Only) {
  ScreenModel s;
  s.locate(1, 1);
  s.print("top");
  s.locate(25, 1);
  s.print("status");
  s.locate(24, 1);
  s.print("last", true);
  EXPECT_EQ(s.rowText(1).substr(0, 3), "   ");
  EXPECT_EQ(s.rowText(23).substr(0, 4), "last");
  EXPECT_EQ(s.rowText(24).substr(0, 4), "    ");
  EXPECT_EQ(s.rowText(25).substr(0, 6), "status");
  EXPECT_EQ(s.cursorRow(), 24);
}

TEST(ScreenModel, FullRow24DoesNotScrollUntilTheNextCharacter) {
  ScreenModel s;
  s.locate(23, 1);
  s.print("keep");
  s.locate(24, 1);
  s.print(std::string(80, 'x'));
  EXPECT_EQ(s.rowText(23).substr(0, 4), "keep");
  s.print("y");
  EXPECT_EQ(s.rowText(22).substr(0, 4), "keep");
  EXPECT_EQ(s.cell(24, 1).ch, 'y');
}

TEST(ScreenModel, Row25NeverScrollsOrWraps) {
  ScreenModel s;
  s.locate(1, 1);
  s.print("top");
  s.locate(25, 79);
  s.print("abc");
  EXPECT_EQ(s.rowText(1).substr(0, 3), "top");
  EXPECT_EQ(s.cell(25, 79).ch, 'a');
  EXPECT_EQ(s.cell(25, 80).ch, 'c');
}

TEST(ScreenModel, TabZonesAndSpaces) {
  ScreenModel s;
  s.locate(5, 20);
  s.tabTo(30);
  EXPECT_EQ(s.cursorCol(), 30);
  s.tabTo(10);
  EXPECT_EQ(s.cursorRow(), 6);
  EXPECT_EQ(s.cursorCol(), 10);
  s.nextZone();
  EXPECT_EQ(s.cursorCol(), 15);
  s.locate(5, 15);
  s.nextZone();
  EXPECT_EQ(s.cursorCol(), 29);
  s.locate(5, 72);
  s.nextZone();
  EXPECT_EQ(s.cursorRow(), 6);
  EXPECT_EQ(s.cursorCol(), 1);
  s.locate(7, 1);
  s.print("abc");
  s.locate(7, 1);
  s.spaces(2);
  EXPECT_EQ(s.rowText(7).substr(0, 3), "  c");
}

TEST(ScreenModel, CharactersCarryTheColoursOfTheirPrint) {
  ScreenModel s;
  s.color(10, 8);
  s.locate(2, 2);
  s.print("H");
  s.color(7, 0);
  s.print("e");
  EXPECT_EQ(s.cell(2, 2), (Cell{'H', 10, 8}));
  EXPECT_EQ(s.cell(2, 3), (Cell{'e', 7, 0}));
}

}  // namespace
}  // namespace longroom
