#pragma once

#include <string>

namespace longroom {

class RecordText;
struct MatchState;

// The three sections of an innings card in the score file.
void writeBattingSection(RecordText& out, const MatchState& m);
void writeBowlingSection(RecordText& out, const MatchState& m);
// Brings the current partnership up to date first.
void writePartnershipSection(RecordText& out, MatchState& m);

// Figures every section repeats.
int extrasOf(const MatchState& m);
std::string scoreOf(const MatchState& m);  // " 245/7": number text, "/", wickets
std::string inningsOversText(const MatchState& m);

}  // namespace longroom
