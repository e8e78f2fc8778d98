#pragma once

#include <string>

namespace longroom {

struct Session;

// Picks a team (asking once) and offers to delete it.
void teamDeletionFromPick(Session& session);

}  // namespace longroom
