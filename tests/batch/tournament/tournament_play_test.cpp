#include "batch/tournament/tournament_play.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "batch/tournament/knockout_bracket.h"
#include "batch/tournament/round_robin.h"

namespace longroom {
namespace {

// A played match: "number:team1-team2>winner" (winner "=" for a tie), with its stage.
std::vector<std::string> matchesText(const TournamentOutcome& o) {
  std::vector<std::string> out;
  for (const PlayedMatch& m : o.matches) {
    const FixtureResult& r = m.result;
    out.push_back(m.stage + " " + std::to_string(r.number) + ":" + std::to_string(r.team1) + "-" +
                  std::to_string(r.team2) + ">" +
                  (r.winner < 0 ? std::string("=") : std::to_string(r.winner)) +
                  (m.replay ? " replay" : ""));
  }
  return out;
}

// Scripted matches: team 1 scores 200 all out; `winner` picks who wins (-1 for a tie).
FixturePlayer scripted(const std::function<int(int number, int team1, int team2)>& winner) {
  return [winner](int number, int team1, int team2) {
    FixtureResult r;
    const int w = winner(number, team1, team2);
    const int chase = w == team2 ? 201 : w == team1 ? 150 : 200;
    r.innings = {InningsScore{team1, 200, 10, 290}, InningsScore{team2, chase, 5, 280}};
    r.winner = w;
    return r;
  };
}

int betterSeed(int, int team1, int team2) { return std::min(team1, team2); }

TEST(Knockout, TopSeedsHaveByesInABracketOfFiveOrSix) {
  EXPECT_EQ(seededBracket(5), (std::vector<int>{0, kBye, 3, 4, 1, kBye, 2, kBye}));
  EXPECT_EQ(seededBracket(6), (std::vector<int>{0, kBye, 3, 4, 1, kBye, 2, 5}));

  const TournamentShape five{TournamentFormat::Knockout, 5, 1, 50};
  TournamentOutcome o = playTournament(five, scripted(betterSeed));
  EXPECT_EQ(o.byes, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(matchesText(o), (std::vector<std::string>{"Quarter-final 1:3-4>3", "Semi-final 2:0-3>0",
                                                      "Semi-final 3:1-2>1", "Final 4:0-1>0"}));
  EXPECT_EQ(o.places, (std::vector<int>{1, 2, 3, 3, 5}));
  EXPECT_EQ(o.points, (std::vector<int>{4, 2, 0, 2, 0}));
  EXPECT_EQ(o.winner, 0);

  const TournamentShape six{TournamentFormat::Knockout, 6, 1, 50};
  // The lower seeds win their quarter-finals; the better seed is team 1 in every match.
  o = playTournament(six, scripted([](int number, int team1, int team2) {
                       return number <= 2 ? team2 : std::min(team1, team2);
                     }));
  EXPECT_EQ(o.byes, (std::vector<int>{0, 1}));
  EXPECT_EQ(matchesText(o), (std::vector<std::string>{"Quarter-final 1:3-4>4",
                                                      "Quarter-final 2:2-5>5", "Semi-final 3:0-4>0",
                                                      "Semi-final 4:1-5>1", "Final 5:0-1>0"}));
  EXPECT_EQ(o.places, (std::vector<int>{1, 2, 5, 5, 3, 3}));
}

TEST(Knockout, ATiedMatchIsPlayedAgainUntilItHasAWinner) {
  // A cup of three: the league, then the top two in the final, tied twice.
  const TournamentShape cup{TournamentFormat::Cup, 3, 1, 50};
  TournamentOutcome o = playTournament(cup, scripted([](int number, int team1, int team2) {
                                         if (number == 4 || number == 5) return -1;
                                         return number == 6 ? team2 : std::min(team1, team2);
                                       }));
  EXPECT_EQ(matchesText(o), (std::vector<std::string>{
                                "League 1:1-2>1", "League 2:2-0>0", "League 3:0-1>0",
                                "Final 4:0-1>=", "Final 5:0-1>= replay", "Final 6:0-1>1 replay"}));
  EXPECT_EQ(o.winner, 1);
  EXPECT_EQ(o.places, (std::vector<int>{2, 1, 3}));
  // The final's ties count in no table: the points are the league's.
  EXPECT_EQ(o.points, (std::vector<int>{4, 2, 0}));
}

TEST(Cup, SemiFinalsAreFirstAgainstFourthAndSecondAgainstThird) {
  // Side 3 wins every league match, then side 2, ...: the table is 3, 2, 1, 0 ahead of 4.
  const TournamentShape cup{TournamentFormat::Cup, 5, 1, 50};
  TournamentOutcome o = playTournament(cup, scripted([](int number, int team1, int team2) {
                                         if (number > 10) return std::min(team1, team2);
                                         const int rank[] = {3, 2, 1, 0, 4};
                                         return rank[team1] < rank[team2] ? team1 : team2;
                                       }));
  ASSERT_EQ(o.table.size(), 5u);
  EXPECT_EQ(o.table[0].side, 3);
  std::vector<std::string> finals = matchesText(o);
  finals.erase(finals.begin(), finals.begin() + 10);
  // The better-placed side is team 1; the seed numbers decide the scripted knockout matches.
  EXPECT_EQ(finals, (std::vector<std::string>{"Semi-final 11:3-0>0", "Semi-final 12:2-1>1",
                                              "Final 13:1-0>0"}));
  // Side 3 lost its semi-final from first in the table, side 2 from second.
  EXPECT_EQ(o.places, (std::vector<int>{1, 2, 4, 3, 5}));
  EXPECT_EQ(o.winner, 0);
}

TEST(RoundRobin, EveryPairMeetsOnceARoundWithTeamOneAndTwoByTurns) {
  for (int sides = 2; sides <= 16; ++sides) {
    SCOPED_TRACE(sides);
    const std::vector<Pairing> fixtures = roundRobinFixtures(sides, 2);
    ASSERT_EQ(fixtures.size(), static_cast<std::size_t>(sides * (sides - 1)));
    std::vector<std::vector<int>> meetings(sides, std::vector<int>(sides, 0));
    std::vector<std::string> turns(sides);
    for (const Pairing& p : fixtures) {
      ++meetings[p.team1][p.team2];
      turns[p.team1] += '1';
      turns[p.team2] += '2';
    }
    for (int a = 0; a < sides; ++a) {
      for (int b = 0; b < sides; ++b) EXPECT_EQ(meetings[a][b], a == b ? 0 : 1) << a << " " << b;
      // Never three matches running as team 1, or as team 2.
      EXPECT_EQ(turns[a].find("111"), std::string::npos) << turns[a];
      EXPECT_EQ(turns[a].find("222"), std::string::npos) << turns[a];
    }
  }
  EXPECT_EQ(roundRobinFixtures(4, 1).size(), 6u);
  const std::vector<Pairing> four = roundRobinFixtures(4, 1);
  std::vector<std::string> order;
  for (const Pairing& p : four) order.push_back(std::to_string(p.team1) + std::to_string(p.team2));
  EXPECT_EQ(order, (std::vector<std::string>{"03", "12", "31", "20", "23", "01"}));
}

}  // namespace
}  // namespace longroom
