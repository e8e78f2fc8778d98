#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "engine/match_fixture.h"
#include "store/data_dir.h"
#include "support/another_user.h"
#include "support/shell_command.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

// A data folder whose files may be opened by name but whose names cannot be listed: the game,
// simulate and tournament refuse it, where they saw no team in it and played the sample teams
// in place of the folder's own.
TEST(UnreadableFolder, IsRefusedAsADataFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may run the program as another user";
  ScratchDir data;
  const DataDir dir(data.path());
  testing::writeSquadFile(dir, "ENG.src", "England", "ENG", 1);
  testing::writeSquadFile(dir, "WIN.src", "West Indies", "WIN", 2);
  ASSERT_EQ(::chown(data.path().c_str(), testing::kAnotherUser, testing::kAnotherUser), 0);
  ASSERT_EQ(::chmod(data.path().c_str(), 0311), 0);
  const std::string program = std::string(LONGROOM_BINARY) + " --dir " + data.path().string();
  const std::string refusal =
      "longroom: the data folder '" + data.path().string() + "' cannot be read\nrc=2\n";
  for (const std::string args :
       {"", " simulate ENG WIN --matches 2 --seed 1", " simulate BRM DUS --matches 2 --seed 1",
        " tournament all --seed 1"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(testing::shellOutput(testing::asAnotherUser(program + args + " </dev/null") +
                                   " 2>&1; echo rc=$?"),
              refusal);
  }
}

// A team file that cannot be read is said to be so by simulate and tournament, rather than to be
// no team file; each side is played from the one reading that was checked.
TEST(UnreadableFolder, ATeamFileThatCannotBeReadIsSaidToBeSo) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may run the program as another user";
  ScratchDir data;
  const DataDir dir(data.path());
  testing::writeSquadFile(dir, "ENG.src", "England", "ENG", 1);
  testing::writeSquadFile(dir, "WIN.src", "West Indies", "WIN", 2);
  ASSERT_EQ(::chmod((data.path() / "WIN.src").c_str(), 0), 0);
  const std::string program = std::string(LONGROOM_BINARY) + " --dir " + data.path().string();
  for (const std::string args :
       {" simulate ENG WIN --matches 2 --seed 1", " tournament ENG WIN --seed 1"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(testing::shellOutput(testing::asAnotherUser(program + args + " </dev/null") +
                                   " 2>&1; echo rc=$?"),
              "longroom: WIN.src cannot be read\nrc=2\n");
  }
}

}  // namespace
}  // namespace longroom
