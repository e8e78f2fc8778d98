#include "game/editor/line_up.h"

#include <gtest/gtest.h>

#include "base/number_format.h"
#include "console/prompts.h"
#include "store/team_fixture.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;
using testing::writeFixtureTeam;

std::string recordBytes(const std::string& file, int n) { return file.substr((n - 1) * 128, 128); }

void freeSlot(const DataDir& dir, int n) {
  updateTeamFile(dir, "ABC.src", [n](TeamFile& f) {
    TeamRecord r = f.record(n);
    r.position = 99;
    f.setRecord(n, r);
  });
}

TEST(LineUpList, ListsPlayersInUseWithTheReservesDim) {
  VirtualSession v;
  writeFixtureTeam(v.dir, "ABC.src", "Alpha Eleven");
  freeSlot(v.dir, 5);
  lineUpList(v.session, "abc", 18);
  EXPECT_EQ(trimRight(v.row(1)), "ALPHA ELEVEN Line Up");
  EXPECT_EQ(trimRight(v.row(2)),
            "No  Player              Bat Type             Avg    Bowl Kind             Avg");
  EXPECT_EQ(trimRight(v.row(3)),
            " 1  Player 1            Right Handed Batsman  21    Right Arm Off Spin     41");
  EXPECT_EQ(v.text(6, 1, 2), " 4");
  EXPECT_EQ(v.text(7, 1, 2), " 6");  // slot 5 is free and skipped
  EXPECT_EQ(v.text(13, 1, 2), "12");
  EXPECT_EQ(v.text(19, 1, 2), "18");
  EXPECT_EQ(trimRight(v.row(20)), "");
  EXPECT_EQ(v.cell(12, 5).fg, 7);  // position 11
  EXPECT_EQ(v.cell(12, 5).bg, 0);
  for (int row : {13, 19}) {
    EXPECT_EQ(v.cell(row, 5).fg, 8) << row;
    EXPECT_EQ(v.cell(row, 5).bg, 8) << row;
  }
  EXPECT_EQ(v.con.screen().foreground(), 7);
  EXPECT_EQ(v.con.screen().background(), 0);

  VirtualSession w;
  writeFixtureTeam(w.dir, "ABC.src", "Alpha Eleven");
  lineUpList(w.session, "ABC", 11);
  EXPECT_EQ(w.text(13, 1, 2), "11");
  EXPECT_EQ(trimRight(w.row(14)), "");
}

// A damaged file's averages too wide for their columns overwrite what lies to their right, as a
// figure at its column does, and never push a player's line past the screen's edge: one row
// each, the title kept on row 1.
TEST(LineUpList, AveragesTooWideForTheirColumnsKeepEachPlayerOnHisRow) {
  VirtualSession v;
  writeFixtureTeam(v.dir, "ABC.src", "Alpha Eleven");
  updateTeamFile(v.dir, "ABC.src", [](TeamFile& f) {
    for (int n = 1; n <= kSquadSize; ++n) {
      TeamRecord r = f.record(n);
      r.battingAverage = n % 2 ? 32767 : -32768;
      r.bowlingAverage = n % 2 ? -32768 : 1234;
      f.setRecord(n, r);
    }
  });
  lineUpList(v.session, "abc", 18);
  EXPECT_EQ(trimRight(v.row(1)), "ALPHA ELEVEN Line Up");
  EXPECT_EQ(v.row(3),
            " 1  Player 1            Right Handed Batsman %32767 Right Arm Off Spin    %-3276");
  EXPECT_EQ(trimRight(v.row(4)),
            " 2  Player 2            Right Handed Batsman %-32768Left Arm Fast         %1234");
  for (int row = 3; row <= 20; ++row) EXPECT_EQ(v.text(row, 1, 2), formatPicture("##", row - 2));
}

TEST(BattingOrderChange, SwapMovesStatisticsAndLeavesOtherRecordsByteIdentical) {
  VirtualSession v;
  writeFixtureTeam(v.dir, "ABC.src", "Alpha");
  std::string before = v.scratch.read("ABC.src");
  v.type("3\r7\r");
  v.key(kEscape);
  battingOrderChange(v.session, "abc");
  EXPECT_EQ(v.terminal.keysLeft(), 0u);
  std::string after = v.scratch.read("ABC.src");
  ASSERT_EQ(after.size(), before.size());
  for (int n = 1; n <= 20; ++n) {
    if (n == 3 || n == 7) continue;
    EXPECT_EQ(recordBytes(after, n), recordBytes(before, n)) << "record " << n;
  }
  TeamFile file(after);
  TeamRecord third = file.record(3), seventh = file.record(7);
  EXPECT_EQ(text(third.name), "Player 7");
  EXPECT_EQ(third.position, 3);
  EXPECT_EQ(third.matches, 70);
  EXPECT_EQ(third.runs, 1007);
  EXPECT_EQ(third.reserved, 7);
  EXPECT_EQ(third.bestWickets, 2);
  EXPECT_EQ(text(seventh.name), "Player 3");
  EXPECT_EQ(seventh.position, 7);
  EXPECT_EQ(seventh.matches, 30);
  EXPECT_EQ(seventh.reserved, 3);
  // The list shown again carries the new order.
  EXPECT_EQ(v.text(5, 5, 8), "Player 7");
  EXPECT_EQ(trimRight(v.row(22)), "");
}

TEST(BattingOrderChange, InvalidPositionsKeepTheOrder) {
  struct Case {
    const char* keys;
  } cases[] = {{"\r"}, {"0\r"}, {"19\r3\r"}, {"3\r0\r"}, {"3\r19\r"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    VirtualSession v;
    writeFixtureTeam(v.dir, "ABC.src", "Alpha");
    std::string before = v.scratch.read("ABC.src");
    v.type(c.keys);
    EXPECT_THROW(battingOrderChange(v.session, "ABC"), ScriptExhausted);
    EXPECT_EQ(v.scratch.read("ABC.src"), before);
    EXPECT_EQ(v.text(23, 18, 45), "Please enter valid positions between 1 and 18");
    EXPECT_EQ(v.text(24, 10, 61), "Press any key to return, S to view players stats, ESC to Exit");
  }
}

TEST(BattingOrderChange, AFreeSlotMovedStaysFreeAndSRedrawsTheList) {
  VirtualSession v;
  writeFixtureTeam(v.dir, "ABC.src", "Alpha");
  freeSlot(v.dir, 14);
  v.type("2\r14\r");
  v.key('s');
  v.key('x');  // leaves the team's statistics page
  v.key(kEscape);
  EXPECT_THROW(battingOrderChange(v.session, "ABC"), ScriptExhausted);
  TeamFile file = TeamFile::read(v.dir, "ABC.src");
  EXPECT_EQ(file.record(2).position, 99);
  EXPECT_EQ(file.record(14).position, 14);
  EXPECT_EQ(text(file.record(14).name), "Player 2");
  EXPECT_EQ(v.text(3, 1, 2), " 1");
  EXPECT_EQ(v.text(4, 1, 2), " 3");
  // After S the next move is asked: the Escape went to its field and gave no valid position.
  EXPECT_EQ(v.text(22, 1, 16), "Player to move: ");
  EXPECT_EQ(v.text(23, 18, 45), "Please enter valid positions between 1 and 18");
}

}  // namespace
}  // namespace longroom
