#include "store/sample_teams.h"

#include "base/text.h"
#include "store/data_dir.h"
#include "store/new_team.h"
#include "store/sample_squads.h"

namespace longroom {
namespace {

TeamFile teamFileOf(const SampleTeam& team) {
  TeamFile file = newTeamFile(team.name, team.code);
  int position = 1;
  for (const SamplePlayer& p : team.players) {
    const char* batStyle = p.hand == 'L' ? "Left Handed Batsman" : "Right Handed Batsman";
    file.setRecord(position, newPlayer(position, p.name, batStyle, p.battingAverage, p.bowlStyle,
                                       p.bowlingAverage));
    ++position;
  }
  return file;
}

}  // namespace

bool holdsATeamFile(const DataDir& dir) {
  for (const auto& name : dir.list(".src")) {
    if (isTeamFile(dir, name)) return true;
  }
  return false;
}

std::optional<TeamFile> sampleTeamFile(std::string_view code) {
  for (const SampleTeam& team : sampleTeams()) {
    if (toUpper(code) == team.code) return teamFileOf(team);
  }
  return std::nullopt;
}

void installSampleTeamsIfEmpty(const DataDir& dir) {
  if (holdsATeamFile(dir)) return;
  for (const SampleTeam& team : sampleTeams()) {
    std::string fileName = teamFileName(team.code);
    // A stray file of the same name is the user's: it is left alone.
    if (!dir.exists(fileName)) teamFileOf(team).save(dir, fileName);
  }
}

}  // namespace longroom
