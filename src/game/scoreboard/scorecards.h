#pragma once

namespace longroom {

class Console;
struct MatchState;

// The batting scorecard, then the bowling scorecard, then the over summary. Escape there asks
// whether to quit (setting m.abandoned). atOverEnd is true only for the cards shown at the end
// of an over, where the user may then pick the next bowler.
void showBattingCard(Console& con, MatchState& m, bool atOverEnd = false);
// The bowling scorecard; at an over end while team 2 bats it offers pickBowler first, and it may
// show the partnerships screen after.
void showBowlingCard(Console& con, MatchState& m, bool atOverEnd = false);
// The partnerships and fall of wickets; clears the screen when done.
void showPartnerships(Console& con, MatchState& m);

}  // namespace longroom
