#pragma once

#include <optional>
#include <string_view>

#include "store/team_file.h"

namespace longroom {

class DataDir;

// True when the folder holds at least one file that passes the team-file test.
bool holdsATeamFile(const DataDir& dir);

// The sample team of this code (case-blind) as its team file would hold it; nothing for a code
// that is not one of the samples.
std::optional<TeamFile> sampleTeamFile(std::string_view code);

// Writes the program's own sample teams when the folder holds no team file.
void installSampleTeamsIfEmpty(const DataDir& dir);

}  // namespace longroom
