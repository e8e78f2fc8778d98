#include "match/next_bowler.h"

#include "match/match_state.h"
#include "shell/random.h"

namespace longroom {

// Not built yet.
int ChooseNextBowler(MatchState& m, Random&) { return m.bowlerSlot == 1 ? 2 : 1; }

}  // namespace longroom
