#include "game/stats/best_performances.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/stats/team_fixture.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::freshPlayer;
using testing::VirtualSession;

struct Offered {
  const char* name;
  const char* team;
  std::function<void(TeamRecord&)> career;
};

TeamRecord career(const Offered& o) {
  TeamRecord p = freshPlayer(1, o.name);
  p.matches = 1;
  o.career(p);
  return p;
}

std::function<void(TeamRecord&)> highScore(int score, bool notOut) {
  return [=](TeamRecord& p) {
    p.highestScore = static_cast<std::int16_t>(score);
    p.highestNotOut = notOut ? 1 : 0;
  };
}

std::function<void(TeamRecord&)> bestBowling(int wickets, int runs) {
  return [=](TeamRecord& p) {
    p.wickets = static_cast<std::int16_t>(runs);  // career figures that tie no long list
    p.runsConceded = runs * runs;
    p.bestWickets = static_cast<std::int16_t>(wickets);
    p.bestRuns = static_cast<std::int16_t>(runs);
  };
}

TEST(BestPerformances, BetterAndTieRules) {
  struct Case {
    const char* what;
    std::vector<Offered> players;
    int row;
    std::string value;  // from column 29 to 39
    std::string holders;
  } cases[] = {
      {"equal best scores, both out, share the record",
       {{"Ann Lee", "AAA", highScore(120, false)}, {"Bob Ray", "BBB", highScore(120, false)}},
       7,
       " 120       ",
       "Ann Lee AAA, Bob Ray BBB"},
      {"a not-out 120 beats an out 120",
       {{"Ann Lee", "AAA", highScore(120, false)}, {"Bob Ray", "BBB", highScore(120, true)}},
       7,
       " 120*      ",
       "Bob Ray BBB"},
      {"an out 120 does not join a not-out one",
       {{"Ann Lee", "AAA", highScore(120, true)}, {"Bob Ray", "BBB", highScore(120, false)}},
       7,
       " 120*      ",
       "Ann Lee AAA"},
      {"a greater score out beats a not-out one",
       {{"Ann Lee", "AAA", highScore(120, true)}, {"Bob Ray", "BBB", highScore(121, false)}},
       7,
       " 121       ",
       "Bob Ray BBB"},
      {"five wickets beat four for fewer",
       {{"Cy Dorn", "AAA", bestBowling(4, 10)}, {"Di Eves", "BBB", bestBowling(5, 20)}},
       13,
       "   5/20    ",
       "Di Eves BBB"},
      {"as many wickets for fewer runs win, the same figures are shared",
       {{"Cy Dorn", "AAA", bestBowling(5, 20)},
        {"Di Eves", "BBB", bestBowling(5, 18)},
        {"Ed Fox", "BBB", bestBowling(5, 18)},
        {"Fay Gill", "AAA", bestBowling(5, 19)}},
       13,
       "   5/18    ",
       "Di Eves BBB, Ed Fox BBB"},
      {"the batting average counts only players who were out",
       {{"Gus Hay", "AAA",
         [](TeamRecord& p) {
           p.innings = 3;
           p.notOuts = 3;
           p.runs = 300;
         }},
        {"Ivy Jax", "BBB",
         [](TeamRecord& p) {
           p.innings = 4;
           p.notOuts = 1;
           p.runs = 100;
         }}},
       5,
       "  33.33    ",
       "Ivy Jax BBB"},
      {"a batting average of 0 is held without a leading comma",
       {{"Gus Hay", "AAA", [](TeamRecord& p) { p.innings = 2; }}},
       5,
       "   0.00    ",
       "Gus Hay AAA"},
      {"the lowest economy is shared and shown per over",
       {{"Kit Low", "AAA",
         [](TeamRecord& p) {
           p.ballsBowled = 60;
           p.runsConceded = 45;
         }},
        {"Lu Mar", "BBB",
         [](TeamRecord& p) {
           p.ballsBowled = 40;
           p.runsConceded = 30;
         }},
        {"Mo Nye", "BBB",
         [](TeamRecord& p) {
           p.ballsBowled = 40;
           p.runsConceded = 31;
         }}},
       11,
       "   4.50    ",
       "Kit Low AAA, Lu Mar BBB"},
      {"no runs tie at the start value",
       {{"Gus Hay", "AAA", [](TeamRecord&) {}}, {"Ivy Jax", "BBB", [](TeamRecord&) {}}},
       4,
       "   0       ",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VirtualSession v;
    BestPerformances records;
    for (const Offered& o : c.players) records.offer(career(o), o.team);
    EXPECT_THROW(records.show(v.con), ScriptExhausted);
    EXPECT_EQ(v.text(c.row, 29, 11), c.value) << v.dump();
    EXPECT_EQ(v.text(c.row, 40, 41), c.holders + std::string(41 - c.holders.size(), ' '));
  }
}

TEST(BestPerformances, LabelsRowsAndTheEmptyRowAfterCenturies) {
  VirtualSession v;
  BestPerformances records;
  TeamRecord p = freshPlayer(1, "Ann Lee   ");
  p.matches = 9;
  p.hundreds = 2;
  p.fiveWickets = 1;
  p.wickets = 14;
  records.offer(p, " AAA ");
  EXPECT_THROW(records.show(v.con), ScriptExhausted);
  EXPECT_EQ(v.row(2), "BEST INDIVIDUAL PERFORMANCES" + std::string(52, ' '));
  EXPECT_EQ(v.text(8, 1, 51), "Most centuries scored          2       Ann Lee AAA ");
  EXPECT_EQ(v.row(9), std::string(80, ' '));
  EXPECT_EQ(v.text(10, 1, 51), "Highest number of wickets     14       Ann Lee AAA ");
  EXPECT_EQ(v.text(14, 1, 51), "Most five wicket hauls         1       Ann Lee AAA ");
}

TEST(BestPerformances, ALongListOfCenturionsContinuesAtColumnForty) {
  VirtualSession v;
  BestPerformances records;
  const char* names[] = {"Annabel Leeson", "Bob Rayburn", "Cyrus Dornan", "Diana Evesham"};
  const char* teams[] = {"AAA", "BBB", "CCC", "DDD"};
  for (int i = 0; i < 4; ++i) {
    TeamRecord p = freshPlayer(1, names[i]);
    p.matches = 5;
    p.hundreds = 2;
    records.offer(p, teams[i]);
  }
  EXPECT_THROW(records.show(v.con), ScriptExhausted);
  EXPECT_EQ(v.text(8, 29, 15), "   2       Anna");
  EXPECT_EQ(v.text(8, 40, 41), "Annabel Leeson AAA, Bob Rayburn BBB,     ");
  EXPECT_EQ(v.row(9), std::string(39, ' ') + "Cyrus Dornan CCC, Diana Evesham DDD      ");
  EXPECT_EQ(v.row(10), std::string(80, ' '));
  EXPECT_EQ(v.text(11, 1, 25), "Highest number of wickets");
}

}  // namespace
}  // namespace longroom
