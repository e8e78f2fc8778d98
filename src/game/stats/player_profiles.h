#pragma once

#include <string>

namespace longroom {

struct Session;

// Given a team file, one screen per player with his whole career (Backspace goes back, Escape
// ends); given nothing, the team table, a pick and that team's page.
void showPlayerProfiles(Session& session, const std::string& fileName);

}  // namespace longroom
