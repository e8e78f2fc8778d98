#include "match/ball_outcome.h"

#include "match/match_state.h"
#include "shell/random.h"

namespace longroom {

// Not built yet.
void drawOutcome(MatchState& m, Random&) { m.ballCode = "0"; }

}  // namespace longroom
