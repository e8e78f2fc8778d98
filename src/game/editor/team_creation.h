#pragma once

#include <string>

namespace longroom {

struct Session;

// Creates a team with its 18 players (n is the team's number on the screen).
void teamCreation(Session& session, int n);

}  // namespace longroom
