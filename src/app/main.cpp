#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "base/clock.h"
#include "batch/printed_output.h"
#include "batch/simulate_command.h"
#include "batch/simulate_options.h"
#include "batch/tournament/tournament_command.h"
#include "batch/tournament/tournament_options.h"
#include "console/console.h"
#include "console/ncurses_terminal.h"
#include "console/terminal_signals.h"
#include "game/menu/program.h"
#include "store/data_dir.h"
#include "store/folder_lock.h"
#include "store/sample_teams.h"

using namespace longroom;

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto cl = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!cl) return fail(error);
  if (cl->help) {
    return printOutput(
        stdout, stderr,
        std::string(kUsage) + "\n" + kSimulateUsage + "\n" + kTournamentUsage + "\n");
  }
  if (cl->version) return printOutput(stdout, stderr, std::string(kVersion) + "\n");
  // A write past the limit on a file's size then fails and is said, as on a full disk, where the
  // signal would end the program with a file cut short.
  if (cl->simulate || cl->tournament) std::signal(SIGXFSZ, SIG_IGN);
  if (cl->simulate) {
    SystemClock clock;
    return runSimulateCommand(*cl->simulate, cl->dataDir, cl->seed, clock, stdout, stderr,
                              ::isatty(STDERR_FILENO) == 1);
  }
  if (cl->tournament) {
    SystemClock clock;
    return runTournamentCommand(*cl->tournament, cl->dataDir, cl->seed, clock, stdout, stderr,
                                ::isatty(STDERR_FILENO) == 1);
  }
  if (auto problem = dataFolderProblem(cl->dataDir)) return fail("longroom: " + *problem);
  if (::access(cl->dataDir.c_str(), W_OK | X_OK) != 0) {
    return fail("longroom: the data folder '" + cl->dataDir + "' cannot be written");
  }
  DataDir dir(cl->dataDir);
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    return fail("longroom: standard input and output must be a terminal");
  }
  if (auto refusal = NcursesTerminal::unusableTerminal()) return fail("longroom: " + *refusal);
  std::string lockProblem;
  // Held until the program ends: a second copy on this folder is refused before it writes.
  std::optional<FolderLock> lock = FolderLock::take(dir, lockProblem);
  if (!lock) return fail("longroom: " + lockProblem);
  dir.removeStaleTemporaries();
  if (cl->sampleTeams) installSampleTeamsIfEmpty(dir);

  SystemClock clock;
  int status = 0;
  installSignalHandlers();
  try {
    NcursesTerminal terminal(clock);
    Console con(terminal, clock);
    status = runProgram(con, clock, dir, cl->seed);
  } catch (const std::exception& e) {
    NcursesTerminal::restore();
    std::fprintf(stderr, "longroom: %s\n", e.what());
    return 1;
  }
  return status;
}
