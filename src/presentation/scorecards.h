#pragma once

namespace longroom {

class Console;
struct MatchState;

// The batting scorecard, then the bowling scorecard, then the over summary. Escape there asks
// whether to quit (setting m.abandoned).
void ShowBattingCard(Console& con, MatchState& m);
// The bowling scorecard; may offer PickBowler first and the partnerships screen after.
void ShowBowlingCard(Console& con, MatchState& m);
// The partnerships and fall of wickets; clears the screen when done.
void ShowPartnerships(Console& con, MatchState& m);

}  // namespace longroom
