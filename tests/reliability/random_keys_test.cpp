#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "shell/program.h"
#include "support/virtual_session.h"
#include "teams/sample_teams.h"
#include "teams/team_file.h"

namespace longroom {
namespace {

using testing::VirtualSession;

// Seeded random typing through the whole program: whatever is typed, the program neither
// crashes nor hangs, and every team file left behind is whole and consistent.
class RandomKeys : public ::testing::Test {
 protected:
  static int runs() {
    const char* soak = std::getenv("LONGROOM_SOAK");
    return soak ? 3000 : 120;
  }

  // Keys and short phrases a user types; the phrases let the walk get past the prompts.
  static std::vector<std::string> alphabet(const std::vector<std::string>& codes) {
    std::vector<std::string> a = {"1",    "2",    "3",    "4",    "5",    "6",   "7",    "9",
                                  "0",    "\r",   "\r",   "\r",   "\x1b", "\t",  "\b",   "y",
                                  "n",    "Y",    "N",    "s",    "S",    "q",   "t",    "l",
                                  "h",    "c",    "d",    "f",    "g",    "p",   " ",    "x",
                                  "\x17", "25\r", "50\r", "30\r", "r\r",  "k\r", "os\r", "40\r"};
    for (const auto& c : codes) a.push_back(c + "\r");
    return a;
  }

  static void checkTeamFiles(VirtualSession& v, int run) {
    for (const auto& name : v.dir.list(".src")) {
      SCOPED_TRACE("run " + std::to_string(run) + ", " + name);
      ASSERT_TRUE(isTeamFile(v.dir, name));
      TeamFile file = TeamFile::read(v.dir, name);
      EXPECT_GE(file.bytes().size(), 20u * kRecordSize);
      for (int n = 1; n <= 18; ++n) {
        TeamRecord r = file.record(n);
        EXPECT_GE(r.innings, r.notOuts);
        EXPECT_LE(r.hundreds + r.fifties, r.innings);
        EXPECT_LE(r.innings, r.matches);
        EXPECT_LE(r.highestScore, r.runs);
        EXPECT_LE(r.fiveWickets + r.fourWickets, r.matches);
        EXPECT_LE(r.bestWickets, r.wickets);
        EXPECT_GE(r.runs, 0);
        EXPECT_GE(r.ballsBowled, 0);
      }
      TeamRecord header = file.record(kHeaderRecord);
      EXPECT_LE(header.won() + header.lost() + header.tied() + header.abandonedMatches(),
                header.played());
    }
  }
};

TEST_F(RandomKeys, NoCrashNoHangAndTeamFilesStayWhole) {
  for (int run = 0; run < runs(); ++run) {
    VirtualSession v(static_cast<std::uint64_t>(run));
    installSampleTeamsIfEmpty(v.dir);
    std::vector<std::string> codes;
    for (const auto& name : v.dir.list(".src")) codes.push_back(name.substr(0, name.size() - 4));
    auto keys = alphabet(codes);
    std::mt19937 gen(static_cast<unsigned>(run));
    std::uniform_int_distribution<std::size_t> choose(0, keys.size() - 1);
    for (int i = 0; i < 300; ++i) v.type(keys[choose(gen)]);
    v.terminal.setWaitLimit(20000);
    try {
      runProgram(v.con, v.clock, v.dir, static_cast<std::uint64_t>(run));
    } catch (const ScriptExhausted&) {
      // The script ran out or the step bound was reached: the program was still answering.
    }
    checkTeamFiles(v, run);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace longroom
