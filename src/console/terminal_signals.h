#pragma once

#include <termios.h>

#include <csignal>
#include <string_view>

namespace longroom {

// The signal that is to end the program, 0 while none came. The terminal's next key read ends
// the program, so the stack unwinds and the terminal is given back before it ends.
extern volatile std::sig_atomic_t gTerminatingSignal;

// Installed before the terminal starts. Every signal whose default would end the program from
// outside (Ctrl-C, Ctrl-\, a hang-up, a timer, the user signals...) sets gTerminatingSignal; a
// write past the file size limit or into a closed pipe only fails (SIGXFSZ and SIGPIPE are
// ignored); a change of the window's size, and a return from a stop, are noted for the terminal.
void installSignalHandlers();

// True once after each change of the window's size, and after the program goes on from a stop.
bool takeWindowSizeChange();
// True once after the program goes on from a stop.
bool takeContinuation();

// Installed by the terminal once it has taken the line over: a crash (a fault signal) first
// restores these line modes (when there are any) and writes the reset sequence, then ends as it
// would have.
void installCrashRestore(const struct termios* savedModes, std::string_view resetSequence);

}  // namespace longroom
