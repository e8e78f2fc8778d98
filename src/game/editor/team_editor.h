#pragma once

#include <string>

namespace longroom {

struct Session;

// Edits the players, the name and the batting order of a team, or deletes it.
void teamEditor(Session& session);

}  // namespace longroom
