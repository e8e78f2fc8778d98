#include "stats/statistics_viewer.h"

#include "shell/session.h"
#include "stats/statistics_menu.h"
#include "stats/team_page.h"
#include "teams/team_file.h"

namespace longroom {

void statisticsViewer(Session& s, const std::string& teamCode) {
  if (teamCode.empty()) {
    statisticsMenu(s);
  } else {
    showOneTeam(s, teamFileName(teamCode));
  }
}

}  // namespace longroom
