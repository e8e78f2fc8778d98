#pragma once

#include <optional>
#include <string>

#include "engine/loaded_side.h"

namespace longroom {

class DataDir;

// A side of the batch as the match setup would load it.
struct BatchSide {
  LoadedSide loaded;
  std::string code;  // the code as given, in upper case
  std::string file;  // the file's name in the data folder
};

struct BatchTeams {
  BatchSide team1, team2;
};

// One side by code (case-blind): its team file, or in a folder with no team file the sample team
// of that code; on a fault returns nothing and puts one line into `error`.
std::optional<BatchSide> loadBatchSide(const DataDir& dir, const std::string& code,
                                       std::string& error);

// Both sides by code (case-blind); on a fault returns nothing and puts one line into `error`.
std::optional<BatchTeams> loadBatchTeams(const DataDir& dir, const std::string& code1,
                                         const std::string& code2, std::string& error);

}  // namespace longroom
