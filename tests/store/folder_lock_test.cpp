#include "store/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "store/data_dir.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

TEST(FolderLock, OneHolderAtATimeAndTheOtherIsToldWhichProcessHoldsIt) {
  ScratchDir s;
  DataDir dir(s.path());
  std::string why;
  std::optional<FolderLock> first = FolderLock::take(dir, why);
  ASSERT_TRUE(first) << why;
  EXPECT_EQ(s.read(FolderLock::kFileName), std::to_string(::getpid()) + "\n");

  std::optional<FolderLock> second = FolderLock::take(dir, why);
  EXPECT_FALSE(second);
  EXPECT_NE(why.find("is in use by another copy of the game (process " +
                     std::to_string(::getpid()) + ")"),
            std::string::npos)
      << why;

  first.reset();
  EXPECT_TRUE(FolderLock::take(dir, why)) << "the lock outlived its holder: " << why;
}

TEST(FolderLock, ALockFileThatIsNoRegularFileIsRefused) {
  ScratchDir s;
  DataDir dir(s.path());
  std::string why;
  ASSERT_EQ(::mkfifo((s.path() / FolderLock::kFileName).c_str(), 0644), 0);
  EXPECT_FALSE(FolderLock::take(dir, why));
  EXPECT_NE(why.find("cannot be opened"), std::string::npos) << why;

  ScratchDir t;
  t.write("elsewhere", "");
  std::filesystem::create_symlink(t.path() / "elsewhere", s.path() / "link");
  std::filesystem::remove(s.path() / FolderLock::kFileName);
  std::filesystem::create_symlink(t.path() / "elsewhere", s.path() / FolderLock::kFileName);
  EXPECT_FALSE(FolderLock::take(dir, why));
  EXPECT_EQ(t.read("elsewhere"), "") << "the lock wrote through a link";
}

}  // namespace
}  // namespace longroom
