#pragma once

namespace longroom {

class DataDir;
class Random;
struct MatchState;

// Appends the end-of-match summary of a match played to its end to the commentary file, with
// its sentences drawn from the word stream.
void writeEndOfMatchSummary(const DataDir& dir, const MatchState& m, Random& words);

}  // namespace longroom
