#include "match/pick_bowler.h"

#include "match/match_state.h"
#include "shell/console.h"

namespace longroom {

// Not built yet.
void PickBowler(Console&, MatchState&) {}

}  // namespace longroom
