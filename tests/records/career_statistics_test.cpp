#include "records/career_statistics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/match_state.h"
#include "store/team_fixture.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

// Little-endian fields read straight from a team file's bytes.
int at16(const std::string& bytes, int record, int offset) {
  std::int16_t v;
  std::memcpy(&v, bytes.data() + (record - 1) * kRecordSize + offset, 2);
  return v;
}
int at32(const std::string& bytes, int record, int offset) {
  std::int32_t v;
  std::memcpy(&v, bytes.data() + (record - 1) * kRecordSize + offset, 4);
  return v;
}
std::string recordBytes(const std::string& bytes, int record) {
  return bytes.substr((record - 1) * kRecordSize, kRecordSize);
}

struct CareerUpdate : ::testing::Test {
  CareerUpdate() : dir(scratch.path()) {
    TeamFile north = testing::fixtureTeam("Northshire", "NOR");
    TeamRecord p1 = north.record(1);
    p1.highestScore = 80;
    north.setRecord(1, p1);
    TeamRecord p2 = north.record(2);
    p2.highestScore = 57;
    p2.highestNotOut = 1;
    north.setRecord(2, p2);
    north.save(dir, "NOR.src");
    TeamFile south = testing::fixtureTeam("Southamptons", "SOU");
    TeamRecord p3 = south.record(3);
    p3.bestWickets = 0;
    p3.bestRuns = 25;
    south.setRecord(3, p3);
    south.save(dir, "sou.SRC");
    m.team1Name = "Northshire";
    m.team2Name = "Southamptons";
    m.team1File = "NOR.src";
    m.team2File = "sou.SRC";
    m.battingFirst = 1;
    m.battingTeamName = "Northshire";
    m.fieldingTeamName = "Southamptons";
    before1 = scratch.read("NOR.src");
    before2 = scratch.read("sou.SRC");
  }
  void bat(int slot, const std::string& how, int runs, int balls) {
    m.batting[slot].howOut = how;
    m.batting[slot].runs = runs;
    m.batting[slot].ballsFaced = balls;
  }
  void bowl(int slot, int balls, int maidens, int wickets, int runs) {
    m.fielding[slot].ballsBowled = balls;
    m.fielding[slot].maidens = maidens;
    m.fielding[slot].wickets = wickets;
    m.fielding[slot].runsConceded = runs;
  }
  ScratchDir scratch;
  DataDir dir;
  MatchState m;
  std::string before1, before2;
};

TEST_F(CareerUpdate, CreditsTheInningsBattedToOneSideAndTheFieldingToTheOther) {
  bat(1, "not out", 100, 90);
  bat(2, "b Jones", 57, 70);
  bat(3, "run out (Smith)", 0, 0);
  bat(4, "", 0, 0);
  bat(5, std::string(1, '\0'), 0, 0);
  bowl(1, 60, 2, 4, 31);
  bowl(2, 54, 0, 6, 40);
  m.fielding[4].catches = 2;
  m.fielding[4].stumpings = 1;
  updateCareerStatistics(dir, m);
  std::string n = scratch.read("NOR.src"), s = scratch.read("sou.SRC");

  struct Batting {
    int slot, innings, notOuts, runs, balls, highest, flag, hundreds, fifties;
  };
  const Batting rows[] = {
      {1, 1, 1, 1000 + 1 + 100, 90, 100, 1, 1, 0},  // 100 not out beats 80
      {2, 1, 0, 1002 + 57, 70, 57, 1, 0, 1},        // out for 57 leaves 57* as the best
      {3, 1, 0, 1003, 0, 0, 0, 0, 0},               // run out without facing
      {4, 0, 0, 1004, 0, 0, 0, 0, 0},               // did not bat
      {5, 0, 0, 1005, 0, 0, 0, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.slot);
    EXPECT_EQ(at16(n, r.slot, 72), r.innings);
    EXPECT_EQ(at16(n, r.slot, 74), r.notOuts);
    EXPECT_EQ(at32(n, r.slot, 76), r.runs);
    EXPECT_EQ(at32(n, r.slot, 80), r.balls);
    EXPECT_EQ(at16(n, r.slot, 84), r.highest);
    EXPECT_EQ(at16(n, r.slot, 86), r.flag);
    EXPECT_EQ(at16(n, r.slot, 88), r.hundreds);
    EXPECT_EQ(at16(n, r.slot, 92), r.fifties);
    EXPECT_EQ(at32(n, r.slot, 98), 0) << "the batting side's bowling is untouched";
  }

  struct Bowling {
    int slot, balls, runs, wickets, maidens, fives, fours, bestW, bestR;
  };
  const Bowling bowlers[] = {
      {1, 60, 31, 4, 2, 0, 1, 4, 31},  // stored best 1 wicket
      {2, 54, 40, 6, 0, 1, 0, 6, 40},  // five or more: only the five-wicket count
      {3, 0, 0, 0, 0, 0, 0, 0, 0},     // 0 for 0 replaces a stored 0 for 25
      {4, 0, 0, 0, 0, 0, 0, 4, 0},     // stored 4 for 0 stays
  };
  for (const auto& b : bowlers) {
    SCOPED_TRACE(b.slot);
    EXPECT_EQ(at32(s, b.slot, 98), b.balls);
    EXPECT_EQ(at32(s, b.slot, 102), b.runs);
    EXPECT_EQ(at16(s, b.slot, 106), b.wickets);
    EXPECT_EQ(at16(s, b.slot, 90), b.maidens);
    EXPECT_EQ(at16(s, b.slot, 108), b.fives);
    EXPECT_EQ(at16(s, b.slot, 110), b.fours);
    EXPECT_EQ(at16(s, b.slot, 112), b.bestW);
    EXPECT_EQ(at16(s, b.slot, 114), b.bestR);
    EXPECT_EQ(at16(s, b.slot, 72), 0) << "the fielding side's batting is untouched";
  }
  EXPECT_EQ(at16(s, 4, 94), 2);
  EXPECT_EQ(at16(s, 4, 96), 1);
  // The first innings brings no result; players 12 to 18 and the signature are untouched.
  for (int rec = 12; rec <= 20; ++rec) {
    EXPECT_EQ(recordBytes(n, rec), recordBytes(before1, rec)) << rec;
    EXPECT_EQ(recordBytes(s, rec), recordBytes(before2, rec)) << rec;
  }
  EXPECT_EQ(n.size(), before1.size());
}

TEST_F(CareerUpdate, CountsTheResultInBothHeaders) {
  struct Case {
    const char* what;
    int innings, abandoned, first, second;
    int won1, lost1, won2, lost2, tied, abandonedCount;
  };
  // Team 1 bats first, so team 2 chases in the second innings.
  const Case cases[] = {
      {"chase won", 2, -1, 200, 201, 0, 1, 1, 0, 0, 0},
      {"total defended", 2, -1, 200, 150, 1, 0, 0, 1, 0, 0},
      {"tie", 2, -1, 200, 200, 0, 0, 0, 0, 1, 0},
      {"abandoned in the first innings", 1, 1, -1000, 80, 0, 0, 0, 0, 0, 1},
      {"abandoned in the second innings", 2, 1, 200, 250, 0, 0, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    scratch.write("NOR.src", before1);
    scratch.write("sou.SRC", before2);
    m.inningsNumber = c.innings;
    m.abandoned = c.abandoned;
    m.firstInningsTotal = c.first;
    m.batsmenRuns = c.second;
    updateCareerStatistics(dir, m);
    std::string n = scratch.read("NOR.src"), s = scratch.read("sou.SRC");
    EXPECT_EQ(at16(n, 20, 72), c.won1);
    EXPECT_EQ(at16(n, 20, 74), c.lost1);
    EXPECT_EQ(at16(s, 20, 72), c.won2);
    EXPECT_EQ(at16(s, 20, 74), c.lost2);
    EXPECT_EQ(at32(n, 20, 76), c.tied);
    EXPECT_EQ(at32(s, 20, 76), c.tied);
    EXPECT_EQ(at32(n, 20, 80), c.abandonedCount);
    EXPECT_EQ(at32(s, 20, 80), c.abandonedCount);
    EXPECT_EQ(at16(n, 20, 70), at16(before1, 20, 70)) << "matches played are counted at setup";
  }
}

TEST_F(CareerUpdate, NeverCreatesOrSpoilsAFileThatIsNoLongerATeam) {
  bat(1, "not out", 30, 20);
  bowl(1, 12, 0, 1, 10);
  std::filesystem::remove(scratch.path() / "sou.SRC");
  scratch.write("NOR.src", std::string(300, 'x'));
  updateCareerStatistics(dir, m);
  EXPECT_FALSE(scratch.has("sou.SRC"));
  EXPECT_FALSE(scratch.has("SOU.src"));
  EXPECT_EQ(scratch.read("NOR.src"), std::string(300, 'x'));

  // With team 1's file gone, team 2's is still updated.
  scratch.write("sou.SRC", before2);
  std::filesystem::remove(scratch.path() / "NOR.src");
  updateCareerStatistics(dir, m);
  EXPECT_FALSE(scratch.has("NOR.src"));
  EXPECT_EQ(at32(scratch.read("sou.SRC"), 1, 98), 12);
}

}  // namespace
}  // namespace longroom
