#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/pty_program.h"
#include "support/tmux_flows.h"
#include "support/tmux_terminal.h"
#include "support/virtual_session.h"

namespace longroom {
namespace {

using testing::PtyOptions;
using testing::PtyProgram;
using testing::ScratchDir;
using testing::TmuxTerminal;

constexpr const char* kMenu = "MAIN OPTIONS MENU";

std::vector<std::string> gameAt(const ScratchDir& data) {
  return {LONGROOM_BINARY, "--dir", data.path().string(), "--no-sample-teams"};
}

// A signal that would end the program from outside ends it through its own exit, the terminal
// given back exactly as it was; Ctrl-\ from the keyboard is one of them.
TEST(Signals, EachEndingSignalGivesTheTerminalBackAsItWas) {
  const struct {
    const char* what;
    int signal;
    bool fromKeyboard;
  } cases[] = {
      {"Ctrl-\\", SIGQUIT, true},  {"SIGQUIT", SIGQUIT, false}, {"SIGUSR1", SIGUSR1, false},
      {"SIGUSR2", SIGUSR2, false}, {"SIGALRM", SIGALRM, false}, {"SIGINT", SIGINT, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir data;
    PtyProgram game(gameAt(data));
    ASSERT_TRUE(game.waitForOutput(kMenu));
    if (c.fromKeyboard) {
      game.send("\x1c");
    } else {
      ::kill(game.pid(), c.signal);
    }
    ASSERT_TRUE(game.waitForEnd(10)) << "the game went on";
    ASSERT_TRUE(WIFEXITED(game.exitStatus())) << "killed by signal " << WTERMSIG(game.exitStatus());
    EXPECT_EQ(WEXITSTATUS(game.exitStatus()), 128 + c.signal);
    EXPECT_EQ(game.terminalModes(), game.modesAtStart());
  }
}

// A write past the file size limit or into a closed pipe only makes that write fail: the game
// goes on answering keys.
TEST(Signals, FileSizeAndPipeSignalsDoNotEndTheGame) {
  for (int signal : {SIGXFSZ, SIGPIPE}) {
    SCOPED_TRACE(signal);
    ScratchDir data;
    PtyProgram game(gameAt(data));
    ASSERT_TRUE(game.waitForOutput(kMenu));
    ::kill(game.pid(), signal);
    EXPECT_FALSE(game.waitForEnd(0.5));
    game.send("6\r");  // Exit: the closing lines, and a key ends their wait
    ASSERT_TRUE(game.waitForOutput("Longroomspectacle"));
    game.send("x");
    ASSERT_TRUE(game.waitForEnd(10));
    ASSERT_TRUE(WIFEXITED(game.exitStatus())) << "killed by signal " << WTERMSIG(game.exitStatus());
    EXPECT_EQ(WEXITSTATUS(game.exitStatus()), 0);
    EXPECT_EQ(game.terminalModes(), game.modesAtStart());
  }
}

// Under `ulimit -f` the commentary file soon reaches the limit: the match still plays to its end
// and the program ends by itself.
TEST(Signals, AMatchUnderAFileSizeLimitPlaysToItsEnd) {
  ScratchDir data;
  PtyProgram game({"/bin/sh", "-c",
                   "ulimit -f 8; exec " + std::string(LONGROOM_BINARY) + " --dir " +
                       data.path().string() + " --seed 5"});
  ASSERT_TRUE(game.waitForOutput(kMenu));
  game.send("1\r25\rnbrm\rdus\ry\r2");
  auto start = std::chrono::steady_clock::now();
  while (game.running() && std::chrono::steady_clock::now() - start < std::chrono::seconds(120)) {
    game.send("n");  // ends the pauses, and at the end refuses a copy of the scores
    game.drain(0.01);
  }
  ASSERT_FALSE(game.running()) << "the match did not end";
  ASSERT_TRUE(WIFEXITED(game.exitStatus())) << "killed by signal " << WTERMSIG(game.exitStatus());
  EXPECT_EQ(WEXITSTATUS(game.exitStatus()), 0);
  EXPECT_EQ(game.terminalModes(), game.modesAtStart());
}

// A terminal that goes away without a hang-up signal (the game in a session of its own) ends the
// program as a hang-up does, at once.
TEST(Signals, AVanishedTerminalEndsTheProgram) {
  ScratchDir data;
  PtyOptions options;
  options.controllingTerminal = false;
  PtyProgram game(gameAt(data), options);
  ASSERT_TRUE(game.waitForOutput(kMenu));
  game.closeTerminal();
  ASSERT_TRUE(game.waitForEnd(1)) << "the game went on without its terminal";
  ASSERT_TRUE(WIFEXITED(game.exitStatus())) << "killed by signal " << WTERMSIG(game.exitStatus());
  EXPECT_EQ(WEXITSTATUS(game.exitStatus()), 128 + SIGHUP);
}

// Whether a process runs whose command line names this folder.
// The process whose command line names this folder, 0 when none runs.
pid_t gameIn(const std::string& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
       entry.increment(error)) {
    // A process may end while it is read: what cannot be read is no longer running. The read of
    // a process that has just ended fails inside the stream buffer, which throws.
    std::string cmdline;
    try {
      std::ifstream in(entry->path() / "cmdline");
      cmdline.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
      continue;
    }
    if (cmdline.find(folder) != std::string::npos && cmdline.find(LONGROOM_BINARY) == 0) {
      return static_cast<pid_t>(std::atoi(entry->path().filename().c_str()));
    }
  }
  return 0;
}

bool gameRunsIn(const std::string& folder) { return gameIn(folder) != 0; }

// The hang-up of the terminal wakes the game's read before the kernel sends it SIGHUP and SIGCONT;
// a game that ended at once could be caught by that SIGCONT in the middle of its exit (a leak
// checker's stop undone) and never end. Games in terminal emulators that are closed must all end.
TEST(Signals, EveryGameWhoseTerminalIsClosedEnds) {
  constexpr int kGames = 12;
  std::vector<std::unique_ptr<ScratchDir>> folders;
  std::vector<std::unique_ptr<TmuxTerminal>> terminals;
  for (int i = 0; i < kGames; ++i) {
    folders.push_back(std::make_unique<ScratchDir>());
    const std::string dir = folders.back()->path().string();
    terminals.push_back(
        std::make_unique<TmuxTerminal>(std::string(LONGROOM_BINARY) + " --dir " + dir, dir));
    ASSERT_TRUE(terminals.back()->available());
  }
  for (auto& t : terminals) ASSERT_TRUE(t->waitFor(kMenu));
  terminals.clear();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (int i = 0; i < kGames; ++i) {
    SCOPED_TRACE(i);
    const std::string dir = folders[static_cast<std::size_t>(i)]->path().string();
    while (gameRunsIn(dir) && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(gameRunsIn(dir)) << "the game never ended";
  }
}

// The matches won, lost and tied in a team file's header record.
std::string matchRecord(const std::string& teamFile) {
  auto count = [&](std::size_t offset) {
    const std::size_t at = 19 * 128 + offset;
    if (teamFile.size() < at + 2) return -1;
    return static_cast<int>(static_cast<unsigned char>(teamFile[at])) |
           static_cast<int>(static_cast<unsigned char>(teamFile[at + 1])) << 8;
  };
  return "W" + std::to_string(count(72)) + " L" + std::to_string(count(74)) + " T" +
         std::to_string(count(76));
}

// The user closes the terminal at the last "END OF INNINGS", the match decided: its result is in
// both team files, the score and commentary files and the export, as if the user had gone on.
TEST(Signals, ATerminalClosedAtTheLastEndOfInningsLeavesTheMatchRecorded) {
  ScratchDir data;
  const std::string dir = data.path().string();
  auto t = std::make_unique<TmuxTerminal>(
      std::string(LONGROOM_BINARY) + " --dir " + dir + " --seed 5", dir);
  ASSERT_TRUE(t->available()) << "tmux could not start";
  testing::MatchSetupAnswers answers;
  answers.controlTeam = true;
  std::string missing;
  ASSERT_TRUE(typeMatchSetup(*t, answers, missing)) << "no prompt " << missing;
  // Each answer once, and a prompt's key only until the prompt has gone.
  auto answer = [&](const std::string& prompt, const std::string& key) {
    t->send(key);
    for (int i = 0; i < 100 && t->waitFor(prompt, 0.05); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  };
  bool kept = false, called = false, chose = false, lastInningsOver = false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  while (!lastInningsOver && std::chrono::steady_clock::now() < until) {
    if (!kept && t->waitFor("batting order [Y/N]?", 0.05)) {
      t->send("n");
      kept = true;
    }
    if (!called && t->waitFor("Heads/Tails:", 0.05)) {
      t->send("h");
      called = true;
    }
    if (!chose && t->waitFor("Bat/Bowl first?", 0.05)) {
      t->send("t");
      chose = true;
    }
    if (t->waitFor("Pick Next Bowler No:", 0.05)) answer("Pick Next Bowler No:", "Enter");
    if (t->waitFor("END OF INNINGS", 0.05)) {
      // The second innings' card shows the target.
      lastInningsOver = t->waitFor("Target:", 0.05);
      if (!lastInningsOver) answer("END OF INNINGS", "Space");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  ASSERT_TRUE(lastInningsOver) << "the match never reached its last END OF INNINGS";
  t.reset();
  const auto ended = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (gameRunsIn(dir) && std::chrono::steady_clock::now() < ended) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_FALSE(gameRunsIn(dir)) << "the game never ended";
  const std::string brm = matchRecord(data.read("BRM.src"));
  const std::string dus = matchRecord(data.read("DUS.src"));
  EXPECT_TRUE((brm == "W1 L0 T0" && dus == "W0 L1 T0") ||
              (brm == "W0 L1 T0" && dus == "W1 L0 T0") || (brm == "W0 L0 T1" && dus == "W0 L0 T1"))
      << "BRM " << brm << ", DUS " << dus;
  EXPECT_NE(data.read("score.txt").find("Man of the match: "), std::string::npos);
  EXPECT_NE(data.read("comm.txt").find("Man of the match: "), std::string::npos);
  EXPECT_TRUE(data.has("match.json"));
}

// A stop the game is not told of (SIGSTOP from outside) leaves the line in the shell's modes
// meanwhile; when the game goes on, a key acts at once again, without waiting for Enter.
TEST(Signals, AGameStoppedFromOutsideTakesItsKeysAgainWhenItGoesOn) {
  ScratchDir data;
  const std::string dir = data.path().string();
  TmuxTerminal t("bash --norc --noprofile -i", dir);
  ASSERT_TRUE(t.available()) << "tmux could not start";
  t.sendLiteral(std::string(LONGROOM_BINARY) + " --dir " + dir);
  t.send("Enter");
  ASSERT_TRUE(t.waitFor(kMenu));
  const pid_t game = gameIn(dir);
  ASSERT_NE(game, 0);
  ::kill(game, SIGSTOP);
  ASSERT_TRUE(t.waitFor("Stopped"));
  t.sendLiteral("fg");
  t.send("Enter");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  t.send("2");
  bool moved = false;
  for (int i = 0; i < 50 && !moved; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    moved = t.cells()[13][22].bg == 7;  // entry 2 highlighted
  }
  EXPECT_TRUE(moved) << "the key waited for Enter";
}

}  // namespace
}  // namespace longroom
