#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/unwind.h"
#include "console/console.h"
#include "console/screen_model.h"
#include "console/terminal_signals.h"
#include "console/virtual_terminal.h"
#include "game/menu/program.h"
#include "store/data_dir.h"
#include "store/sample_teams.h"
#include "store/team_file.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::ScratchDir;

// The virtual terminal, noting when the end of a match was on the screen, and every row that
// said something could not be written.
class ResultWatch : public VirtualTerminal {
 public:
  using VirtualTerminal::VirtualTerminal;
  void render(const ScreenModel& screen) override {
    VirtualTerminal::render(screen);
    if (screen.rowText(18).find("Man of the match: ") != std::string::npos) matchEnded = true;
    for (int r = 1; r <= 25; ++r) {
      std::string row = screen.rowText(r);
      if (row.find("COULD NOT") == std::string::npos) continue;
      row.erase(0, row.find_first_not_of(' '));
      row.erase(row.find_last_not_of(' ') + 1);
      if (notices.find(row + "\n") == std::string::npos) notices += row + "\n";
    }
  }
  bool matchEnded = false;
  std::string notices;
};

enum class Fault { kReadOnlyFolder, kFileSizeLimit };

// Runs the program with these keys in a child process under the fault; the exit status is 0 when
// the program ended by itself having shown a match result, 1 when it ended without one, 2 when
// its keys ran out first.
// The rows that said something could not be written go to `notices`, one a line.
int runUnderFault(const std::string& folder, Fault fault, rlim_t limit, const std::string& keys,
                  std::string* notices = nullptr) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return 99;
  pid_t child = ::fork();
  if (child != 0) {
    ::close(pipeFds[1]);
    std::string said;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) said.append(buffer, n);
    ::close(pipeFds[0]);
    if (notices) *notices = said;
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
  }
  ::close(pipeFds[0]);
  if (fault == Fault::kReadOnlyFolder) {
    ::chmod(folder.c_str(), 0555);
    // Root writes into any folder: the program runs as an unprivileged user.
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
  } else {
    installSignalHandlers();  // as the program's start does: a write past the limit only fails
    struct rlimit l = {limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &l);
  }
  VirtualClock clock;
  ResultWatch terminal(clock);
  Console con(terminal, clock);
  DataDir dir(folder);
  terminal.type(keys);
  terminal.setWaitLimit(100000);
  int status = terminal.matchEnded ? 0 : 1;
  try {
    runProgram(con, clock, dir, 3);
    status = terminal.matchEnded ? 0 : 1;
  } catch (const ScriptExhausted&) {
    status = 2;
  }
  (void)!::write(pipeFds[1], terminal.notices.data(), terminal.notices.size());
  ::_exit(status);
}

std::map<std::string, std::string> teamFiles(const DataDir& dir) {
  std::map<std::string, std::string> files;
  for (const auto& name : dir.list(".src"))
    files[name] = dir.readAll(name).value_or("<unreadable>");
  return files;
}

// Each team file is as it was, or whole and new: a team file of full length.
void expectTeamFilesWhole(const DataDir& dir, const std::map<std::string, std::string>& before,
                          bool unchanged) {
  auto after = teamFiles(dir);
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(after.count(name)) << name << " is missing";
    if (unchanged || after[name] == bytes) {
      EXPECT_EQ(after[name], bytes) << name;
    } else {
      EXPECT_EQ(after[name].size(), bytes.size()) << name;
      EXPECT_TRUE(isTeamFile(dir, name)) << name;
    }
  }
  for (const auto& [name, bytes] : after) {
    if (before.count(name)) continue;
    EXPECT_TRUE(isTeamFile(dir, name)) << "a torn new team file " << name;
    EXPECT_EQ(bytes.size(), 20 * kRecordSize) << name;
  }
}

struct FaultCase {
  const char* what;
  Fault fault;
  rlim_t limit;
};

TEST(WriteFaults, AMatchReachesItsEndAndNoTeamFileIsDamaged) {
  const std::string match = "1\r25\rnbrm\rdus\ryHeadingley\r2" + std::string(400, 'n');
  const FaultCase cases[] = {
      {"read-only folder", Fault::kReadOnlyFolder, 0},
      {"no room at all", Fault::kFileSizeLimit, 0},
      {"room for less than a team file", Fault::kFileSizeLimit, 1000},
      {"room for team files, not the score file", Fault::kFileSizeLimit, 3000},
      {"no fault", Fault::kFileSizeLimit, RLIM_INFINITY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir data;
    DataDir dir(data.path());
    installSampleTeamsIfEmpty(dir);
    auto before = teamFiles(dir);
    std::string notices;
    EXPECT_EQ(runUnderFault(data.path().string(), c.fault, c.limit, match, &notices), 0);
    ::chmod(data.path().c_str(), 0755);
    bool writable = c.fault != Fault::kReadOnlyFolder && c.limit >= 2560;
    expectTeamFilesWhole(dir, before, !writable);
    EXPECT_EQ(TeamFile::read(dir, "BRM.src").record(kHeaderRecord).matches, writable ? 1 : 0);
    // The end of the match names in one line what could not be written.
    if (c.limit == RLIM_INFINITY) {
      EXPECT_EQ(notices, "");
    } else {
      EXPECT_EQ(notices.rfind("COULD NOT WRITE ", 0), 0u) << notices;
      EXPECT_EQ(notices.find('\n'), notices.size() - 1) << notices;
      EXPECT_NE(notices.find(writable ? "score.txt" : "BRM.src"), std::string::npos) << notices;
    }
    if (c.fault == Fault::kReadOnlyFolder) {
      EXPECT_EQ(notices, "COULD NOT WRITE BRM.src, DUS.src, score.txt, comm.txt, match.json\n");
    }
  }
}

TEST(WriteFaults, TheEditorAndTeamCreationLeaveNoDamagedTeamFile) {
  const std::string keys = "3\r2brm\rT\r" + std::string(21, '\b') + "Renamed XI\r\x1b" +
                           "1NEW\rNew Side\rA Player\r\r50\r\r50\r" + std::string(20, '\x1b') +
                           "4\r6\r";
  const FaultCase cases[] = {
      {"read-only folder", Fault::kReadOnlyFolder, 0},
      {"no room at all", Fault::kFileSizeLimit, 0},
      {"room for less than a team file", Fault::kFileSizeLimit, 1000},
      {"no fault: the keys do change the files", Fault::kFileSizeLimit, RLIM_INFINITY},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir data;
    DataDir dir(data.path());
    installSampleTeamsIfEmpty(dir);
    auto before = teamFiles(dir);
    std::string notices;
    int status = runUnderFault(data.path().string(), c.fault, c.limit, keys, &notices);
    EXPECT_TRUE(status == 1 || status == 2) << "status " << status;
    ::chmod(data.path().c_str(), 0755);
    bool faulty = c.limit != RLIM_INFINITY;
    // Each failed write is said on the screen.
    EXPECT_EQ(notices, faulty ? "THE TEAM NAME COULD NOT BE SAVED\n"
                                "THE TEAM FILE COULD NOT BE WRITTEN\n"
                              : "");
    expectTeamFilesWhole(dir, before, faulty);
    EXPECT_EQ(dir.exists("NEW.src"), !faulty);
    EXPECT_EQ(text(TeamFile::read(dir, "BRM.src").record(kHeaderRecord).name) == "Renamed XI",
              !faulty);
  }
}

// A match in a folder that has become read-only cannot start its score and commentary files
// anew: the files of the match before stay exactly as that match left them, nothing of the new
// match appended to them, and the end of the match says so.
TEST(WriteFaults, AMatchThatCannotStartItsFilesAppendsNothingToTheOldOnes) {
  const std::string match = "1\r25\rnbrm\rdus\ryHeadingley\r2" + std::string(400, 'n');
  ScratchDir data;
  DataDir dir(data.path());
  installSampleTeamsIfEmpty(dir);
  ASSERT_EQ(runUnderFault(data.path().string(), Fault::kFileSizeLimit, RLIM_INFINITY, match), 0);
  const std::string score = data.read("score.txt"), commentary = data.read("comm.txt");
  ASSERT_NE(score.find("Man of the match: "), std::string::npos);
  // The old files stay writable; only the folder refuses new ones.
  for (const char* name : {"score.txt", "comm.txt"}) ::chmod((data.path() / name).c_str(), 0666);
  std::string notices;
  EXPECT_EQ(runUnderFault(data.path().string(), Fault::kReadOnlyFolder, 0, match, &notices), 0);
  ::chmod(data.path().c_str(), 0755);
  EXPECT_EQ(data.read("score.txt"), score) << "the second match was appended to the first's";
  EXPECT_EQ(data.read("comm.txt"), commentary);
  EXPECT_NE(notices.find("score.txt, comm.txt"), std::string::npos) << notices;
}

// The terminal of a match whose team 1 file is elsewhere from the last key of the setup until
// the match's first screen: over the moment the match is counted in the team files.
class AwayAtTheCount : public ResultWatch {
 public:
  AwayAtTheCount(VirtualClock& clock, std::filesystem::path file, std::size_t setupKeys)
      : ResultWatch(clock), file_(std::move(file)), keysLeft_(setupKeys) {}
  std::optional<Key> readKey(std::optional<double> deadline) override {
    std::optional<Key> key = ResultWatch::readKey(deadline);
    if (key && keysLeft_ > 0 && --keysLeft_ == 0) {
      std::filesystem::rename(file_, file_.string() + ".away");
      away_ = true;
    }
    return key;
  }
  void render(const ScreenModel& screen) override {
    // The setup's last screen (the pitch) is shown once more before the match is counted; the
    // next screen is the match's own.
    if (away_ && screen.rowText(7).find("Pitch condition") == std::string::npos) {
      std::filesystem::rename(file_.string() + ".away", file_);
      away_ = false;
    }
    ResultWatch::render(screen);
  }

 private:
  std::filesystem::path file_;
  std::size_t keysLeft_;
  bool away_ = false;
};

// A team file that cannot be read when the match is to be counted in it is named at the end of
// the match among the files not written, though its careers were written afterwards.
TEST(WriteFaults, AMatchNotCountedInATeamFileSaysSo) {
  const std::string setup = "1\r25\rnbrm\rdus\ryHeadingley\r2";
  ScratchDir data;
  DataDir dir(data.path());
  installSampleTeamsIfEmpty(dir);
  VirtualClock clock;
  AwayAtTheCount terminal(clock, data.path() / "BRM.src", setup.size());
  Console con(terminal, clock);
  terminal.type(setup + std::string(400, 'n'));
  terminal.setWaitLimit(100000);
  runProgram(con, clock, dir, 3);
  ASSERT_TRUE(terminal.matchEnded);
  ASSERT_TRUE(isTeamFile(dir, "BRM.src"));
  EXPECT_EQ(TeamFile::read(dir, "BRM.src").record(kHeaderRecord).matches, 0);
  EXPECT_EQ(TeamFile::read(dir, "DUS.src").record(kHeaderRecord).matches, 1);
  EXPECT_EQ(terminal.notices, "COULD NOT WRITE BRM.src\n");
}

}  // namespace
}  // namespace longroom
