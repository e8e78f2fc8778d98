#pragma once

namespace longroom {

class Console;
struct MatchState;

// The score panel, match title and title box at the top of the in-match screen; leaves the
// cursor at row 7, column 1 and sets oversText.
void drawOverSummary(Console& con, MatchState& m);
// The striker, non-striker and bowler rows 20 to 22.
void drawCreaseRows(Console& con, const MatchState& m);
// The runs-per-over graph, page by page; clears the screen before and after.
void showOverGraph(Console& con, const MatchState& m);

}  // namespace longroom
