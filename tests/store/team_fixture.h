#pragma once

#include <string>

#include "store/data_dir.h"
#include "store/new_team.h"
#include "store/team_file.h"

namespace longroom::testing {

// A team file with `players` players named "Player 1", "Player 2", ..., each with statistics
// that tell them apart (matches = 10 × position, runs = 1000 + position).
inline TeamFile fixtureTeam(const std::string& name, const std::string& code, int players = 18) {
  TeamFile file = newTeamFile(name, code);
  for (int p = 1; p <= players; ++p) {
    TeamRecord r = newPlayer(p, "Player " + std::to_string(p), "Right Handed Batsman", 20 + p,
                             p % 2 ? "Right Arm Off Spin" : "Left Arm Fast", 40 + p);
    r.matches = static_cast<std::int16_t>(10 * p);
    r.runs = 1000 + p;
    r.bestWickets = static_cast<std::int16_t>(p % 5);
    r.reserved = static_cast<std::int16_t>(p);
    file.setRecord(p, r);
  }
  return file;
}

inline void writeFixtureTeam(const DataDir& dir, const std::string& fileName,
                             const std::string& name, int players = 18) {
  fixtureTeam(name, fileName.substr(0, 3), players).save(dir, fileName);
}

}  // namespace longroom::testing
