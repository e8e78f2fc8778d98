#include "console/prompts.h"

#include <gtest/gtest.h>

#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;

class Prompts : public ::testing::Test {
 protected:
  VirtualSession v;
};

TEST_F(Prompts, TextFieldEditsWithinItsLengthAndCleansUp) {
  v.type("abcd");
  v.key(kBackspace);
  v.type("xyz");
  v.key(kEnter);
  std::string got = textField(v.con, 3, 25, 4, "");
  EXPECT_EQ(got, "abcx");
  EXPECT_EQ(v.con.flags.escape, -1);
  EXPECT_EQ(v.con.flags.fieldDone, 1);
  EXPECT_EQ(v.text(3, 24, 7), " abcx  ");
  EXPECT_EQ(v.con.cursorRow(), 4);
  EXPECT_FALSE(v.con.screen().cursorVisible());
}

TEST_F(Prompts, TextFieldDrawsFullStopsAndIgnoresExtendedKeys) {
  v.key(kBackspace);
  v.key(kUp);
  v.key(kDown);
  v.type("q");
  v.key(kTab);
  v.con.flags.tab = -1;
  EXPECT_EQ(textField(v.con, 5, 10, 3, ""), "q");
  EXPECT_EQ(v.con.flags.tab, 1);
}

TEST_F(Prompts, TextFieldShowsDotsWhileEditing) {
  v.type("a");
  // The script ends inside the field: the field's drawing is what the screen holds.
  EXPECT_THROW(textField(v.con, 2, 5, 3, "0"), ScriptExhausted);
  EXPECT_EQ(v.text(2, 5, 3), "a..");
}

// A combining accent goes on the letter before it as code page 437's accented letter; one the
// code page has no letter for is left out, and the field says so as for an emoji.
TEST_F(Prompts, TextFieldPutsACombiningAccentOnTheLetterBeforeIt) {
  const struct {
    std::string before;
    char32_t mark;
    std::string text;
    int unshown;
  } cases[] = {
      {"Jose", 0x301, "Jos\x82", -1},    // e acute
      {"Mu", 0x308, "M\x81", -1},        // u diaeresis
      {"Nin", 0x303, "Ni\xa4", -1},      // n tilde
      {"A", 0x30A, "\x8f", -1},          // A ring
      {"A", 0x300, "A", 1},              // A grave: no such letter in the code page
      {"x", 0x301, "x", 1},              // no accented x at all
      {"", 0x301, "", 1},                // nothing to put it on
      {"Jos\x82", 0x301, "Jos\x82", 1},  // one accent a letter
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    VirtualSession s;
    s.type(c.before);
    s.key(kCombiningMark + static_cast<Key>(c.mark));
    s.type("\r");
    EXPECT_EQ(textField(s.con, 5, 10, 20, ""), c.text);
    EXPECT_EQ(s.con.flags.unshown, c.unshown);
  }
}

TEST_F(Prompts, EscapeReturnsTheTextSoFarWithTheFlag) {
  v.type("ab");
  v.key(kEscape);
  EXPECT_EQ(textField(v.con, 1, 10, 5, "z"), "zab");
  EXPECT_EQ(v.con.flags.escape, 1);
}

TEST_F(Prompts, DigitsFieldRejectsAnythingButDigits) {
  for (const char* bad : {"12a", "-5", "1.5"}) {
    v.type(bad);
    v.key(kEnter);
    v.type("x");  // the key that dismisses the message
  }
  v.type(" 42 ");
  v.key(kEnter);
  EXPECT_EQ(digitsField(v.con, 10, 10, 4, 0), 42);
  EXPECT_EQ(v.terminal.keysLeft(), 0u);
  EXPECT_EQ(v.row(24), std::string(80, ' '));
}

TEST_F(Prompts, DigitsFieldMessageOnRow24) {
  v.type("1a");
  v.key(kEnter);
  EXPECT_THROW(digitsField(v.con, 10, 10, 2, 0), ScriptExhausted);
  EXPECT_EQ(v.text(24, 31, 18), "Input Numbers Only");
}

TEST_F(Prompts, EmptyDigitsFieldIsZeroAndEscapeEndsLikeEnter) {
  v.key(kEnter);
  EXPECT_EQ(digitsField(v.con, 10, 10, 2, 0), 0);
  v.type("7");
  v.key(kEscape);
  EXPECT_EQ(digitsField(v.con, 10, 10, 2, 0), 7);
  EXPECT_EQ(v.con.flags.escape, -1);
}

TEST_F(Prompts, YesNoTakesEitherCaseAndIgnoresOtherKeys) {
  v.con.locate(12, 31);
  v.type("xn");
  EXPECT_EQ(yesNo(v.con), -1);
  EXPECT_EQ(v.text(12, 32, 6), "[Y/N]?");
  EXPECT_EQ(v.text(12, 39, 1), "N");
  v.con.locate(13, 1);
  v.type("y");
  EXPECT_EQ(yesNo(v.con), 1);
}

TEST_F(Prompts, EveryKeyIsEchoedAsItsGlyphAndAnExtendedKeyAsABlank) {
  v.con.locate(12, 31);
  v.type("x");
  v.key(kEnter);
  EXPECT_THROW(yesNo(v.con), ScriptExhausted);
  EXPECT_EQ(v.cell(12, 39).ch, 13);
  v.con.locate(13, 31);
  v.type("x");
  v.key(kUp);
  EXPECT_THROW(yesNo(v.con), ScriptExhausted);
  EXPECT_EQ(v.cell(13, 39).ch, 0);

  v.con.locate(20, 5);
  v.key(kEscape);
  waitKeyAndEcho(v.con);
  EXPECT_EQ(v.cell(20, 5).ch, 27);
  EXPECT_EQ(v.con.cursorCol(), 6);
}

TEST_F(Prompts, TitleBoxAndTitleLine) {
  v.con.locate(1, 1);
  titleBox(v.con);
  EXPECT_EQ(v.cell(1, 1).ch, 218);
  EXPECT_EQ(v.cell(1, 25).ch, 191);
  EXPECT_EQ(v.text(2, 1, 25), "\xB3 THE LONGROOMSPECTACLE \xB3");
  EXPECT_EQ(v.text(5, 1, 25), "\xB3     MARLOWEVANTIS     \xB3");
  EXPECT_EQ(v.cell(6, 1).ch, 192);
  EXPECT_EQ(v.cell(6, 25).ch, 217);
  EXPECT_EQ(v.con.cursorRow(), 7);
  titleLine(v.con);
  EXPECT_EQ(v.text(24, 24, 33), "Marlowevantis's Longroomspectacle");
}

TEST_F(Prompts, QuitConfirmationAsksInRed) {
  EXPECT_THROW(quitConfirmation(v.con), ScriptExhausted);
  EXPECT_EQ(v.text(23, 23, 26), "Do you really want to quit");
  EXPECT_EQ(v.text(23, 50, 6), "[Y/N]?");
  EXPECT_EQ(v.cell(23, 23).fg, 4);
  EXPECT_EQ(v.cell(23, 23).bg, 8);
}

TEST_F(Prompts, QuitConfirmationClearsItsRowAndRestoresColours) {
  v.type("y");
  EXPECT_TRUE(quitConfirmation(v.con));
  EXPECT_EQ(v.row(23), std::string(80, ' '));
  EXPECT_EQ(v.con.screen().foreground(), 7);
  v.type("n");
  EXPECT_FALSE(quitConfirmation(v.con));
}

}  // namespace
}  // namespace longroom
