#include "presentation/commentary.h"

#include "match/match_state.h"

namespace longroom {

// Not built yet.
void Commentary::Commentate(int, MatchState&, Random&, Console*, CommentaryFile*) {}

}  // namespace longroom
