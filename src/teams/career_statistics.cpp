#include "teams/career_statistics.h"

#include "match/match_state.h"
#include "shell/data_dir.h"

namespace longroom {

// Not built yet.
void UpdateCareerStatistics(const DataDir&, const MatchState&) {}

}  // namespace longroom
