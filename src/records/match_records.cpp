#include "records/match_records.h"

#include "engine/match_state.h"
#include "records/career_statistics.h"
#include "records/match_summary.h"
#include "records/score_file.h"

namespace longroom {

void writeInningsRecords(const DataDir& dir, MatchState& m) {
  updateCareerStatistics(dir, m);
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
