#pragma once

#include <string>
#include <vector>

#include "store/data_dir.h"
#include "store/team_file.h"

namespace longroom::testing {

// A player at his place in the batting order, with styles and averages but no career yet.
inline TeamRecord freshPlayer(int position, const std::string& name,
                              const std::string& bowlStyle = "Right Arm Medium") {
  TeamRecord r;
  r.position = static_cast<std::int16_t>(position);
  r.name = TeamRecord::field(name, 20);
  r.batStyle = TeamRecord::field("Right Handed Batsman", 20);
  r.battingAverage = 30;
  r.bowlStyle = TeamRecord::field(bowlStyle, 22);
  r.bowlingAverage = 40;
  return r;
}

// A team file with the signature and a header of the given match record; `players` go to the
// records their positions name (a removed player, position 99, to the next free one).
inline void writeTeam(const DataDir& dir, const std::string& code, const std::string& name,
                      const std::vector<TeamRecord>& players, int played = 0, int won = 0,
                      int lost = 0, int tied = 0) {
  TeamFile file;
  int spare = 18;
  for (const TeamRecord& p : players) file.setRecord(p.position == 99 ? spare-- : p.position, p);
  TeamRecord signature;
  signature.name = TeamRecord::field(kSignatureName, 20);
  signature.batStyle = TeamRecord::field(kSignatureStyle, 20);
  file.setRecord(kSignatureRecord, signature);
  TeamRecord header;
  header.name = TeamRecord::field(name, 20);
  header.batStyle = TeamRecord::field(code, 20);
  header.played() = static_cast<std::int16_t>(played);
  header.won() = static_cast<std::int16_t>(won);
  header.lost() = static_cast<std::int16_t>(lost);
  header.tied() = tied;
  file.setRecord(kHeaderRecord, header);
  file.save(dir, code + ".src");
}

}  // namespace longroom::testing
