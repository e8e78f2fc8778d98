#pragma once

#include <string>

namespace longroom {

class BestPerformances;
struct Session;

// One team's page of career figures. Given the walk's records, every listed player is also
// offered to them, and the player rows are left out while the walk gathers records only (the
// console's escape flag is 1). Ends with the two prompt rows of its mode, without waiting.
void showTeamPage(Session& session, const std::string& fileName, BestPerformances* walkRecords);

// The page of one team, then P (either case) opens its player profiles.
void showOneTeam(Session& session, const std::string& fileName);

}  // namespace longroom
