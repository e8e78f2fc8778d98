#pragma once

namespace longroom {

class Console;
struct MatchState;

// Reads a key that is already waiting, pauses, and asks whether to quit when the key was Escape.
void readKeyAndPause(Console& con, MatchState& m, double seconds);
// The totals row of the batting card and the partnerships screen.
void printTotalsRow(Console& con, MatchState& m, int row);
// False once the over just completed, or the innings, has ended the innings, and once the user
// has quit the match.
bool inningsGoesOn(const MatchState& m);

}  // namespace longroom
