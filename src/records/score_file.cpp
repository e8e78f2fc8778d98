#include "records/score_file.h"

#include "match/match_state.h"
#include "shell/data_dir.h"

namespace longroom {

// Not built yet.
void writeScoreFileHeader(const DataDir&, const MatchState&, CalendarDate) {}
void appendInningsCard(const DataDir&, MatchState&) {}
void appendEndOfInningsBlock(const DataDir&, const MatchState&) {}
void appendScoreResultBlock(const DataDir&, const MatchState&, const std::string&) {}
void appendCommentaryResultBlock(const DataDir&, const MatchState&, const std::string&) {}

}  // namespace longroom
