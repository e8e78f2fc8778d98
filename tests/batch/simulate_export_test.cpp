#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "base/clock.h"
#include "batch/batch_fixture.h"
#include "batch/simulate_command.h"
#include "console/virtual_terminal.h"
#include "game/match/play_match.h"
#include "records/cricsheet_schema.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using Json = nlohmann::json;
using testing::CapturedStream;
using testing::ScratchDir;
using testing::VirtualSession;
using testing::writeBothSquads;

struct CommandRun {
  int status;
  std::string out, err;
};

CommandRun simulate(const ScratchDir& data, const std::vector<std::string>& words) {
  VirtualClock clock;
  CapturedStream out, err;
  int status = runSimulateCommand(words, data.path().string(), std::nullopt, clock, out.file(),
                                  err.file(), false);
  return {status, out.text(), err.text()};
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    names.insert(e.path().filename().string());
  }
  return names;
}

std::vector<std::string> exportWords(const std::filesystem::path& folder, const char* seed) {
  return {"ENG",    "WIN",    "--matches", "3",         "--overs", "25",       "--pitch",
          "random", "--seed", seed,        "--threads", "2",       "--export", folder.string()};
}

// Match 1 of a batch is the game's match of the same seed: its export is the game's match.json
// delivery for delivery, and the other matches are files of their own.
TEST(SimulateExport, WritesEveryMatchAndMatchOneIsTheGamesMatchJson) {
  for (const char* seed : {"6", "31"}) {
    SCOPED_TRACE(seed);
    VirtualSession v(std::stoull(seed));
    writeBothSquads(v.dir);
    v.type("25\rn");
    v.type("eng\rwin\r");
    v.type("y\r4");  // fast, no venue, a random pitch
    EXPECT_THROW(playOneDayMatch(v.session), ScriptExhausted);
    const Json game = Json::parse(v.scratch.read("match.json"));

    ScratchDir data, out;
    writeBothSquads(DataDir(data.path()));
    CommandRun r = simulate(data, exportWords(out.path() / "matches", seed));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_NE(r.out.find("3 matches of 25 overs"), std::string::npos);
    ASSERT_EQ(namesIn(out.path() / "matches"),
              (std::set<std::string>{"1.json", "2.json", "3.json"}));
    std::vector<Json> batch;
    for (const char* name : {"1.json", "2.json", "3.json"}) {
      batch.push_back(Json::parse(out.read("matches/" + std::string(name))));
      EXPECT_EQ(testing::CricsheetSchema().faults(batch.back()), std::vector<std::string>{})
          << name;
    }
    ASSERT_EQ(batch[0]["innings"].size(), game["innings"].size());
    for (std::size_t i = 0; i < game["innings"].size(); ++i) {
      const Json& shown = game["innings"][i]["overs"];
      const Json& played = batch[0]["innings"][i]["overs"];
      ASSERT_EQ(played.size(), shown.size()) << "innings " << i + 1;
      for (std::size_t o = 0; o < shown.size(); ++o) {
        EXPECT_EQ(played[o], shown[o]) << "innings " << i + 1 << ", over " << o;
      }
    }
    EXPECT_EQ(batch[0], game);
    EXPECT_NE(batch[1]["innings"], batch[0]["innings"]);
  }
}

TEST(SimulateExport, AFolderThatCannotTakeTheFilesIsRefusedBeforeAnythingIsPlayed) {
  ScratchDir data, out;
  writeBothSquads(DataDir(data.path()));
  out.write("2.json", "an earlier batch's match");
  out.write("4.json", "beyond this batch");
  out.write("plain", "a file, not a folder");
  std::filesystem::create_symlink(out.path() / "gone", out.path() / "dangling");
  struct Case {
    std::filesystem::path folder;
    std::string expected;
  } cases[] = {
      {out.path(), "2.json' already exists"},
      {out.path() / "plain", "is not a folder"},
      {out.path() / "no" / "such", "cannot be made"},
      {out.path() / "dangling",
       "is a symbolic link to '" + (out.path() / "gone").string() + "', which does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    CommandRun r = simulate(data, exportWords(c.folder, "4"));
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty()) << "a report of matches played";
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
  }
  EXPECT_EQ(namesIn(out.path()), (std::set<std::string>{"2.json", "4.json", "dangling", "plain"}));
  EXPECT_EQ(out.read("2.json"), "an earlier batch's match");

  // A folder its user may not write to, for a run that is not root's.
  const std::filesystem::path locked = out.path() / "locked";
  std::filesystem::create_directory(locked);
  ::chmod(locked.c_str(), 0555);
  pid_t child = ::fork();
  if (child == 0) {
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    CommandRun r = simulate(data, exportWords(locked, "4"));
    const bool oneLine = r.err.find("cannot be written") != std::string::npos &&
                         r.err.find('\n') == r.err.size() - 1 && r.out.empty();
    ::_exit(oneLine ? r.status : 4);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::chmod(locked.c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_TRUE(namesIn(locked).empty());
}

// A match whose file cannot be written does not stop the batch: its file is left out whole, and
// the run says how many are missing.
TEST(SimulateExport, AFileThatCannotBeWrittenIsLeftOutAndTheBatchGoesOn) {
  const struct {
    const char* matches;
    const char* said;
    const char* report;
  } cases[] = {{"3", "3 of the 3 matches could not be written", "3 matches of 25 overs"},
               {"1", "the match could not be written", "1 match of 25 overs"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.matches);
    ScratchDir data, out;
    writeBothSquads(DataDir(data.path()));
    std::vector<std::string> words = exportWords(out.path(), "4");
    words[3] = c.matches;
    pid_t child = ::fork();
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      // Room for the report's files of the other tests, not for a whole match.
      struct rlimit limit = {8192, 8192};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      CommandRun r = simulate(data, words);
      const bool said =
          r.err == "longroom: " + std::string(c.said) + " to " + out.path().string() + "\n" &&
          r.out.find(c.report) != std::string::npos;
      ::_exit(said ? r.status : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(namesIn(out.path()).empty());
  }
}

// A batch that dies while it writes a match's file (here by the signal of a write past the
// limit on a file's size, as a kill or Ctrl+C would end it) leaves no piece of that file, and a
// later batch into the same folder is not refused by one.
TEST(SimulateExport, ABatchKilledWhileItWritesAFileLeavesNoPieceOfIt) {
  ScratchDir data, out;
  writeBothSquads(DataDir(data.path()));
  pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_DFL);
    struct rlimit noCore = {0, 0}, limit = {8192, 8192};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    simulate(data, exportWords(out.path(), "4"));
    ::_exit(4);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the batch was not ended by the limit";
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  for (const std::string& name : namesIn(out.path())) {
    EXPECT_EQ(name.find(".json"), std::string::npos) << name << " was left cut short";
  }
  CommandRun again = simulate(data, exportWords(out.path(), "4"));
  ASSERT_EQ(again.status, 0) << again.err;
  for (const char* name : {"1.json", "2.json", "3.json"}) {
    EXPECT_NO_THROW(Json::parse(out.read(name))) << name;
  }
}

}  // namespace
}  // namespace longroom
