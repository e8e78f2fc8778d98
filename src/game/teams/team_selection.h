#pragma once

#include "engine/loaded_side.h"

namespace longroom {

class DataDir;
struct Session;

// Asks for a team code under the wide listing of team files until it names a team file (once in
// deletion mode); sets session.pickedCode; the console's escape flag tells whether the user
// backed out.
void pickFromWideListing(Session& session);
// The table of all teams with their match records, from the cursor row.
void showTeamTable(Session& session);
// The same pick, below the team table.
void pickBelowTeamTable(Session& session);
// The row the pick below a table that left the cursor on this row asks on (row 3 when it falls
// back to the wide listing).
int promptRowBelowTable(int tableEndRow);

}  // namespace longroom
