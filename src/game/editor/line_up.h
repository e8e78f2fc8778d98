#pragma once

#include <string>

namespace longroom {

struct Session;

// The squad of a team as a list (11 or 18 players); positions 12 to 18 are dim.
void lineUpList(Session& session, const std::string& teamCode, int players);
// Lets the user swap players of a team until Escape; S opens the team's statistics.
void battingOrderChange(Session& session, const std::string& teamCode);

}  // namespace longroom
