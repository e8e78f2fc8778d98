#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "store/folder_lock.h"
#include "store/team_file.h"
#include "support/tmux_flows.h"
#include "support/tmux_terminal.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::openTeamCreation;
using testing::ScratchDir;
using testing::TmuxTerminal;

std::string le16(int v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

struct TypedPlayer {
  std::string name, bat, batAvg, bowl, bowlAvg;
  std::string storedBat, storedBowl;
  int storedBowlAvg;
};

TEST(EndToEnd, CreatesATeamThroughTheEditorAndWritesItsBytes) {
  ScratchDir data;
  TmuxTerminal t(
      std::string(LONGROOM_BINARY) + " --dir " + data.path().string() + " --no-sample-teams",
      data.path().string());
  ASSERT_TRUE(t.available()) << "tmux could not start";
  std::string missing;
  ASSERT_TRUE(openTeamCreation(t, missing)) << "no prompt " << missing;
  t.sendLiteral("Tmux Tigers");
  t.send("Enter");
  t.sendLiteral("tmx");
  t.send("Enter");

  const char* bowlCodes[] = {"", "R", "f", "os", "LAS", "k"};
  const char* bowlTexts[] = {"Right Arm Medium",   "Right Arm Fast Medium", "Right Arm Fast",
                             "Right Arm Off Spin", "Left Arm Spin",         "Keeper"};
  std::vector<TypedPlayer> players;
  for (int p = 1; p <= 18; ++p) {
    bool left = p % 2 == 0;
    players.push_back({"Tester " + std::to_string(p), left ? "l" : "", std::to_string(10 + p),
                       bowlCodes[p % 6], p == 1 ? "0" : std::to_string(20 + p),
                       left ? "Left Handed Batsman" : "Right Handed Batsman", bowlTexts[p % 6],
                       p == 1 ? 99 : 20 + p});
  }
  for (int p = 1; p <= 18; ++p) {
    const TypedPlayer& tp = players[p - 1];
    ASSERT_TRUE(t.waitFor("Player no " + std::to_string(p) + " of 18")) << p;
    for (const std::string* field : {&tp.name, &tp.bat, &tp.batAvg, &tp.bowl, &tp.bowlAvg}) {
      if (!field->empty()) t.sendLiteral(*field);
      t.send("Enter");
    }
    ASSERT_TRUE(t.waitFor("Press ENTER to Continue")) << p;
    t.send("Enter");
  }
  ASSERT_TRUE(t.waitFor("3. Delete Teams"));  // back in the teams submenu

  ASSERT_TRUE(data.has("TMX.src"));
  std::string bytes = data.read("TMX.src");
  ASSERT_EQ(bytes.size(), 20u * 128);
  auto record = [&](int n) { return bytes.substr((n - 1) * 128, 128); };
  for (int p = 1; p <= 18; ++p) {
    SCOPED_TRACE(p);
    const TypedPlayer& tp = players[p - 1];
    std::string expected = le16(p) + TeamRecord::field(tp.name, 20) +
                           TeamRecord::field(tp.storedBat, 20) + le16(10 + p) +
                           TeamRecord::field(tp.storedBowl, 22) + le16(tp.storedBowlAvg);
    expected.resize(128, '\0');
    EXPECT_EQ(record(p), expected);
  }
  std::string signature =
      le16(0) + "Marlowevantis's     " + "Longroomspectacle   " + le16(0) + std::string(22, '\0');
  signature.resize(128, '\0');
  EXPECT_EQ(record(19), signature);
  std::string header =
      le16(0) + "Tmux Tigers         " + "TMX                 " + le16(0) + std::string(22, '\0');
  header.resize(128, '\0');
  EXPECT_EQ(record(20), header);
  // Nothing but the team file and the folder's lock file (and no temporary file) is left.
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(data.path()))
    files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{FolderLock::kFileName, "TMX.src"}));
}

// A character the code page cannot show is never dropped from a code unseen: the code is refused
// with what a code may hold, as a letter beyond ASCII is.
TEST(EndToEnd, ACodeWithAnEmojiOrAnAccentIsRefused) {
  for (const char* code : {"\xf0\x9f\x98\x80"
                           "ab",
                           "\xc3\xa9t"}) {
    SCOPED_TRACE(code);
    ScratchDir data;
    TmuxTerminal t(
        std::string(LONGROOM_BINARY) + " --dir " + data.path().string() + " --no-sample-teams",
        data.path().string());
    ASSERT_TRUE(t.available()) << "tmux could not start";
    std::string missing;
    ASSERT_TRUE(openTeamCreation(t, missing)) << "no prompt " << missing;
    t.sendLiteral("Odd Codes");
    t.send("Enter");
    t.sendLiteral(code);
    t.send("Enter");
    EXPECT_TRUE(t.waitFor("A CODE HOLDS 1 TO 3 ASCII LETTERS, DIGITS OR SIGNS, BUT NO BLANK"));
    EXPECT_FALSE(data.has("AB.src"));
    EXPECT_FALSE(data.has("T.src"));
  }
}

}  // namespace
}  // namespace longroom
