#pragma once

#include <array>
#include <string>

#include "match/match_state.h"

namespace longroom {

class DataDir;
struct Session;

// Asks for a team code under the wide listing of team files until it names a team file (once in
// deletion mode); sets session.pickedCode; the console's escape flag tells whether the user
// backed out.
void pickFromWideListing(Session& session);
// The table of all teams with their match records, from the cursor row.
void ShowTeamTable(Session& session);
// The same pick, below the team table.
void pickBelowTeamTable(Session& session);

// A side as Load side reads it: header name and code, and squad entries 1 to 11.
struct LoadedSide {
  std::string name;
  std::string code;
  std::array<SquadEntry, kSlots + 1> squad{};
};
LoadedSide loadSide(const DataDir& dir, const std::string& fileName);

}  // namespace longroom
