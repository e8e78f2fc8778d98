#pragma once

namespace longroom {

struct Session;

// The program's outer loop; returns when the user leaves through entry 6.
void runMainMenu(Session& session);
void teamsSubmenu(Session& session);
void oldScoresSubmenu(Session& session);

}  // namespace longroom
