#include "presentation/match_summary.h"

#include "match/match_state.h"
#include "shell/data_dir.h"

namespace longroom {

// Not built yet.
void writeEndOfMatchSummary(const DataDir&, const MatchState&) {}

}  // namespace longroom
