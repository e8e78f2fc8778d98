#include "game/stats/player_profiles.h"

#include <gtest/gtest.h>

#include "game/stats/statistics_viewer.h"
#include "game/stats/team_fixture.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::freshPlayer;
using testing::VirtualSession;
using testing::writeTeam;

// Record 1 a keeper who never played, 2 a batsman who bowls a little, 3 an empty place, 4 a
// bowler without a wicket.
void writeProfiles(VirtualSession& v) {
  TeamRecord keeper = freshPlayer(1, "Ahmed", "Keeper");
  keeper.catches = 12;
  TeamRecord batsman = freshPlayer(2, "Jo Batsman", "Right Arm Off Spin");
  batsman.matches = 20;
  batsman.innings = 18;
  batsman.notOuts = 4;
  batsman.runs = 612;
  batsman.ballsFaced = 700;
  batsman.highestScore = 104;
  batsman.highestNotOut = 1;
  batsman.hundreds = 1;
  batsman.fifties = 3;
  batsman.catches = 7;
  batsman.ballsBowled = 57;
  batsman.runsConceded = 45;
  batsman.wickets = 3;
  batsman.bestWickets = 2;
  batsman.bestRuns = 20;
  TeamRecord bowler = freshPlayer(4, "Bo Wler");
  bowler.matches = 30;
  bowler.ballsBowled = 1000;
  bowler.maidens = 12;
  bowler.runsConceded = 800;
  bowler.fourWickets = 2;
  writeTeam(v.dir, "PRO", "Profilers", {keeper, batsman, bowler});
}

// The page of team PRO, then P and the given keys, until the script runs out.
void browse(VirtualSession& v, const std::vector<Key>& keys) {
  writeProfiles(v);
  v.key('p');
  for (Key k : keys) v.key(k);
  EXPECT_THROW(statisticsViewer(v.session, "PRO"), ScriptExhausted);
}

std::string shownName(const VirtualSession& v) { return v.row(4); }

TEST(PlayerProfiles, KeeperWithoutAMatchIsShownWithHisNameCentredAsSixLetters) {
  VirtualSession v;
  browse(v, {});
  EXPECT_EQ(v.row(1), std::string(80, ' '));
  EXPECT_EQ(v.text(2, 33, 14), "Player Profile");
  EXPECT_EQ(v.text(4, 36, 7), " AHMED ");
  EXPECT_EQ(v.text(7, 1, 32), "Plays for: Profilers            ");
  EXPECT_EQ(v.text(8, 1, 36), "Batting Style: Right Handed Batsman ");
  EXPECT_EQ(v.text(9, 1, 21), "Other: Wicket Keeper ");
  EXPECT_EQ(v.text(11, 1, 15), "One Day Career ");
  EXPECT_EQ(v.text(13, 1, 8), "Batting ");
  EXPECT_EQ(v.row(14),
            "  Mtch   Inns   NOs     Runs     HS      Avge      S/R     100s   50s   Ct  St" +
                std::string(2, ' '));
  EXPECT_EQ(v.text(15, 1, 60), "    0      0     0         0      0      -.-        -       ");
  EXPECT_EQ(v.text(15, 71, 8), "  12   0");
  EXPECT_EQ(v.text(17, 1, 8), "Bowling ");
  EXPECT_EQ(v.row(18),
            "  Overs    Mdns     Runs     Wkts    Avge     S/R     Econ     Best    5w   4w" +
                std::string(2, ' '));
  EXPECT_EQ(v.text(19, 1, 58), "    0.0      0         0       0      -.-     -.-     -.- ");
  EXPECT_EQ(v.text(19, 64, 3), "-/-");
  for (int row : {3, 5, 6, 10, 12, 16, 20}) EXPECT_EQ(v.row(row), std::string(80, ' '));
}

TEST(PlayerProfiles, BattingAndBowlingCareerRows) {
  VirtualSession v;
  browse(v, {'x'});
  EXPECT_EQ(v.text(4, 35, 10), "JO BATSMAN");
  EXPECT_EQ(v.text(9, 1, 33), "Bowling Style: Right Arm Off Spin");
  EXPECT_EQ(v.row(15),
            "   20     18     4       612    104*    43.71     87.4%      1     3     7   0  ");
  EXPECT_EQ(v.row(19),
            "    9.3      0        45       3     15.0    19.0     4.74     2/20     0    0  ");

  VirtualSession w;
  browse(w, {'x', 'x', 'x'});
  EXPECT_EQ(w.text(4, 35, 10), " BO WLER  ");
  // 166 overs and 4 balls, no wicket: an economy but no average, strike rate or best.
  EXPECT_EQ(w.row(19),
            "  166.4     12       800       0      -.-     -.-     4.80     -/-      0    2  ");
}

TEST(PlayerProfiles, BackspaceGoesBackAndStaysOnTheFirst) {
  struct Case {
    std::vector<Key> keys;
    const char* shown;
  } cases[] = {
      {{kBackspace}, "AHMED"},
      {{kBackspace, 'x'}, "JO BATSMAN"},
      {{'x', kBackspace}, "AHMED"},
      // an empty place is not drawn, but the browser waits there
      {{'x', 'x'}, "JO BATSMAN"},
      {{'x', 'x', 'x', kBackspace, kBackspace}, "JO BATSMAN"},
  };
  for (const Case& c : cases) {
    VirtualSession v;
    browse(v, c.keys);
    EXPECT_NE(shownName(v).find(c.shown), std::string::npos) << shownName(v);
  }
}

TEST(PlayerProfiles, EscapeOrTheLastPlaceEndsTheBrowser) {
  const std::vector<Key> escapeOnSecond = {'x', kEscape};
  const std::vector<Key> allEighteen(18, 'x');
  for (const auto& keys : {escapeOnSecond, allEighteen}) {
    VirtualSession v;
    writeProfiles(v);
    v.key('p');
    for (Key k : keys) v.key(k);
    statisticsViewer(v.session, "PRO");  // returns without asking for another key
    EXPECT_EQ(v.terminal.keysLeft(), 0u);
  }
}

TEST(PlayerProfiles, FromAPageOfTheWalkAndBackToTheNextPage) {
  VirtualSession v;
  writeProfiles(v);
  writeTeam(v.dir, "QQQ", "Quirks", {});
  v.type("12xp");
  v.key(kEscape);
  EXPECT_THROW(statisticsViewer(v.session, ""), ScriptExhausted);
  EXPECT_EQ(v.text(1, 1, 12), "QQQ - QUIRKS");
}

TEST(PlayerProfiles, ViewMenuPicksTeamsUntilTheUserBacksOut) {
  VirtualSession v;
  writeProfiles(v);
  v.type("11");
  EXPECT_THROW(statisticsViewer(v.session, ""), ScriptExhausted);
  EXPECT_EQ(v.text(1, 1, 45), "PLAYER BY PLAYER STATS VIEWER (for each team)");
  EXPECT_EQ(v.text(3, 4, 3), "PRO");

  VirtualSession w;
  writeProfiles(w);
  w.type("11pro\rp");
  w.key(kEscape);  // ends the profiles: the team table comes again
  w.key(kEscape);  // backs out of the pick
  statisticsViewer(w.session, "");
  EXPECT_EQ(w.terminal.keysLeft(), 0u);
  EXPECT_EQ(w.session.con.flags.escape, 1);

  VirtualSession x;
  writeProfiles(x);
  x.type("11pro\r");
  EXPECT_THROW(statisticsViewer(x.session, ""), ScriptExhausted);
  EXPECT_EQ(x.text(1, 1, 15), "PRO - PROFILERS");
}

}  // namespace
}  // namespace longroom
