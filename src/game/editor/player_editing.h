#pragma once

#include <string>

namespace longroom {

struct Session;

// Edits player p (1 to 18) of a team file on rows 21 to 25 of the editor screen and offers to
// save him; a player saved without a name frees his slot. True when the user wants to edit
// other players.
bool editPlayer(Session& session, const std::string& fileName, int p);

}  // namespace longroom
