#include "batch/tournament/standings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace longroom {
namespace {

// Sides by their places in the order given.
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7;

// One innings: side, runs, wickets, overs as "overs.balls" in whole balls.
InningsScore innings(int side, int runs, int wickets, int overs, int balls = 0) {
  return {side, runs, wickets, overs * 6 + balls};
}

FixtureResult match(InningsScore first, InningsScore second) {
  FixtureResult r;
  r.team1 = first.side;
  r.team2 = second.side;
  r.innings = {first, second};
  r.winner = second.runs > first.runs ? second.side : second.runs < first.runs ? first.side : -1;
  return r;
}

// A row as the report prints its figures: "A P W L T Pts NRR for/balls against/balls".
std::string rowText(const TableRow& r) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, "%c %d %d %d %d %d %+.3f %lld/%lld %lld/%lld",
                static_cast<char>('A' + r.side), r.played, r.won, r.lost, r.tied, r.points,
                r.netRunRate(), r.runsFor, r.ballsFor, r.runsAgainst, r.ballsAgainst);
  return buffer;
}

std::vector<std::string> tableText(int sides, const std::vector<FixtureResult>& matches) {
  std::vector<std::string> rows;
  for (const TableRow& r : leagueTable(sides, 50, matches)) rows.push_back(rowText(r));
  return rows;
}

TEST(LeagueTable, HandWorkedTables) {
  struct Case {
    const char* what;
    int sides;
    std::vector<FixtureResult> matches;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // A: 471 runs in 90 overs, 420 conceded in 100 (B bowled out in 40 overs counts 50):
      // 5.233 - 4.200. C: 401 in 85 (its all-out 45 overs count 50), 401 in 90.
      {"a side bowled out faces its full overs",
       3,
       {match(innings(A, 250, 5, 50), innings(B, 200, 10, 40)),
        match(innings(B, 180, 9, 50), innings(C, 181, 2, 35)),
        match(innings(C, 220, 10, 45), innings(A, 221, 4, 40))},
       {"A 2 2 0 0 4 +1.033 471/540 420/600", "C 2 1 1 0 2 +0.262 401/510 401/540",
        "B 2 0 2 0 0 -1.271 380/600 431/510"}},
      // B's 200 all out in 48.3 overs counts as 50 overs: both rates are 4.000, so the order the
      // codes were given decides. Counted as 48.3 overs, B would lead.
      {"a tie gives a point each",
       2,
       {match(innings(A, 200, 8, 50), innings(B, 200, 10, 48, 3))},
       {"A 1 0 0 1 1 +0.000 200/300 200/300", "B 1 0 0 1 1 +0.000 200/300 200/300"}},
      // Each side won once; by the order given B would stand above C.
      {"level on points, net run rate decides",
       3,
       {match(innings(A, 300, 5, 50), innings(B, 150, 10, 30)),
        match(innings(B, 220, 6, 50), innings(C, 210, 9, 50)),
        match(innings(A, 240, 7, 50), innings(C, 241, 8, 49, 5))},
       {"A 2 1 1 0 2 +1.483 540/600 391/599", "C 2 1 1 0 2 -0.082 451/599 460/600",
        "B 2 1 1 0 2 -1.400 370/600 510/600"}},
      // A and B are level on points (2), net run rate (0.000) and wins (1); B beat A.
      {"level on points, rate and wins, the match between them decides",
       4,
       {match(innings(A, 200, 5, 50), innings(B, 201, 5, 50)),
        match(innings(A, 201, 5, 50), innings(C, 200, 5, 50)),
        match(innings(B, 200, 5, 50), innings(D, 201, 5, 50))},
       {"D 1 1 0 0 2 +0.020 201/300 200/300", "B 2 1 1 0 2 +0.000 401/600 401/600",
        "A 2 1 1 0 2 +0.000 401/600 401/600", "C 1 0 1 0 0 -0.020 200/300 201/300"}},
      // A, B, C and D are level on points (4), rate (0.000) and wins (2). Among the four, A and B
      // have 4 points each, C and D 2; between the two of each pair, B beat A and C beat D.
      {"sides level among several are ordered again by the matches among themselves",
       8,
       {match(innings(A, 200, 5, 50), innings(B, 201, 5, 50)),
        match(innings(C, 200, 5, 50), innings(B, 201, 5, 50)),
        match(innings(B, 200, 5, 50), innings(D, 201, 5, 50)),
        match(innings(C, 200, 5, 50), innings(A, 201, 5, 50)),
        match(innings(D, 200, 5, 50), innings(A, 201, 5, 50)),
        match(innings(D, 200, 5, 50), innings(C, 201, 5, 50)),
        match(innings(E, 200, 5, 50), innings(C, 201, 5, 50)),
        match(innings(F, 200, 5, 50), innings(D, 201, 5, 50)),
        match(innings(A, 200, 5, 50), innings(G, 201, 5, 50)),
        match(innings(B, 200, 5, 50), innings(H, 201, 5, 50))},
       {"B 4 2 2 0 4 +0.000 802/1200 802/1200", "A 4 2 2 0 4 +0.000 802/1200 802/1200",
        "C 4 2 2 0 4 +0.000 802/1200 802/1200", "D 4 2 2 0 4 +0.000 802/1200 802/1200",
        "G 1 1 0 0 2 +0.020 201/300 200/300", "H 1 1 0 0 2 +0.020 201/300 200/300",
        "E 1 0 1 0 0 -0.020 200/300 201/300", "F 1 0 1 0 0 -0.020 200/300 201/300"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tableText(c.sides, c.matches), c.expected);
  }
}

}  // namespace
}  // namespace longroom
