#include "game/stats/team_page.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/stats/statistics_viewer.h"
#include "game/stats/team_fixture.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::freshPlayer;
using testing::VirtualSession;
using testing::writeTeam;

// Opens the page of one team as the batting order change does and stops at its key.
void showPage(VirtualSession& v, const std::string& code) {
  EXPECT_THROW(statisticsViewer(v.session, code), ScriptExhausted);
}

TEST(TeamPage, TeamWithoutAMatchShowsEveryPlaceholder) {
  VirtualSession v;
  TeamRecord played = freshPlayer(1, "T Baxter");
  played.matches = 1;
  TeamRecord neverPlayed = freshPlayer(2, "S Baxter");
  TeamRecord removed = freshPlayer(99, "R Gone");
  removed.matches = 4;
  writeTeam(v.dir, "NOM", "  No Match xi ", {played, neverPlayed, removed});
  showPage(v, "nom");

  EXPECT_EQ(v.row(1), "NOM - NO MATCH XI" + std::string(63, ' '));
  EXPECT_EQ(v.text(2, 1, 10), "Played: 0 ");
  EXPECT_EQ(v.text(2, 15, 8), " Won: 0 ");
  EXPECT_EQ(v.text(2, 29, 8), "Tied: 0 ");
  EXPECT_EQ(v.text(2, 43, 8), "Lost: 0 ");
  EXPECT_EQ(v.text(2, 57, 7), "N/R: 0 ");
  EXPECT_EQ(v.text(2, 70, 11), "Win%:  -   ");
  EXPECT_EQ(v.text(4, 1, 6), "Player");
  EXPECT_EQ(v.text(4, 10, 71),
            "  Mch  In  Runs  Avge S/R HS 50 100 Ovrs  Runs Wkt  Avge E/R Best 4w 5w");
  EXPECT_EQ(v.row(5),
            "T Baxter     1   0     0   -.-   -   0  0  0    0     0   0   -.- -.- -/-  "
            " 0  0");
  EXPECT_EQ(v.row(6), std::string(80, ' ')) << v.dump();
  EXPECT_EQ(v.row(24),
            std::string(20, ' ') + "Press P to view player by player stats" + std::string(22, ' '));
  EXPECT_EQ(v.text(25, 28, 24), "Or any other key to exit");
  EXPECT_EQ(v.cell(5, 1).fg, 7);
  EXPECT_EQ(v.cell(5, 1).bg, 0);
}

TEST(TeamPage, MatchRecordAndWinPercentage) {
  VirtualSession v;
  writeTeam(v.dir, "WIN", "Winners", {}, 12, 7, 3, 1);
  showPage(v, "WIN");
  EXPECT_EQ(v.text(2, 1, 11), "Played: 12 ");
  EXPECT_EQ(v.text(2, 15, 8), " Won: 7 ");
  EXPECT_EQ(v.text(2, 29, 8), "Tied: 1 ");
  EXPECT_EQ(v.text(2, 43, 8), "Lost: 3 ");
  EXPECT_EQ(v.text(2, 57, 7), "N/R: 1 ");
  EXPECT_EQ(v.text(2, 70, 11), "Win%:  58.3");
}

TEST(TeamPage, CareerColumns) {
  struct Case {
    const char* what;
    std::function<void(TeamRecord&)> career;
    std::vector<std::pair<int, std::string>> cells;
  } cases[] = {
      {"a batsman never out has a strike rate but no average",
       [](TeamRecord& p) {
         p.innings = 5;
         p.notOuts = 5;
         p.runs = 210;
         p.ballsFaced = 300;
         p.highestScore = 88;
         p.highestNotOut = 1;
       },
       {{16, "  5"}, {20, "  210"}, {25, "   -.-  70  88 "}}},
      {"averages round half away from zero",
       [](TeamRecord& p) {
         p.innings = 10;
         p.notOuts = 6;
         p.runs = 49;
         p.ballsFaced = 160;
         p.fifties = 2;
         p.hundreds = 11;
       },
       {{26, " 12.3"}, {32, " 31"}, {40, " 2"}, {43, "11"}}},
      {"70 runs in 40 balls: economy capped at 9.9",
       [](TeamRecord& p) {
         p.ballsBowled = 40;
         p.runsConceded = 70;
         p.wickets = 2;
         p.bestWickets = 2;
         p.bestRuns = 30;
       },
       {{46, "   7"}, {51, "   70"}, {56, "   2"}, {61, " 35.0"}, {66, " 9.9"}, {70, " 2/30"}}},
      {"57 balls are 10 overs; no wicket, no average and no best",
       [](TeamRecord& p) {
         p.ballsBowled = 57;
         p.runsConceded = 40;
       },
       {{46, "  10"}, {56, "   0   -.- 4.2 -/-"}}},
      {"four- and five-wicket innings",
       [](TeamRecord& p) {
         p.ballsBowled = 600;
         p.runsConceded = 450;
         p.wickets = 30;
         p.bestWickets = 6;
         p.bestRuns = 21;
         p.fourWickets = 3;
         p.fiveWickets = 12;
       },
       {{61, " 15.0 4.5 6/21  3 12"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualSession v;
    TeamRecord p = freshPlayer(1, "J Hartley");
    p.matches = 14;
    c.career(p);
    writeTeam(v.dir, "CAR", "Career", {p}, 14, 7, 7);
    showPage(v, "CAR");
    EXPECT_EQ(v.text(5, 12, 3), " 14");
    for (const auto& [col, expected] : c.cells) {
      EXPECT_EQ(v.text(5, col, static_cast<int>(expected.size())), expected) << v.row(5);
    }
  }
}

TEST(TeamPage, NamesInTheirListForm) {
  VirtualSession v;
  std::vector<TeamRecord> players;
  const char* names[] = {"Ravi Fernandes", "Tom Abernathyworth", "", "Lee Ko"};
  for (int r = 1; r <= 4; ++r) {
    players.push_back(freshPlayer(r, names[r - 1]));
    players.back().matches = 1;
  }
  writeTeam(v.dir, "LST", "Lists", players);
  showPage(v, "LST");
  EXPECT_EQ(v.text(5, 1, 11), "Fernandes  ");
  EXPECT_EQ(v.text(6, 1, 11), "Abern'orth ");
  EXPECT_EQ(v.text(7, 1, 14), std::string(11, ' ') + "  1");
  EXPECT_EQ(v.text(8, 1, 11), "L Ko       ");
}

TEST(TeamPage, PlayersListedInOrderFromRowFive) {
  VirtualSession v;
  std::vector<TeamRecord> players;
  for (int r = 1; r <= 18; ++r) {
    TeamRecord p = freshPlayer(r, "P" + std::to_string(r) + " Lane");
    p.matches = static_cast<std::int16_t>(r == 4 ? 0 : r);
    players.push_back(p);
  }
  writeTeam(v.dir, "FUL", "Full", players);
  showPage(v, "FUL");
  EXPECT_EQ(v.text(5, 12, 3), "  1");
  EXPECT_EQ(v.text(7, 12, 3), "  3");
  EXPECT_EQ(v.text(8, 12, 3), "  5");  // the player with no match is left out
  EXPECT_EQ(v.text(21, 12, 3), " 18");
  EXPECT_EQ(v.row(22), std::string(80, ' '));
}

}  // namespace
}  // namespace longroom
