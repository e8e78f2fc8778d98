#include "game/editor/team_deletion.h"

#include <gtest/gtest.h>

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "store/team_fixture.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;
using testing::writeFixtureTeam;

// The teams submenu's deletion entry: the pick asks once.
void runDeletion(VirtualSession& v) {
  v.session.teamPickMode = 1;
  v.con.cls();
  v.con.print("TEAM DELETION");
  teamDeletionFromPick(v.session);
}

TEST(TeamDeletion, DeletesThePickedTeamAfterY) {
  VirtualSession v;
  writeFixtureTeam(v.dir, "ABC.src", "Alpha");
  writeFixtureTeam(v.dir, "XYZ.src", "Other");
  v.type("abc\ry");
  v.key(kEnter);
  runDeletion(v);
  EXPECT_FALSE(v.scratch.has("ABC.src"));
  EXPECT_TRUE(v.scratch.has("XYZ.src"));
  EXPECT_EQ(v.text(1, 1, 13), "TEAM DELETION");
  EXPECT_EQ(trimRight(v.row(22)), "");
  EXPECT_EQ(trimRight(v.row(24)), std::string(33, ' ') + "File Deleted\r");  // Enter echoed
  EXPECT_EQ(v.session.teamPickMode, -1);
  EXPECT_EQ(v.terminal.keysLeft(), 0u);
}

TEST(TeamDeletion, AnInvalidCodeIsAskedOnceAndAMissingTeamShowsBlanks) {
  VirtualSession v;
  writeFixtureTeam(v.dir, "ABC.src", "Alpha");
  v.type("qq\rn");
  runDeletion(v);
  EXPECT_EQ(v.text(22, 1, 22), "Do you want to delete ");
  for (int c = 23; c <= 42; ++c) EXPECT_EQ(v.cell(22, c).ch, 0) << c;  // 20 zero bytes
  EXPECT_EQ(v.text(22, 43, 10), "  [Y/N]? N");
  EXPECT_TRUE(v.scratch.has("ABC.src"));
}

TEST(TeamDeletion, EscapeOrAnEmptyCodeAsksNothing) {
  for (const char* keys : {"ab\x1b", "\r"}) {
    SCOPED_TRACE(keys);
    VirtualSession v;
    writeFixtureTeam(v.dir, "ABC.src", "Alpha");
    v.type(keys);
    runDeletion(v);
    EXPECT_EQ(trimRight(v.row(22)), "                       INVALID OR CORRUPTED TEAM FILE");
    EXPECT_TRUE(v.scratch.has("ABC.src"));
  }
}

TEST(TeamDeletion, ABlankTeamNameIsCalledIt) {
  VirtualSession v;
  writeFixtureTeam(v.dir, "ABC.src", "");
  v.type("ABC\rn");
  runDeletion(v);
  EXPECT_EQ(trimRight(v.row(22)), "Do you want to delete it  [Y/N]? N");
}

// A file that fails the team-file test is never deleted, whatever the answer; the screen says
// that nothing was deleted, also for a code that names no file at all.
TEST(TeamDeletion, NothingButATeamFileIsDeletedAndTheScreenSaysSo) {
  const struct {
    const char* what;
    const char* keys;
  } cases[] = {{"a .src file that is no team", "odd\ry"}, {"a code with no file", "qq\ry"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualSession v;
    v.scratch.write("ODD.src", std::string(3000, 'x'));
    v.type(c.keys);
    v.key(kEnter);
    runDeletion(v);
    EXPECT_EQ(v.scratch.read("ODD.src"), std::string(3000, 'x'));
    const std::string said = "NOT A TEAM FILE: NOTHING DELETED";
    EXPECT_EQ(v.text(24, centredColumn(static_cast<int>(said.size())), said.size()), said);
    EXPECT_EQ(v.row(24).find("File Deleted"), std::string::npos);
    EXPECT_EQ(v.terminal.keysLeft(), 0u);
  }
}

}  // namespace
}  // namespace longroom
