#include "match/match_records.h"

#include "match/match_state.h"
#include "presentation/match_summary.h"
#include "records/score_file.h"
#include "teams/career_statistics.h"

namespace longroom {

void writeInningsRecords(const DataDir& dir, MatchState& m) {
  UpdateCareerStatistics(dir, m);
  appendEndOfInningsBlock(dir, m);
  appendInningsCard(dir, m);
}

void writeResultRecords(const DataDir& dir, MatchState& m, const std::string& manOfTheMatch,
                        Random& words) {
  appendScoreResultBlock(dir, m, manOfTheMatch);
  if (m.abandoned != 1) writeEndOfMatchSummary(dir, m, words);
  appendCommentaryResultBlock(dir, m, manOfTheMatch);
}

}  // namespace longroom
