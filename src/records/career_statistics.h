#pragma once

namespace longroom {

class DataDir;
struct MatchState;

// Adds the innings just ended (and, after the second innings or an abandonment, the match
// result) to both team files: team 1's file first, then team 2's.
void updateCareerStatistics(const DataDir& dir, const MatchState& m);

}  // namespace longroom
