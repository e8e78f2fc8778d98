#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "store/data_dir.h"
#include "store/sample_teams.h"
#include "support/shell_command.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

// The standard error and exit status of the real program run under a limit on a file's size
// that lets a team file be written but no match's files.
std::string runUnderFileSizeLimit(const std::string& args) {
  const std::string command = "ulimit -f 16; " + std::string(LONGROOM_BINARY) + " " + args +
                              " 2>&1 >/dev/null; echo \"rc=$?\"";
  return testing::shellOutput(command);
}

// Every file in the folder of the given extension.
int filesEndingIn(const std::filesystem::path& folder, const std::string& extension) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == extension) ++count;
  }
  return count;
}

// A write past the limit fails and is said, as a full disk is: the program is not killed, and
// leaves no file cut short.
TEST(FileSizeLimit, AFileThatCannotBeWrittenIsSaidAndLeftOutWhole) {
  ScratchDir data, out;
  installSampleTeamsIfEmpty(DataDir(data.path()));
  const std::string dir = "--dir " + data.path().string();
  const std::string simulated = runUnderFileSizeLimit(
      dir + " simulate BRM DUS --matches 3 --overs 25 --seed 3 --export " + out.path().string());
  EXPECT_EQ(simulated, "longroom: 3 of the 3 matches could not be written to " +
                           out.path().string() + "\nrc=1\n");
  EXPECT_EQ(filesEndingIn(out.path(), ".json"), 0);

  const std::string recorded = runUnderFileSizeLimit(
      dir + " tournament BRM DUS --format league --overs 25 --seed 3 --record limit");
  EXPECT_EQ(recorded.rfind("longroom: the tournament stopped: could not write ", 0), 0u)
      << recorded;
  EXPECT_NE(recorded.find("\nrc=1\n"), std::string::npos) << recorded;
}

}  // namespace
}  // namespace longroom
