#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "base/unwind.h"
#include "engine/match_fixture.h"
#include "game/menu/program.h"
#include "store/team_file.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::VirtualSession;
using testing::writeSquadFile;

constexpr std::int16_t kMax16 = std::numeric_limits<std::int16_t>::max();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// Every figure of the playing eleven and of the header at the largest value its field holds.
void raiseEveryFigure(const DataDir& dir, const std::string& name) {
  updateTeamFile(dir, name, [](TeamFile& file) {
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, kHeaderRecord}) {
      TeamRecord r = file.record(n);
      for (std::int16_t* f : {&r.matches, &r.innings, &r.notOuts, &r.highestScore, &r.hundreds,
                              &r.maidens, &r.fifties, &r.catches, &r.stumpings, &r.wickets,
                              &r.fiveWickets, &r.fourWickets, &r.bestWickets}) {
        *f = kMax16;
      }
      r.bestRuns = 0;
      for (std::int32_t* f : {&r.runs, &r.ballsFaced, &r.ballsBowled, &r.runsConceded}) *f = kMax32;
      file.setRecord(n, r);
    }
  });
}

// Runs the program with these keys until they run out.
void runKeys(VirtualSession& v, const std::string& keys) {
  v.type(keys);
  v.terminal.setWaitLimit(100000);
  try {
    runProgram(v.con, v.clock, v.dir, 5);
  } catch (const ScriptExhausted&) {
  }
  while (v.terminal.keysLeft() > 0) v.terminal.readKey(std::nullopt);
}

// Team files whose figures stand at their largest: a whole match and every statistics screen
// run without undefined behaviour (the sanitizer build stops on it), and each figure the match
// adds to stays at its largest instead of turning negative.
TEST(ExtremeFigures, AMatchAndTheStatisticsScreensKeepEveryFigureWithinItsField) {
  VirtualSession v;
  writeSquadFile(v.dir, "ENG.src", "England", "ENG", 1);
  writeSquadFile(v.dir, "WIN.src", "West Indies", "WIN", 2);
  for (const char* name : {"ENG.src", "WIN.src"}) raiseEveryFigure(v.dir, name);

  runKeys(v, "1\r25\rneng\rwin\ryLord's\r2" + std::string(400, 'n'));
  for (const char* name : {"ENG.src", "WIN.src"}) {
    SCOPED_TRACE(name);
    TeamFile file = TeamFile::read(v.dir, name);
    TeamRecord header = file.record(kHeaderRecord);
    EXPECT_EQ(header.played(), kMax16);
    EXPECT_GE(header.won(), 0);
    EXPECT_GE(header.lost(), 0);
    EXPECT_GE(header.tied(), 0);
    for (int n = 1; n <= 11; ++n) {
      SCOPED_TRACE(n);
      TeamRecord r = file.record(n);
      EXPECT_EQ(r.matches, kMax16);
      EXPECT_EQ(r.innings, kMax16);
      EXPECT_EQ(r.runs, kMax32);
      EXPECT_EQ(r.ballsFaced, kMax32);
      EXPECT_EQ(r.ballsBowled, kMax32);
      EXPECT_EQ(r.runsConceded, kMax32);
      EXPECT_EQ(r.wickets, kMax16);
      EXPECT_EQ(r.catches, kMax16);
    }
  }

  // The team table of the match setup, the all-teams walk to its records, and one team's page
  // with a player's profile: each screen is reached and drawn.
  runKeys(v, "1\r25\rn");
  EXPECT_NE(v.dump().find("England"), std::string::npos) << v.dump();
  runKeys(v, "2\r12    ");
  EXPECT_NE(v.dump().find("Most five wicket hauls      %32767"), std::string::npos) << v.dump();
  runKeys(v, "2\r11eng\rp  ");
  EXPECT_NE(v.dump().find("Player Profile"), std::string::npos) << v.dump();
}

}  // namespace
}  // namespace longroom
