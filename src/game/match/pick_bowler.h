#pragma once

namespace longroom {

class Console;
struct MatchState;

// The bowlers table where the user who controls team 1 may replace bowlerSlot.
void pickBowler(Console& con, MatchState& m);

}  // namespace longroom
