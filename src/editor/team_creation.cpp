#include "editor/team_creation.h"

#include "shell/session.h"

namespace longroom {

// Not built yet: returns to the menu it came from.
void teamCreation(Session&, int) {}

}  // namespace longroom
