#include "game/editor/team_creation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/number_format.h"
#include "base/unwind.h"
#include "console/prompts.h"
#include "game/editor/style_codes.h"
#include "store/team_fixture.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;
using testing::writeFixtureTeam;

// The keys of one player: name, batting style, average, bowling style, average, then Enter.
std::string playerKeys(const std::string& name, const std::string& bat, const std::string& avg,
                       const std::string& bowl, const std::string& bowlAvg) {
  return name + "\r" + bat + "\r" + avg + "\r" + bowl + "\r" + bowlAvg + "\r\r";
}

int fileCount(const VirtualSession& v) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(v.scratch.path())) ++n;
  return n;
}

TEST(TeamCreation, WritesHeaderSignatureAndEighteenPlayersWithZeroStatistics) {
  VirtualSession v;
  v.type("Alpha Eleven\rabc\r");
  v.type(playerKeys("Ann Able", "l", "45", "", "0"));
  v.type(playerKeys("Bo Brisk", "", "30", "LAS", "28"));
  for (int t = 3; t <= 18; ++t) v.type(playerKeys("P" + std::to_string(t), "r", "20", "k", "99"));
  teamCreation(v.session, 1);
  EXPECT_EQ(v.terminal.keysLeft(), 0u);
  ASSERT_TRUE(v.scratch.has("ABC.src"));
  std::string bytes = v.scratch.read("ABC.src");
  ASSERT_EQ(bytes.size(), 20u * 128);
  TeamFile file(bytes);
  TeamRecord header = file.record(20);
  EXPECT_EQ(header.name, "Alpha Eleven        ");
  EXPECT_EQ(header.batStyle, "ABC                 ");
  EXPECT_EQ(header.bowlStyle, std::string(22, '\0'));
  EXPECT_EQ(file.record(19).name, "Marlowevantis's     ");
  EXPECT_EQ(file.record(19).batStyle, "Longroomspectacle   ");
  TeamRecord first = file.record(1);
  EXPECT_EQ(first.position, 1);
  EXPECT_EQ(first.name, "Ann Able            ");
  EXPECT_EQ(first.batStyle, "Left Handed Batsman ");
  EXPECT_EQ(first.battingAverage, 45);
  EXPECT_EQ(first.bowlStyle, "Right Arm Medium      ");  // the empty bowling style
  EXPECT_EQ(first.bowlingAverage, 99);                   // 0 is stored as 99
  TeamRecord second = file.record(2);
  EXPECT_EQ(text(second.batStyle), "Right Handed Batsman");
  EXPECT_EQ(text(second.bowlStyle), "Left Arm Spin");
  EXPECT_EQ(second.bowlingAverage, 28);
  EXPECT_EQ(text(file.record(18).bowlStyle), "Keeper");
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(bytes.substr((n - 1) * 128 + 68, 60), std::string(60, '\0'));
    if (n <= 18) {
      EXPECT_EQ(file.record(n).position, n);
    }
  }
}

TEST(TeamCreation, DrawsThePlayerScreenWithTheStyleLegend) {
  VirtualSession v;
  v.type("Alpha\rABC\r");
  v.type("Ann\rl\r45\rf\r30\r");
  EXPECT_THROW(teamCreation(v.session, 1), ScriptExhausted);
  EXPECT_EQ(v.text(1, 1, 12), "Alpha (ABC) ");
  EXPECT_EQ(v.text(2, 1, 19), "Player no 1 of 18  ");
  EXPECT_EQ(v.text(3, 1, 6), "Name: ");
  EXPECT_EQ(v.text(4, 1, 10), "Bat Type: ");
  EXPECT_EQ(v.text(4, 15, 19), "Left Handed Batsman");
  EXPECT_EQ(v.text(6, 15, 14), "Right Arm Fast");
  EXPECT_EQ(v.text(10, 1, 23), "Press ENTER to Continue");
  EXPECT_EQ(v.text(11, 1, 19), "Press ESC to change");
  EXPECT_EQ(v.text(12, 1, 15), "Press Q to Quit");
  EXPECT_EQ(v.text(4, 50, 7), "BATTING");
  EXPECT_EQ(v.text(5, 50, 25), "r    Right Handed Batsman");
  EXPECT_EQ(v.text(8, 50, 7), "BOWLING");
  EXPECT_EQ(v.text(13, 50, 24), "ls   Right Arm Leg Break");
  EXPECT_EQ(v.text(18, 50, 11), "k    Keeper");
  for (int row : {3, 11, 19}) {
    EXPECT_EQ(v.cell(row, 48).bg, 9) << row;
    EXPECT_EQ(v.cell(row, 77).fg, 14) << row;
  }
  EXPECT_EQ(v.cell(20, 48).bg, 0);
  EXPECT_EQ(v.cell(3, 78).bg, 0);
  EXPECT_EQ(v.cell(10, 1).bg, 0);
}

TEST(TeamCreation, EscapeKeepsTheValuesTypedAndTabAsksTheFieldsAgain) {
  VirtualSession v;
  v.type("Alpha\rABC\r");
  v.type("Ann\rl\r0\r45\ros\r0\r");  // a batting average of 0 is asked again
  v.key(kEscape);
  EXPECT_THROW(teamCreation(v.session, 1), ScriptExhausted);
  EXPECT_EQ(v.text(3, 15, 4), "Ann.");  // the name field starts with the name typed
  EXPECT_EQ(v.text(4, 15, 19), "Left Handed Batsman");
  EXPECT_EQ(v.text(5, 14, 3), " 45");
  EXPECT_EQ(v.text(6, 15, 18), "Right Arm Off Spin");
  EXPECT_EQ(v.text(7, 14, 3), " 99");

  VirtualSession w;
  w.type("Alpha\rABC\r");
  w.type("Ann\rl\r45\ros\r30\r\t");
  w.type("\b\b\bBea\r\r\r\r\r\r");  // every field starts with its value
  w.type("Cy\r");
  EXPECT_THROW(teamCreation(w.session, 1), ScriptExhausted);
  TeamRecord first = TeamFile::read(w.dir, "ABC.src").record(1);
  EXPECT_EQ(text(first.name), "Bea");
  EXPECT_EQ(text(first.batStyle), "Left Handed Batsman");
  EXPECT_EQ(first.battingAverage, 45);
  EXPECT_EQ(text(first.bowlStyle), "Right Arm Off Spin");
  EXPECT_EQ(first.bowlingAverage, 30);
  EXPECT_EQ(w.text(2, 1, 17), "Player no 2 of 18");
}

TEST(TeamCreation, QuitKeepsThePlayersSavedAndEscapeAtNameOrCodeWritesNothing) {
  VirtualSession v;
  v.type("Alpha\rABC\r");
  v.type(playerKeys("Ann", "r", "40", "r", "30"));
  v.type("Bea\rr\r20\rr\r30\rq");
  EXPECT_THROW(teamCreation(v.session, 1), ReturnToMainMenu);
  TeamFile file = TeamFile::read(v.dir, "ABC.src");
  EXPECT_EQ(text(file.record(1).name), "Ann");
  EXPECT_EQ(file.record(2), TeamRecord{});
  EXPECT_TRUE(isTeamFile(v.dir, "ABC.src"));

  for (const char* keys : {"\x1b", "Alpha\r\x1b", "Alpha\rab\x1b"}) {
    SCOPED_TRACE(keys);
    VirtualSession w;
    w.type(keys);
    EXPECT_THROW(teamCreation(w.session, 1), ReturnToMainMenu);
    EXPECT_EQ(fileCount(w), 0);
  }
}

constexpr const char* kBadCode =
    "A CODE HOLDS 1 TO 3 ASCII LETTERS, DIGITS OR SIGNS, BUT NO BLANK . / OR \\";

TEST(TeamCreation, RefusesAnExistingTeamAndAnUnsafeCodeOnRow20) {
  struct Case {
    std::string code;
    std::string message;
  } cases[] = {
      {"abc", "FILE ALREADY EXISTS"},
      {"a/b", kBadCode},
      {"a\\b", kBadCode},
      {std::string("a\x01") + "b", kBadCode},
      {" ", kBadCode},
      {"a b", kBadCode},
      {"..", kBadCode},
      {".", kBadCode},
      {"\xe9t", kBadCode},  // a letter of code page 437 beyond ASCII
      {"\x7f", kBadCode},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    VirtualSession v;
    writeFixtureTeam(v.dir, "ABC.src", "Alpha");
    std::string before = v.scratch.read("ABC.src");
    v.type("\rBeta\r\r" + c.code + "\r");  // an empty name and an empty code are asked again
    EXPECT_THROW(teamCreation(v.session, 1), ScriptExhausted);
    EXPECT_EQ(v.text(20, centredColumn(static_cast<int>(c.message.size())), c.message.size()),
              c.message);
    EXPECT_EQ(v.text(1, 1, 7), "Team 1 ");
    EXPECT_EQ(v.text(1, 10, 20), std::string(20, '.'));  // the name is asked again
    EXPECT_EQ(fileCount(v), 1);
    EXPECT_EQ(v.scratch.read("ABC.src"), before);
  }
}

// A character the code page cannot show (an emoji) is dropped by the field, but a code typed with
// one is refused rather than taken without it.
TEST(TeamCreation, ACodeTypedWithACharacterTheFieldDroppedIsRefused) {
  for (const std::string& rest : {std::string("ab"), std::string()}) {
    SCOPED_TRACE(rest);
    VirtualSession v;
    v.type("Beta\r");
    v.key(kUnshownCharacter);
    v.type(rest + "\r");
    EXPECT_THROW(teamCreation(v.session, 1), ScriptExhausted);
    EXPECT_EQ(v.text(20, centredColumn(static_cast<int>(std::string(kBadCode).size())),
                     std::string(kBadCode).size()),
              kBadCode);
    EXPECT_EQ(fileCount(v), 0);
  }
}

TEST(TeamCreation, OverwritesASrcFileThatIsNoTeamFileWithoutMakingATwin) {
  VirtualSession v;
  v.scratch.write("xyz.src", std::string(3000, 'x'));
  v.type("Ex\rXyz\r");
  EXPECT_THROW(teamCreation(v.session, 2), ScriptExhausted);
  EXPECT_EQ(fileCount(v), 1);
  EXPECT_EQ(v.text(1, 1, 10), "Ex (XYZ)  ");
  EXPECT_FALSE(v.scratch.has("xyz.src"));  // the new team is named in upper case
  std::string bytes = v.scratch.read("XYZ.src");
  ASSERT_EQ(bytes.size(), 20u * 128);
  EXPECT_TRUE(isTeamFile(v.dir, "XYZ.src"));
  EXPECT_EQ(bytes.substr(0, 18 * 128), std::string(18 * 128, '\0'));
}

// A folder under the team's file name is no file to replace: the screen says so, nothing is
// written and name and code are asked again.
TEST(TeamCreation, AFolderUnderTheCodeIsKeptAndTheScreenSaysSo) {
  VirtualSession v;
  std::filesystem::create_directory(v.scratch.path() / "ABC.src");
  v.type("Beta\rabc\r");
  EXPECT_THROW(teamCreation(v.session, 1), ScriptExhausted);
  const std::string said = "A FILE OF THIS NAME EXISTS BUT CANNOT BE READ: IT IS KEPT";
  EXPECT_EQ(v.text(20, centredColumn(static_cast<int>(said.size())), said.size()), said);
  EXPECT_EQ(v.text(1, 10, 20), std::string(20, '.'));
  EXPECT_TRUE(std::filesystem::is_directory(v.scratch.path() / "ABC.src"));
  EXPECT_EQ(fileCount(v), 1);
}

TEST(StyleCodes, ExpandInEitherCaseAndKeepOtherTexts) {
  struct Case {
    const char* typed;
    const char* batting;
    const char* bowling;
  } cases[] = {
      {"", "Right Handed Batsman", "Right Arm Medium"},
      {"r", "Right Handed Batsman", "Right Arm Fast Medium"},
      {"R", "Right Handed Batsman", "Right Arm Fast Medium"},
      {"l", "Left Handed Batsman", "Left Arm Fast Medium"},
      {"L", "Left Handed Batsman", "Left Arm Fast Medium"},
      {"lf", "lf", "Left Arm Fast"},
      {"F", "F", "Right Arm Fast"},
      {"lb", "lb", "Right Arm Leg Break"},
      {"Ls", "Ls", "Right Arm Leg Break"},
      {"os", "os", "Right Arm Off Spin"},
      {"LAS", "LAS", "Left Arm Spin"},
      {"m", "m", "Right Arm Medium"},
      {"lM", "lM", "Left Arm Medium"},
      {"k", "k", "Keeper"},
      {"Slow Left Arm", "Slow Left Arm", "Slow Left Arm"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(expandBattingStyle(c.typed), c.batting) << c.typed;
    EXPECT_EQ(expandBowlingStyle(c.typed), c.bowling) << c.typed;
  }
}

}  // namespace
}  // namespace longroom
