#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "store/data_dir.h"
#include "store/sample_teams.h"
#include "support/another_user.h"
#include "support/shell_command.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

std::string run(const std::string& args) {
  return testing::shellOutput(std::string(LONGROOM_BINARY) + " " + args + " 2>&1; echo rc=$?");
}

// The real program run as a user who may have at most `processes` processes and threads at once.
std::string runUnderThreadLimit(int processes, const std::string& args) {
  return testing::shellOutput(testing::asAnotherUser("ulimit -u " + std::to_string(processes) +
                                                     "; exec " + LONGROOM_BINARY + " " + args) +
                              " 2>&1; echo rc=$?");
}

// Where the system gives fewer threads than --threads asks for, simulate and tournament play on
// the threads they have and report what one thread reports.
TEST(ThreadLimit, FewerThreadsThanAskedForGiveTheSameReport) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may run the program as another user";
  ScratchDir data;
  installSampleTeamsIfEmpty(DataDir(data.path()));
  ASSERT_EQ(::chmod(data.path().c_str(), 0755), 0);
  const std::string dir = "--dir " + data.path().string();
  const std::string simulate = dir + " simulate BRM DUS --matches 6 --overs 25 --seed 4";
  const std::string tournament =
      dir + " tournament BRM DUS KES THR --format league --overs 25 --runs 6 --seed 4";
  const std::string simulated = run(simulate + " --threads 1");
  const std::string played = run(tournament + " --threads 1");
  ASSERT_NE(simulated.find("\nrc=0\n"), std::string::npos) << simulated;
  ASSERT_NE(played.find("\nrc=0\n"), std::string::npos) << played;
  for (const int processes : {2, 3, 5}) {
    SCOPED_TRACE(std::to_string(processes) + " processes");
    EXPECT_EQ(runUnderThreadLimit(processes, simulate + " --threads 8"), simulated);
    EXPECT_EQ(runUnderThreadLimit(processes, tournament + " --threads 8"), played);
  }
}

}  // namespace
}  // namespace longroom
