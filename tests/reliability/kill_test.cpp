#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "store/data_dir.h"
#include "store/sample_teams.h"
#include "store/team_record.h"
#include "support/pty_program.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

namespace fs = std::filesystem;
using testing::PtyProgram;
using testing::ScratchDir;
using Clock = std::chrono::steady_clock;

// The team files of a folder by name, and the temporary files of atomic writes in it.
std::map<std::string, std::string> teamFiles(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().extension() != ".src") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    files[e.path().filename().string()] = out.str();
  }
  return files;
}

int temporaryFiles(const fs::path& dir, std::set<std::string>* names = nullptr) {
  int count = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().extension() == ".tmp") {
      ++count;
      if (names) names->insert(e.path().filename().string());
    }
  }
  return count;
}

// A seeded fast-mode match between two sample teams, typed ahead; "n" ends every pause and declines
// the copy of the score.
class Match {
 public:
  Match(const fs::path& dir, int seed)
      : program({LONGROOM_BINARY, "--dir", dir.string(), "--seed", std::to_string(seed)}) {
    program.send("1\r25\rnbrm\rdus\ryHeadingley\r2");
  }
  // One step of the match: reads the screen output and keeps the pauses short.
  void step() {
    program.drain(0.0005);
    auto now = Clock::now();
    if (now - lastKey_ > std::chrono::milliseconds(10)) {
      program.send("n");
      lastKey_ = now;
    }
  }
  PtyProgram program;

 private:
  Clock::time_point lastKey_ = Clock::now();
};

// The real program is killed with SIGKILL at random moments of seeded matches, often while it
// replaces a team file (match count at the start, career statistics after each innings): every
// team file is then one of the states it passes through in an uninterrupted run.
TEST(Kills, EveryTeamFileIsWholeAfterAKillAtAnyMoment) {
  const int runs = std::getenv("LONGROOM_SOAK") ? 400 : 36;
  const int seeds = 3;
  std::map<int, std::map<std::string, std::set<std::string>>> states;
  std::map<int, double> lengths;
  std::map<int, int> writes;
  std::map<int, int> changes;

  for (int seed = 1; seed <= seeds; ++seed) {
    ScratchDir data;
    installSampleTeamsIfEmpty(DataDir(data.path()));
    auto& known = states[seed];
    for (const auto& [name, bytes] : teamFiles(data.path())) known[name].insert(bytes);
    std::set<std::string> temps;
    auto start = Clock::now();
    Match match(data.path(), seed);
    while (match.program.running() && Clock::now() - start < std::chrono::seconds(60)) {
      match.step();
      temporaryFiles(data.path(), &temps);
      for (const auto& [name, bytes] : teamFiles(data.path())) {
        EXPECT_EQ(bytes.size(), 20u * kRecordSize) << name << " was seen torn";
        known[name].insert(bytes);
      }
    }
    ASSERT_FALSE(match.program.running()) << "seed " << seed << ": the match did not end";
    ASSERT_TRUE(WIFEXITED(match.program.exitStatus()));
    lengths[seed] = std::chrono::duration<double>(Clock::now() - start).count();
    writes[seed] = static_cast<int>(temps.size());
    changes[seed] = static_cast<int>(known["BRM.src"].size() + known["DUS.src"].size()) - 2;
    EXPECT_GE(known["BRM.src"].size(), 4u) << "the match wrote the team file too seldom";
    EXPECT_GE(known["DUS.src"].size(), 4u);
  }

  std::mt19937 gen(7);
  int killedMidWrite = 0;
  for (int run = 0; run < runs; ++run) {
    int seed = run % seeds + 1;
    ScratchDir data;
    installSampleTeamsIfEmpty(DataDir(data.path()));
    auto before = teamFiles(data.path());
    // A third of the runs are killed at a random moment, a third as the n-th write of a file
    // begins, a third as the n-th change of a team file's content is seen.
    int mode = run % 3;
    double killAt = std::uniform_real_distribution<double>(0, lengths[seed])(gen);
    int killAtWrite = std::uniform_int_distribution<int>(1, std::max(1, writes[seed]))(gen);
    int killAtChange = std::uniform_int_distribution<int>(1, std::max(1, changes[seed]))(gen);
    std::set<std::string> temps;
    int changesSeen = 0;
    auto last = before;
    auto start = Clock::now();
    Match match(data.path(), seed);
    while (match.program.running()) {
      double t = std::chrono::duration<double>(Clock::now() - start).count();
      bool kill = false;
      if (mode == 0) {
        kill = t >= killAt;
      } else if (mode == 1) {
        temporaryFiles(data.path(), &temps);
        kill = static_cast<int>(temps.size()) >= killAtWrite;
      } else {
        auto now = teamFiles(data.path());
        for (const auto& [name, bytes] : now)
          if (last[name] != bytes) ++changesSeen;
        last = now;
        kill = changesSeen >= killAtChange;
      }
      if (kill) {
        match.program.kill();
        break;
      }
      if (t > 60) break;
      match.step();
    }
    if (temporaryFiles(data.path()) > 0) ++killedMidWrite;
    auto after = teamFiles(data.path());
    SCOPED_TRACE("run " + std::to_string(run) + ", seed " + std::to_string(seed));
    for (const auto& [name, bytes] : before) {
      ASSERT_TRUE(after.count(name)) << name << " is missing";
      EXPECT_TRUE(states[seed][name].count(after[name]))
          << name << " (" << after[name].size() << " bytes) is no state of an uninterrupted run";
    }
    if (HasFailure()) break;
  }
  // Where writes last long enough to be seen (not on a memory file system), some kill lands
  // inside one.
  int writesSeen = 0;
  for (const auto& [seed, count] : writes) writesSeen += count;
  if (writesSeen >= 3 * seeds) {
    EXPECT_GT(killedMidWrite, 0) << "no kill landed while a file was being replaced";
  }
}

}  // namespace
}  // namespace longroom
