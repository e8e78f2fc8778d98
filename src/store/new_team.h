#pragma once

#include <string_view>

#include "store/team_file.h"

namespace longroom {

inline constexpr int kSquadSize = 18;

// A team file as creation starts it: 20 records, the signature in 19, the header with the team's
// name and code in 20, every other field zero.
TeamFile newTeamFile(std::string_view teamName, std::string_view code);

// A player record at a position with zero statistics.
TeamRecord newPlayer(int position, std::string_view name, std::string_view batStyle,
                     int battingAverage, std::string_view bowlStyle, int bowlingAverage);

// Writes one player into a team file by atomic replacement; only a team file is written.
bool savePlayer(const DataDir& dir, std::string_view fileName, int position,
                const TeamRecord& player);

}  // namespace longroom
