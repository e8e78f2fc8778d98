#include "presentation/scoreboard.h"

#include "match/match_state.h"
#include "shell/console.h"

namespace longroom {

// Not built yet.
void DrawOverSummary(Console& con, MatchState&) { con.locate(7, 1); }
void DrawCreaseRows(Console&, const MatchState&) {}
void ShowOverGraph(Console&, const MatchState&) {}

}  // namespace longroom
