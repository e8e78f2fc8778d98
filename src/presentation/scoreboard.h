#pragma once

namespace longroom {

class Console;
struct MatchState;

// The score panel, match title and title box at the top of the in-match screen; leaves the
// cursor at row 7, column 1 and sets oversText.
void DrawOverSummary(Console& con, MatchState& m);
// The striker, non-striker and bowler rows 20 to 22.
void DrawCreaseRows(Console& con, const MatchState& m);
// The runs-per-over graph, page by page; clears the screen before and after.
void ShowOverGraph(Console& con, const MatchState& m);

}  // namespace longroom
