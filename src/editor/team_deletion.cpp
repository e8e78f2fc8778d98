#include "editor/team_deletion.h"

#include "shell/session.h"

namespace longroom {

// Not built yet: returns to the menu it came from.
void teamDeletionFromPick(Session& s) { s.teamPickMode = -1; }

}  // namespace longroom
