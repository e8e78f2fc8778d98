// Arbitrary bytes as a team file: every reader of team files must take them without a crash,
// a hang or a read outside a buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/stats/all_teams_walk.h"
#include "game/stats/player_profiles.h"
#include "game/stats/statistics_viewer.h"
#include "game/teams/team_selection.h"
#include "screen_run.h"
#include "store/team_file.h"
#include "support/virtual_session.h"

using namespace longroom;
using fuzzing::runScreen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  // Built on the first input and kept for the whole process, so its folder and screen carry over
  // from one input to the next.
  static testing::VirtualSession* v = new testing::VirtualSession(1);
  v->scratch.write("FUZ.src", bytes);
  isTeamFile(v->dir, "FUZ.src");
  TeamFile file = TeamFile::read(v->dir, "FUZ.src");
  // The record numbers do not depend on the input's size, so even an empty file is asked for all
  // 23, 0 to 22.
  for (int n = 0; n <= 22; ++n) file.record(n);
  loadSide(v->dir, "FUZ.src");
  // The shared screen still holds what the previous input drew.
  v->con.cls();
  v->con.locate(1, 1);
  showTeamTable(v->session);

  const std::string pages(30, ' ');
  const std::map<std::string, std::string> team = {{"FUZ.src", bytes},
                                                   {"flssrc.txt", "FUZ.src\r\n"}};
  // Each runScreen call makes its own session and folder, so no screen sees what an earlier one
  // left.
  runScreen(team, "P" + pages + "\x1b", [](Session& s) { statisticsViewer(s, "FUZ"); });
  runScreen(team, pages + "\b\b" + pages + "\x1b",
            [](Session& s) { showPlayerProfiles(s, "FUZ.src"); });
  runScreen(team, pages + pages, [](Session& s) { allTeamsWalk(s); });
  return 0;
}
