#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "store/folder_lock.h"
#include "support/tmux_terminal.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;
using testing::TmuxTerminal;

// Every entry of a folder with its size, its modification time and its content.
std::map<std::string, std::string> snapshot(const ScratchDir& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& e : fs::directory_iterator(folder.path())) {
    struct stat st {};
    ::lstat(e.path().c_str(), &st);
    const std::string name = e.path().filename().string();
    entries[name] = std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
                    std::to_string(st.st_mtim.tv_nsec) + " " + folder.read(name);
  }
  return entries;
}

bool waitForFile(const ScratchDir& folder, const std::string& name) {
  for (int i = 0; i < 100 && !folder.has(name); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return folder.has(name);
}

// Two copies of the game on one data folder would each rewrite team files the other had just
// changed: the second copy is refused, names the first, and writes nothing.
TEST(SharedFolder, ASecondCopyOfTheGameIsRefusedAndWritesNothing) {
  ScratchDir data, out;
  const std::string binary = LONGROOM_BINARY;
  const std::string dir = data.path().string();
  TmuxTerminal first(
      "sh -c 'echo $$ > " + out.path().string() + "/pid; exec " + binary + " --dir " + dir + "'",
      dir);
  ASSERT_TRUE(first.available());
  ASSERT_TRUE(first.waitFor("MAIN OPTIONS MENU"));
  ASSERT_TRUE(data.has("BRM.src")) << "the first copy did not set up its sample teams";
  const auto before = snapshot(data);

  const std::string second = out.path().string();
  TmuxTerminal t(
      binary + " --dir " + dir + " 2> " + second + "/err; echo $? > " + second + "/status", second);
  ASSERT_TRUE(t.available());
  ASSERT_TRUE(waitForFile(out, "status")) << "the second copy did not end";
  EXPECT_EQ(out.read("status"), "2\n");
  std::string pid = out.read("pid");
  pid.erase(pid.find_last_not_of("\n") + 1);
  EXPECT_EQ(out.read("err"), "longroom: the data folder '" + dir +
                                 "' is in use by another copy of the game (process " + pid + ")\n");
  EXPECT_EQ(snapshot(data), before) << "the refused copy wrote into the folder";
  EXPECT_TRUE(first.waitFor("MAIN OPTIONS MENU", 1)) << "the first copy was disturbed";

  // Once the first copy has ended, the folder is free again.
  first.send("6");
  first.send("Enter");
  ASSERT_TRUE(first.waitFor("'s Longroomspectacle"));  // the closing lines
  first.send("Enter");                                 // ends the closing pause
  std::string why;
  std::optional<FolderLock> lock;
  for (int i = 0; i < 100 && !lock; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    lock = FolderLock::take(DataDir(data.path()), why);
  }
  EXPECT_TRUE(lock) << why;
}

}  // namespace
}  // namespace longroom
