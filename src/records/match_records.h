#pragma once

#include <string>

namespace longroom {

class DataDir;
class Random;
struct MatchState;

// The records of an innings just ended: career statistics of both teams, the end-of-innings
// block of the commentary file and the innings card of the score file.
void writeInningsRecords(const DataDir& dir, MatchState& m);
// The result blocks of the score and commentary files, with the summary between them unless the
// match was abandoned.
void writeResultRecords(const DataDir& dir, MatchState& m, const std::string& manOfTheMatch,
                        Random& words);

}  // namespace longroom
