#pragma once

#include <string>

namespace longroom {

struct Session;

// Picks a team (asking once) and offers to delete it.
void teamDeletionFromPick(Session& session);
// Offers to delete the file of the team just picked; nothing happens for an empty code.
void teamDeletion(Session& session, const std::string& fileName);

}  // namespace longroom
