/*
 * Checks the closing commentary that is appended to comm.txt after a match. Each case builds a
 * finished match state from a few numbers, runs the summary under many seeds and splits the file
 * into lines. Every line must be one of the wordings allowed at its position, and across the seeds
 * each allowed wording must turn up at least once. The first check catches a wrong sentence, the
 * second a sentence that can no longer be picked.
 */
#include "records/match_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/match_state.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;
using Forms = std::vector<std::string>;

// A lone carriage return does not end a line for linesOf, so it stays inside the expected
// sentence.
const std::string CR = "\r";

// The totals, wickets and balls describe the chase. Each Forms list holds all the wordings
// accepted for its line, not a sequence of sentences.
struct Result {
  const char* what;
  int firstTotal, secondTotal, wickets, ballsUsed;
  Forms opener, main, second;
};

// Chasers batted second against Setters in 50 overs at Lords.
MatchState finishedMatch(const Result& r, bool chasersAreTeam1) {
  MatchState m;
  // Only the team slots swap; the Chasers are the batting team either way. Sentences must
  // therefore name sides by who batted, not by slot number.
  m.team1Name = chasersAreTeam1 ? "Chasers" : "Setters";
  m.team2Name = chasersAreTeam1 ? "Setters" : "Chasers";
  m.battingTeamName = "Chasers";
  m.inningsNumber = 2;
  m.oversPerInnings = 50;
  // Fifty overs of six balls. Balls to spare are counted from this limit, so 278 used leaves 22.
  m.inningsBallLimit = 300;
  m.venue = "Lords";
  m.firstInningsTotal = r.firstTotal;
  m.batsmenRuns = r.secondTotal;
  m.wicketsDown = r.wickets;
  m.inningsBalls = r.ballsUsed;
  return m;
}

// Only CR LF ends a line. Text left after the last one is kept with "<open>" added, so "a\r\nb"
// gives "a" and "b<open>", and a missing line end shows up as a mismatch.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    out.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) out.push_back(text.substr(start) + "<open>");
  return out;
}

const Forms kOpeners = {"Thats the end of the match", "That will be the match"};

TEST(MatchSummary, TheResultPicksItsSentencesInTheRulesOrder) {
  // Rows pair a result with the sentences it must produce, and neighbouring rows show which rule
  // wins. Three wickets down with 300 - 288 = 12 balls left counts as a close match, while two
  // down with 30 left is a comprehensive win. A defended total goes by the margin: 250 - 241 = 9
  // runs is a thriller, 20 is very close.
  const Result results[] = {
      {"tie",
       240,
       240,
       5,
       300,
       {""},
       {"Thats was an exciting one! One of the few ties to have actually taken place",
        "What a match between two evenly balanced sides and a tie is probably the fairest "
        "result"},
       {""}},
      {"chased 300 with 2 down and 30 balls to spare",
       300,
       301,
       2,
       270,
       kOpeners,
       {"So, Chasers comprehensively beat Setters with 8 wickets to spare",
        "A comprehensive victory for Chasers, losing just 2 wickets"},
       {"Chasers played very well chasing such a big total"}},
      {"chased with 1 down",
       250,
       251,
       1,
       200,
       kOpeners,
       {"So, Chasers comprehensively beat Setters with 9 wickets to spare",
        "A comprehensive victory for Chasers, losing just 1 wicket"},
       {""}},
      {"chased 150 without losing a wicket",
       150,
       152,
       0,
       200,
       kOpeners,
       {"Crushing victory for Chasers over Setters",
        "A comprehensive victory for Chasers with all wickets in tact"},
       {"150 was never a large enough total to defend"}},
      {"chased with 5 down", 250, 251, 5, 250, kOpeners, {"Chasers win easily in the end"}, {""}},
      {"chased with 6 down and 22 balls to spare",
       250,
       251,
       6,
       278,
       kOpeners,
       {"Thats was a close one, but in the end the Chasers tail batted quite responsibly"},
       {CR + "They made it with just 22 balls to spare" + CR}},
      {"chased with 3 down and 12 balls to spare",
       300,
       304,
       3,
       288,
       kOpeners,
       {"A very close match indeed but in the end the Chasers batsmen managed to overtake the "
        "total"},
       {"Chasers played very well chasing such a big total" + CR +
        "They made it with just 12 balls to spare" + CR}},
      {"chased with 7 down and 5 balls to spare",
       250,
       251,
       7,
       295,
       kOpeners,
       {"One of the most thrilling games ever. The Chasers batsmen just managing to overtake "
        "the total"},
       {CR + "They made it with just 5 balls to spare" + CR}},
      {"defended by 9",
       250,
       241,
       10,
       300,
       kOpeners,
       {"What a thriller between two evenly balanced teams!" + CR +
        "But, in the end Setters's bowling led them to victory"},
       {""}},
      {"defended by 20",
       250,
       230,
       10,
       280,
       kOpeners,
       {"A very close match indeed, but in the end the Setters bowlers contained the Chasers "
        "batsman, to grasp victory"},
       {""}},
      {"defended 320 by 40",
       320,
       280,
       8,
       300,
       kOpeners,
       {"Setters were in control most of the time and deserved this victory"},
       {"Chasers didnt have a chance chasing this total"}},
      {"defended 180 by 100",
       180,
       80,
       10,
       200,
       kOpeners,
       {"Setters dominated throughout the match and deserved this memorable victory"},
       {"The Setters bowlers were outstanding in defending a total of just 180"}},
  };
  const Forms farewells = {
      "Thank you every one for being with us thoughout this one, good bye  from Lords",
      "We hope you will be joining us in the coming matches",
      "Thats all the cricket from Lords for now"};
  for (const Result& r : results) {
    // Collected over all seeds of one result, so it starts afresh for each row.
    std::set<std::string> seen;
    // Fixed seeds make the run repeatable. There must be enough of them for every wording to
    // appear, so lowering the count can break the last check of this test.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      VirtualSession v(seed);
      // An existing line shows that the summary is added after the old text and does not replace
      // it.
      v.scratch.write("comm.txt", "Date: 06-15-2026\r\n");
      // Even seeds put the Chasers in the team 1 slot, odd seeds in team 2, and both must yield
      // the same sentences.
      writeEndOfMatchSummary(v.dir, finishedMatch(r, seed % 2 == 0), v.words);
      const auto lines = linesOf(v.scratch.read("comm.txt"));
      // The old date line, a blank, four lines of text and a closing blank. The count is asserted
      // because the lines are indexed below.
      ASSERT_EQ(lines.size(), 7u) << r.what;
      EXPECT_EQ(lines[0], "Date: 06-15-2026") << "appended to the file";
      EXPECT_EQ(lines[1], "");
      const std::pair<const Forms*, std::string> texts[] = {{&r.opener, lines[2]},
                                                            {&r.main, lines[3]},
                                                            {&r.second, lines[4]},
                                                            {&farewells, lines[5]}};
      for (const auto& [forms, line] : texts) {
        EXPECT_NE(std::find(forms->begin(), forms->end(), line), forms->end())
            << r.what << ": [" << line << "]";
        seen.insert(line);
      }
      EXPECT_EQ(lines[6], "");
    }
    // The reverse check: a wording that no seed produced fails here, even if every line written
    // was allowed.
    for (const Forms* forms : {&r.opener, &r.main, &r.second, &farewells}) {
      for (const auto& form : *forms) EXPECT_TRUE(seen.count(form)) << r.what << ": " << form;
    }
  }
}

TEST(MatchSummary, AMatchWithoutAVenueSaysNoPlace) {
  std::set<std::string> farewells;
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    VirtualSession v(seed);
    // The Setters win by 10 runs. The sentence lists stay empty because this test looks only at
    // the farewell.
    Result r{"", 200, 190, 10, 300, {}, {}, {}};
    MatchState m = finishedMatch(r, false);
    m.venue = "";
    writeEndOfMatchSummary(v.dir, m, v.words);
    // No date line was written beforehand, so the farewell is at index 4 here and not at 5 as in
    // the test above.
    farewells.insert(linesOf(v.scratch.read("comm.txt")).at(4));
  }
  // Comparing whole sets demands all three farewells and no others. The first keeps the blank
  // after "good bye", which is why the form with a venue has two blanks before "from".
  EXPECT_EQ(farewells, (std::set<std::string>{
                           "Thank you every one for being with us thoughout this one, good bye ",
                           "We hope you will be joining us in the coming matches",
                           "Thats all the cricket for now"}));
}

}  // namespace
}  // namespace longroom
