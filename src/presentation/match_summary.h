#pragma once

namespace longroom {

class DataDir;
struct MatchState;

// Appends the end-of-match summary to the commentary file.
void writeEndOfMatchSummary(const DataDir& dir, const MatchState& m);

}  // namespace longroom
