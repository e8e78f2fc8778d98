// Arbitrary file names in the data folder (NUL bytes part them; a name that begins with 'T' holds
// a team, any other a few bytes): the team table, the pick under it and under the wide listing,
// and the walk through every team must list them without a crash, a hang or a read outside a
// buffer.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/stats/all_teams_walk.h"
#include "game/teams/team_selection.h"
#include "screen_run.h"
#include "store/sample_squads.h"
#include "store/sample_teams.h"
#include "store/team_file.h"

using namespace longroom;
using fuzzing::runScreen;

namespace {

// A name the folder can hold: one path component, no NUL.
bool fileNameOf(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.size() < 200 &&
         name.find('/') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string team = sampleTeamFile(sampleTeams().front().code)->bytes();
  std::map<std::string, std::string> files;
  std::string name;
  for (std::size_t i = 0; i <= size; ++i) {
    if (i < size && data[i] != 0) {
      name += static_cast<char>(data[i]);
      continue;
    }
    if (name.size() > 1 && fileNameOf(name.substr(1)) && files.size() < 40) {
      files[name.substr(1)] = name[0] == 'T' ? team : name;
    }
    name.clear();
  }
  const std::string pages(40, ' ');
  runScreen(files, "brm\r", [](Session& s) {
    showTeamTable(s);
    pickBelowTeamTable(s);
  });
  runScreen(files, "zz\rbrm\r", [](Session& s) { pickFromWideListing(s); });
  runScreen(files, pages + pages, [](Session& s) { allTeamsWalk(s); });
  return 0;
}
