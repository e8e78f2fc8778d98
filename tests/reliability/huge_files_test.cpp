#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/match_fixture.h"
#include "support/shell_command.h"
#include "support/tmux_terminal.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;
using testing::TmuxTerminal;
using testing::writeSquadFile;

// Runs a command under a memory limit, about a gigabyte unless told: ulimit -v, or, since the
// sanitizer build cannot start under ulimit -v, the sanitizer's own limits.
std::string underMemoryLimit(const std::string& command, int megabytes = 1000) {
  const std::string mb = std::to_string(megabytes);
#if defined(__SANITIZE_ADDRESS__)
  return "ASAN_OPTIONS=hard_rss_limit_mb=" + mb + ":malloc_limit_mb=" + mb + " " + command;
#else
  return "ulimit -v " + mb + "000; " + command;
#endif
}

std::string runCaptured(const std::string& command, int& status) {
  return testing::shellOutput(command, &status);
}

// Makes a file of the folder 3 GB long (or as long as told) without writing its blocks.
void extendSparse(const ScratchDir& folder, const std::string& name,
                  off_t length = off_t{3} << 30) {
  int fd = ::open((folder.path() / name).c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, length), 0);
  ::close(fd);
}

// A team file with 3 GB after its records, and a 3 GB file of nothing: the program reads only
// the records it needs, so it starts, lists, picks and simulates within a gigabyte.
TEST(HugeFiles, AHugeTeamFileIsReadOnlyAsFarAsItsRecords) {
  ScratchDir data;
  DataDir dir(data.path());
  writeSquadFile(dir, "BIG.src", "England Big", "BIG", 1);
  writeSquadFile(dir, "WIN.src", "West Indies", "WIN", 2);
  extendSparse(data, "BIG.src");
  extendSparse(data, "HUG.src");
  const std::string game = std::string(LONGROOM_BINARY) + " --dir " + data.path().string();

  TmuxTerminal t(underMemoryLimit(game), data.path().string());
  ASSERT_TRUE(t.available());
  ASSERT_TRUE(t.waitFor("MAIN OPTIONS MENU")) << "the game did not start";
  t.send("1");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("Overs:"));
  t.sendLiteral("25");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("Do you want to control a team"));
  t.send("n");
  ASSERT_TRUE(t.waitFor("England Big")) << "the team table did not show";
  t.sendLiteral("hug");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("INVALID OR CORRUPTED TEAM FILE")) << "the pick did not answer";
  t.sendLiteral("big");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("SELECT TEAM 2")) << "the side was not loaded";
  t.send("Escape");
  ASSERT_TRUE(t.waitFor("MAIN OPTIONS MENU"));
  t.send("2");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("1. View Stats"));
  t.send("1");
  ASSERT_TRUE(t.waitFor("2. View stats of all teams"));
  t.send("2");
  ASSERT_TRUE(t.waitFor("England Big")) << "the results table did not show";
  t.send("Escape");
  ASSERT_TRUE(t.waitFor("BEST INDIVIDUAL PERFORMANCES")) << "the walk did not end";

  int status = 0;
  std::string report = runCaptured(
      underMemoryLimit(game + " simulate big win --matches 3 --threads 1 2>&1"), status);
  EXPECT_EQ(status, 0) << report;
  EXPECT_NE(report.find("England Big (BIG) v West Indies (WIN): 3 matches"), std::string::npos)
      << report;
  report = runCaptured(underMemoryLimit(game + " simulate hug win 2>&1"), status);
  EXPECT_EQ(WEXITSTATUS(status), 2) << report;
  EXPECT_NE(report.find("HUG.src is not a team file"), std::string::npos) << report;
}

// A 3 GB file where a stopped recording keeps its journal: the resume refuses it, unread, within
// a gigabyte.
TEST(HugeFiles, AHugeJournalIsRefusedAsNoJournalOfARecording) {
  ScratchDir data;
  DataDir dir(data.path());
  writeSquadFile(dir, "BIG.src", "England Big", "BIG", 1);
  writeSquadFile(dir, "WIN.src", "West Indies", "WIN", 2);
  extendSparse(data, "lg.journal");
  int status = 0;
  const std::string report =
      runCaptured(underMemoryLimit(std::string(LONGROOM_BINARY) + " --dir " + data.path().string() +
                                   " tournament big win --record lg --resume 2>&1"),
                  status);
  ASSERT_TRUE(WIFEXITED(status)) << report;
  EXPECT_EQ(WEXITSTATUS(status), 2) << report;
  EXPECT_EQ(report,
            "longroom: lg.journal cannot be read as the journal of a recorded tournament\n");
}

// A score file and a commentary file of 3 GB: the viewers show them in part and go on to their
// questions within a gigabyte, and the deletion removes the whole file.
TEST(HugeFiles, TheViewersShowAHugeScoreOrCommentaryFileInPart) {
  ScratchDir data;
  extendSparse(data, "score.txt");
  extendSparse(data, "HUGE.sct");
  extendSparse(data, "HUGE.scc");
  TmuxTerminal t(underMemoryLimit(std::string(LONGROOM_BINARY) + " --dir " + data.path().string() +
                                  " --no-sample-teams"),
                 data.path().string());
  ASSERT_TRUE(t.available());
  ASSERT_TRUE(t.waitFor("MAIN OPTIONS MENU")) << "the game did not start";
  t.send("4");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("1. Display Recentmost Score"));
  const struct {
    const char* keys;
    const char* name;  // typed at the file name prompt, or nothing
    const char* question;
  } views[] = {
      {"1", nullptr, "Do you want to make a save a copy of the scores"},
      {"2", "huge", "Do you want to make a save a copy of the scores"},
      {"4", nullptr, "Do you want to make a save a copy of this file"},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.keys);
    t.send(v.keys);
    if (v.keys[0] == '4') {
      ASSERT_TRUE(t.waitFor("2. Load Commentary file"));
      t.send("2");
      ASSERT_TRUE(t.waitFor("SCORE FILES"));
      t.sendLiteral("huge");
      t.send("Enter");
    } else if (v.name) {
      ASSERT_TRUE(t.waitFor("SCORE FILES"));
      t.sendLiteral(v.name);
      t.send("Enter");
    }
    ASSERT_TRUE(t.waitFor(v.question, 30)) << "the viewer did not come to its question";
    t.send("n");
    ASSERT_TRUE(t.waitFor("3. Delete Score File"));
  }
  t.send("3");
  ASSERT_TRUE(t.waitFor("Enter Filename"));
  t.sendLiteral("huge");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("Are you sure you want to delete huge.sct?", 30));
  t.send("y");
  ASSERT_TRUE(t.waitFor("FILE DELETED"));
  EXPECT_FALSE(data.has("HUGE.sct"));
  EXPECT_TRUE(data.has("HUGE.scc"));
  t.send("x");
  EXPECT_TRUE(t.waitFor("1. Display Recentmost Score")) << "the game did not go on";
}

// A copy of a score file larger than the memory the game may use is made a piece at a time.
TEST(HugeFiles, ACopyOfAScoreFileLargerThanTheMemoryIsMadeWhole) {
  ScratchDir data;
  const off_t length = off_t{160} << 20;
  extendSparse(data, "BIG.sct", length);
  TmuxTerminal t(underMemoryLimit(std::string(LONGROOM_BINARY) + " --dir " + data.path().string() +
                                      " --no-sample-teams",
                                  150),
                 data.path().string());
  ASSERT_TRUE(t.available());
  ASSERT_TRUE(t.waitFor("MAIN OPTIONS MENU")) << "the game did not start";
  t.send("4");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("2. Load Score File"));
  t.send("2");
  ASSERT_TRUE(t.waitFor("SCORE FILES"));
  t.sendLiteral("big");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("Do you want to make a save a copy of the scores", 30));
  t.send("y");
  t.sendLiteral("copy");
  t.send("Enter");
  ASSERT_TRUE(t.waitFor("File saved as copy.sct", 60)) << "the copy was not made";
  EXPECT_EQ(std::filesystem::file_size(data.path() / "copy.sct"),
            static_cast<std::uintmax_t>(length));
  t.send("x");
  EXPECT_TRUE(t.waitFor("3. Delete Score File")) << "the game did not go on";
}

}  // namespace
}  // namespace longroom
