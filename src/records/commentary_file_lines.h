#pragma once

#include <string>

namespace longroom {

class CommentaryFile;
struct MatchState;

// The over and ball of the delivery in progress ("0.1" for the first ball, "1.1" for the
// seventh) and the blanks that indent a line under it.
std::string overAndBallText(int inningsBalls);
std::string commentaryIndent(int inningsBalls);

// The block under a wicket's ball line: the dismissed striker's figures and how he was out,
// then the bowler's fourth or fifth wicket.
void writeDismissedBatsman(CommentaryFile& file, const MatchState& m, int dismissalCode);
// The block at an over's end: the remark on a spell just completed, then the over, the score,
// the rates, the bowler's figures and both batsmen.
void writeEndOfOver(CommentaryFile& file, const MatchState& m);

}  // namespace longroom
