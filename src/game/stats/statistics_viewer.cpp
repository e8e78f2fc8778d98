#include "game/stats/statistics_viewer.h"

#include "game/menu/session.h"
#include "game/stats/statistics_menu.h"
#include "game/stats/team_page.h"
#include "store/team_file.h"

namespace longroom {

void statisticsViewer(Session& s, const std::string& teamCode) {
  if (teamCode.empty()) {
    statisticsMenu(s);
  } else {
    showOneTeam(s, teamFileName(teamCode));
  }
}

}  // namespace longroom
