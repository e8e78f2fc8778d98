#include "game/stats/all_teams_walk.h"

#include <gtest/gtest.h>

#include "game/stats/statistics_viewer.h"
#include "game/stats/team_fixture.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::freshPlayer;
using testing::VirtualSession;
using testing::writeTeam;

TeamRecord batsman(int position, const std::string& name, int runs) {
  TeamRecord p = freshPlayer(position, name);
  p.matches = 3;
  p.innings = 3;
  p.runs = runs;
  p.ballsFaced = runs + 10;
  return p;
}

// Two teams, and between them in the listing a file whose name is too long for a team code.
void writeTwoTeams(VirtualSession& v) {
  writeTeam(v.dir, "AAA", "Alpha Eleven", {batsman(1, "Ann Lee", 40), batsman(2, "Al Dee", 30)}, 10,
            6, 3, 0);
  v.scratch.write("ABCDEF.src", "not a team");
  writeTeam(v.dir, "BBB", "Bravo", {batsman(1, "Bob Ray", 90)});
}

// Statistics menu 1, view menu 2, then the given keys, until the script runs out.
void walkWith(VirtualSession& v, const std::vector<Key>& keys) {
  v.type("12");
  for (Key k : keys) v.key(k);
  EXPECT_THROW(statisticsViewer(v.session, ""), ScriptExhausted);
}

TEST(AllTeamsWalk, ResultsTableListsEveryTeamFile) {
  VirtualSession v;
  writeTwoTeams(v);
  walkWith(v, {});
  EXPECT_EQ(v.row(1), std::string(80, ' '));
  EXPECT_EQ(v.row(2),
            std::string(33, ' ') + "P      W      T     N/R     L       W%M" + std::string(8, ' '));
  EXPECT_EQ(v.row(3), "     AAA  Alpha Eleven          10      6      0      1      3      60.0" +
                          std::string(8, ' '));
  EXPECT_EQ(v.row(4), "     BBB  Bravo                  0      0      0      0      0       - " +
                          std::string(9, ' '));
  EXPECT_EQ(v.row(5), std::string(80, ' ')) << v.dump();
  EXPECT_TRUE(v.scratch.has("flssrc.txt"));
}

// A damaged header's figure too wide for its column is overwritten at the next column, as in the
// team table; the rows below stay in their places.
TEST(AllTeamsWalk, AnOverflowingFigureOverwritesToItsRightAndKeepsItsRow) {
  VirtualSession v;
  writeTeam(v.dir, "AAA", "Alpha Eleven", {batsman(1, "Ann Lee", 40)}, 0, 0, 0, 100000000);
  writeTeam(v.dir, "BBB", "Bravo", {batsman(1, "Bob Ray", 90)});
  walkWith(v, {});
  EXPECT_EQ(v.text(3, 46, 7), "%100000");  // T, cut short by N/R at its column
  EXPECT_EQ(v.text(3, 53, 7), "%-10000");
  EXPECT_EQ(v.text(3, 60, 3), "  0");  // L at its column, over the tail of N/R
  EXPECT_EQ(v.text(3, 65, 7), "     - ");
  EXPECT_EQ(v.text(4, 6, 3), "BBB") << v.dump();
  EXPECT_EQ(v.row(5), std::string(80, ' ')) << v.dump();
}

TEST(AllTeamsWalk, AFileThatIsNoTeamHasNoRowAndNoPage) {
  VirtualSession v;
  writeTwoTeams(v);
  v.scratch.write("AB.src", std::string(3000, 'x'));  // sorts first; no signature
  walkWith(v, {'x'});
  EXPECT_EQ(v.text(1, 1, 18), "AAA - ALPHA ELEVEN");  // the first page is the first team's

  VirtualSession w;
  writeTwoTeams(w);
  w.scratch.write("AB.src", std::string(3000, 'x'));
  walkWith(w, {});
  EXPECT_EQ(w.text(3, 6, 3), "AAA");
  EXPECT_EQ(w.text(4, 6, 3), "BBB");
  EXPECT_EQ(w.row(5), std::string(80, ' ')) << w.dump();
}

TEST(AllTeamsWalk, PagesInTurnWithTheirPrompts) {
  VirtualSession v;
  writeTwoTeams(v);
  walkWith(v, {'x'});
  EXPECT_EQ(v.text(1, 1, 18), "AAA - ALPHA ELEVEN");
  EXPECT_EQ(v.text(5, 20, 5), "   40");
  EXPECT_EQ(v.text(6, 20, 5), "   30");
  EXPECT_EQ(v.text(24, 21, 38), "Press P to view player by player stats");
  EXPECT_EQ(v.text(25, 19, 42), "Press ESC to view overall records and exit");

  VirtualSession w;
  writeTwoTeams(w);
  walkWith(w, {'x', 'x'});
  EXPECT_EQ(w.text(1, 1, 11), "BBB - BRAVO");
  EXPECT_EQ(w.text(5, 20, 5), "   90");
}

TEST(AllTeamsWalk, EscapeAtAPageSkipsToTheRecordsOfEveryTeam) {
  VirtualSession v;
  writeTwoTeams(v);
  walkWith(v, {'x', kEscape});
  EXPECT_EQ(v.text(2, 1, 28), "BEST INDIVIDUAL PERFORMANCES");
  EXPECT_EQ(v.text(4, 29, 4), "  90");
  EXPECT_EQ(v.text(4, 40, 12), "Bob Ray BBB ");
  EXPECT_EQ(v.session.con.flags.escape, 1);
}

TEST(AllTeamsWalk, EscapeAtTheResultsTableStillGathersEveryTeam) {
  VirtualSession v;
  writeTwoTeams(v);
  TeamRecord centurion = batsman(3, "Cy Dorn", 100);
  centurion.hundreds = 1;
  TeamRecord other = batsman(1, "Di Eves", 150);
  other.hundreds = 1;
  writeTeam(v.dir, "BBB", "Bravo",
            {batsman(1, "Bob Ray", 90), batsman(2, "Ed Fox", 40), centurion});
  writeTeam(v.dir, "CCC", "Charlie", {other});
  v.type("12");
  v.key(kEscape);
  v.key('x');
  statisticsViewer(v.session, "");  // no page waits: one key for the records screen is enough
  EXPECT_EQ(v.session.con.flags.escape, 1);
  EXPECT_EQ(v.text(2, 1, 28), "BEST INDIVIDUAL PERFORMANCES");
  EXPECT_EQ(v.row(4), "Highest no of runs scored    150" + std::string(7, ' ') + "Di Eves CCC" +
                          std::string(30, ' '));
  // 150 runs in 160 balls
  EXPECT_EQ(v.text(6, 29, 7), "  93.75");
  EXPECT_EQ(v.text(6, 40, 12), "Di Eves CCC ");
  EXPECT_EQ(v.text(8, 29, 4), "   1");
  EXPECT_EQ(v.text(8, 40, 25), "Cy Dorn BBB, Di Eves CCC ");
}

TEST(AllTeamsWalk, NoTeamFilesGiveAnEmptyTableAndTheStartValues) {
  VirtualSession v;
  walkWith(v, {kEnter, kEnter});
  const char* rows[] = {
      "Highest no of runs scored      0",    "Highest batting average        0.00",
      "Highest batting strike rate    0.00", "Highest individual score       0",
      "Most centuries scored          0",    "",
      "Highest number of wickets      0",    "Lowest Economy Rate         %59994.00",
      "Lowest Bowling Average      9999.00", "Best Bowling Effort            0/9999",
      "Most five wicket hauls         0"};
  for (int i = 0; i < 11; ++i) {
    std::string expected = rows[i];
    EXPECT_EQ(v.row(4 + i), expected + std::string(80 - expected.size(), ' ')) << v.dump();
  }
}

}  // namespace
}  // namespace longroom
