#pragma once

#include <string>

#include "base/clock.h"

namespace longroom {

class DataDir;
struct MatchState;

// Creates score.txt with the match header and copies it to comm.txt to start the commentary.
void writeScoreFileHeader(const DataDir& dir, const MatchState& m, CalendarDate date);
// The innings card (batting, bowling, partnerships) appended to score.txt.
void appendInningsCard(const DataDir& dir, MatchState& m);
// The end-of-innings block appended to comm.txt.
void appendEndOfInningsBlock(const DataDir& dir, const MatchState& m);
// The result blocks (or the abandoned blocks) of score.txt and comm.txt.
void appendScoreResultBlock(const DataDir& dir, const MatchState& m,
                            const std::string& manOfTheMatch);
void appendCommentaryResultBlock(const DataDir& dir, const MatchState& m,
                                 const std::string& manOfTheMatch);

}  // namespace longroom
