#include "presentation/scorecards.h"

#include "match/match_state.h"
#include "shell/console.h"

namespace longroom {

// Not built yet.
void ShowBattingCard(Console&, MatchState&) {}
void ShowBowlingCard(Console&, MatchState&) {}
void ShowPartnerships(Console&, MatchState&) {}

}  // namespace longroom
