#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/batch_teams.h"

namespace longroom {

class DataDir;

// The sides of a tournament by code, in the order given (case-blind), or every team file of the
// folder in the listing's order for the one word "all"; a folder with no team file plays the
// sample teams. On a fault returns nothing and puts one line into `error`: a code with no team
// file, a file that is not a team file, a team given twice, two files of the same team (by name
// or code), an eleven with an empty place, or fewer than 2 or more than 16 sides.
std::optional<std::vector<BatchSide>> loadTournamentSides(const DataDir& dir,
                                                          const std::vector<std::string>& codes,
                                                          std::string& error);

}  // namespace longroom
