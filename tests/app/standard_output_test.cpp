#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/shell_command.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

// The standard error and the exit status of the real program run with its standard output on a
// full disk.
std::string runOnFullDisk(const std::string& args) {
  const std::string command =
      std::string(LONGROOM_BINARY) + " " + args + " 2>&1 >/dev/full; echo \"rc=$?\"";
  return testing::shellOutput(command);
}

TEST(StandardOutput, AnAnswerThatCannotBeWrittenIsSaidAndEndsWithStatusOne) {
  ScratchDir data;
  const std::string dir = "--dir " + data.path().string();
  const std::string forms[] = {
      "--help",
      "--version",
      dir + " simulate BRM DUS --matches 2 --overs 25 --seed 3",
      dir + " simulate BRM DUS --matches 2 --overs 25 --seed 3 --json",
      dir + " tournament BRM DUS KES --overs 25 --seed 3",
      dir + " tournament BRM DUS --runs 3 --overs 25 --seed 3 --threads 2",
  };
  for (const std::string& args : forms) {
    SCOPED_TRACE(args);
    const std::string out = runOnFullDisk(args);
    EXPECT_NE(out.find("longroom: the standard output could not be written (No space left on "
                       "device)\nrc=1\n"),
              std::string::npos)
        << out;
  }
}

// --help gives the usage of the game, simulate and tournament, and each takes the data folder.
TEST(StandardOutput, HelpGivesEveryFormWithItsDataFolder) {
  int status = -1;
  const std::string out = testing::shellOutput(std::string(LONGROOM_BINARY) + " --help", &status);
  EXPECT_EQ(status, 0);
  const std::string forms[] = {"usage: longroom [--dir DIR] [--seed N] ",
                               "\nusage: longroom [--dir DIR] simulate CODE1 CODE2 ",
                               "\nusage: longroom [--dir DIR] tournament CODE1 CODE2 ... "};
  for (const std::string& form : forms) EXPECT_NE(out.find(form), std::string::npos) << out;
}

}  // namespace
}  // namespace longroom
