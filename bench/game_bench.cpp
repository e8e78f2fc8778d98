#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "console/virtual_terminal.h"
#include "engine/match_fixture.h"
#include "game/match/play_match.h"
#include "support/tmux_terminal.h"
#include "support/virtual_session.h"

namespace longroom::bench {
namespace {

// A whole fast match on the virtual console, set up through its dialogue, every screen drawn
// and both files written, up to the result screen's wait for a key.
void InteractiveFastMatch(benchmark::State& state) {
  std::uint64_t seed = 1;
  long renders = 0;
  for (auto _ : state) {
    testing::VirtualSession v(seed++);
    testing::writeSquadFile(v.dir, "ENG.src", "England", "ENG", 1);
    testing::writeSquadFile(v.dir, "WIN.src", "West Indies", "WIN", 2);
    v.type("50\rneng\rwin\ry\r2");
    try {
      playOneDayMatch(v.session);
    } catch (const ScriptExhausted&) {
    }
    if (!v.scratch.has("comm.txt")) state.SkipWithError("the match wrote no commentary file");
    renders += v.terminal.renders();
  }
  state.counters["renders"] =
      static_cast<double>(renders) / static_cast<double>(state.iterations());
}
BENCHMARK(InteractiveFastMatch)->Unit(benchmark::kMillisecond);

// The game started in a pseudo-terminal of 80x25 until its main menu has been written out;
// the child's peak memory is read when it has been stopped.
void StartToMainMenu(benchmark::State& state) {
  testing::ScratchDir data;
  long peakKb = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    winsize size{25, 80, 0, 0};
    int fd = -1;
    pid_t pid = forkpty(&fd, nullptr, nullptr, &size);
    if (pid == 0) {
      setenv("TERM", "xterm-256color", 1);
      execl(LONGROOM_BINARY, LONGROOM_BINARY, "--dir", data.path().c_str(), nullptr);
      _exit(127);
    }
    std::string seen;
    bool reached = false;
    while (!reached) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 5000) <= 0) break;
      char buffer[4096];
      ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      seen.append(buffer, static_cast<std::size_t>(n));
      reached = seen.find("Exit Simulator") != std::string::npos;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    kill(pid, SIGTERM);
    rusage usage{};
    int status = 0;
    wait4(pid, &status, 0, &usage);
    close(fd);
    peakKb = std::max(peakKb, usage.ru_maxrss);
    if (!reached) state.SkipWithError("the main menu did not appear");
  }
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(StartToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// A whole fast match of the real game in tmux, from its start to its end; the peak memory of
// the game's process is written by the wrapper that started it.
void PeakMemoryOfAMatch(benchmark::State& state) {
  testing::ScratchDir data;
  const std::string peakFile = data.path().string() + "/peak";
  for (auto _ : state) {
    testing::TmuxTerminal t("/proc/" + std::to_string(getpid()) + "/exe --peak-of " + peakFile +
                                " " + LONGROOM_BINARY + " --dir " + data.path().string(),
                            data.path().string());
    bool ok = t.available() && t.waitFor("MAIN OPTIONS MENU");
    if (ok) {
      t.send("1");
      t.send("Enter");
      ok = t.waitFor("Overs:");
    }
    if (ok) {
      t.sendLiteral("50");
      t.send("Enter");
      ok = t.waitFor("Do you want to control a team");
    }
    if (ok) {
      t.send("n");
      ok = t.waitFor("SELECT TEAM 1");
    }
    if (ok) {
      t.sendLiteral("brm");
      t.send("Enter");
      ok = t.waitFor("SELECT TEAM 2");
    }
    if (ok) {
      t.sendLiteral("dus");
      t.send("Enter");
      ok = t.waitFor("FAST mode");
    }
    if (ok) {
      t.send("y");
      t.send("Enter");
      ok = t.waitFor("PITCH CONDITION");
    }
    if (ok) {
      t.send("2");
      ok = false;
      for (int i = 0; i < 480 && !ok; ++i) {
        ok = t.waitFor("Man of the match: ", 0.5);
        if (!ok) t.send("x");
      }
    }
    // The result screen, the score file, the offer to save a copy and the end of the program.
    bool offered = false;
    for (int i = 0; ok && i < 60 && !offered; ++i) {
      t.send("x");
      offered = t.waitFor("Do you want to make a save a copy of the scores", 0.5);
    }
    if (offered) t.send("n");
    for (int i = 0; i < 50 && t.running(); ++i) t.waitFor("never shown", 0.1);
    t.waitFor("never shown", 0.3);
    std::ifstream in(peakFile);
    long peakKb = 0;
    in >> peakKb;
    if (!ok) state.SkipWithError("the match did not reach its result screen");
    if (ok && peakKb == 0) state.SkipWithError("the game did not end");
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
  }
}
BENCHMARK(PeakMemoryOfAMatch)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace longroom::bench
