#include "editor/team_editor.h"

#include "shell/session.h"

namespace longroom {

// Not built yet: returns to the menu it came from.
void teamEditor(Session&) {}

}  // namespace longroom
