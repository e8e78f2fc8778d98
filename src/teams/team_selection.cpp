#include "teams/team_selection.h"

#include "shell/session.h"

namespace longroom {

// Not built yet.
void pickFromWideListing(Session& s) { s.teamPickMode = -1; }
void ShowTeamTable(Session&) {}
void pickBelowTeamTable(Session& s) { s.teamPickMode = -1; }
LoadedSide loadSide(const DataDir&, const std::string&) { return {}; }

}  // namespace longroom
