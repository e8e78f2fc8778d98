#pragma once

namespace longroom {

// Thrown to abandon the screen in progress and start the main menu afresh; open files close as
// the stack unwinds.
struct ReturnToMainMenu {};

// Thrown when the program is to end (after a match, or on a terminating signal).
struct ProgramEnd {
  int status = 0;
};

}  // namespace longroom
