#pragma once

namespace longroom {

struct Session;

// Clears the career figures of one team or, confirming each, of every team; the names, styles,
// averages and batting order stay, so the teams stay playable.
void eraseStatistics(Session& session);

}  // namespace longroom
