#include "console/terminal_signals.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace longroom {

volatile std::sig_atomic_t gTerminatingSignal = 0;

namespace {

volatile std::sig_atomic_t gWindowSizeChanged = 0;
volatile std::sig_atomic_t gContinued = 0;

// Signals whose default ends the process and which come from outside the program.
constexpr int kEndingSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,  SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGXCPU, SIGSTKFLT};
// Signals of the program's own faults.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};

struct termios gSavedModes;
bool gHaveSavedModes = false;
char gResetSequence[512];
std::size_t gResetLength = 0;
struct sigaction gPreviousCrashActions[std::size(kCrashSignals)];

extern "C" void onEndingSignal(int sig) {
  if (gTerminatingSignal == 0) gTerminatingSignal = sig;
}

extern "C" void onWindowSizeChange(int) { gWindowSizeChanged = 1; }

// A window resized while the program was stopped (Ctrl+Z) signals the shell that holds the
// terminal then, not the program: on its return the size is read again.
extern "C" void onContinue(int) {
  gContinued = 1;
  gWindowSizeChanged = 1;
}

// Only async-signal-safe calls: the saved line modes and the reset strings, then the signal goes
// on to the handler that was there before.
extern "C" void onCrashSignal(int sig, siginfo_t* info, void*) {
  if (gHaveSavedModes) tcsetattr(STDIN_FILENO, TCSANOW, &gSavedModes);
  if (gResetLength > 0) {
    [[maybe_unused]] ssize_t written = write(STDOUT_FILENO, gResetSequence, gResetLength);
  }
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    if (kCrashSignals[i] == sig) sigaction(sig, &gPreviousCrashActions[i], nullptr);
  }
  // A fault repeats itself on return; a signal sent from outside has to be raised again.
  if (info == nullptr || info->si_code <= 0) raise(sig);
}

void handle(int sig, void (*handler)(int)) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, nullptr);
}

}  // namespace

void installSignalHandlers() {
  for (int sig : kEndingSignals) handle(sig, onEndingSignal);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) handle(sig, onEndingSignal);
  handle(SIGPIPE, SIG_IGN);
  handle(SIGXFSZ, SIG_IGN);
  handle(SIGWINCH, onWindowSizeChange);
  handle(SIGCONT, onContinue);
}

bool takeContinuation() {
  if (gContinued == 0) return false;
  gContinued = 0;
  return true;
}

bool takeWindowSizeChange() {
  if (gWindowSizeChanged == 0) return false;
  gWindowSizeChanged = 0;
  return true;
}

void installCrashRestore(const struct termios* savedModes, std::string_view resetSequence) {
  gHaveSavedModes = savedModes != nullptr;
  if (savedModes) gSavedModes = *savedModes;
  gResetLength = std::min(resetSequence.size(), sizeof gResetSequence);
  std::memcpy(gResetSequence, resetSequence.data(), gResetLength);
  struct sigaction sa {};
  sa.sa_sigaction = onCrashSignal;
  sa.sa_flags = SA_SIGINFO;
  sigemptyset(&sa.sa_mask);
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    sigaction(kCrashSignals[i], &sa, &gPreviousCrashActions[i]);
  }
}

}  // namespace longroom
