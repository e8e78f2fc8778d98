#pragma once

namespace longroom {

struct Session;

// The results table, then every team's page in turn, then the records gathered from them all.
void allTeamsWalk(Session& session);

}  // namespace longroom
