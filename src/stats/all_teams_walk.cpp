#include "stats/all_teams_walk.h"

#include "shell/console.h"
#include "shell/data_dir.h"
#include "shell/session.h"
#include "stats/best_performances.h"
#include "stats/player_profiles.h"
#include "stats/results_table.h"
#include "stats/team_listing.h"
#include "stats/team_page.h"

namespace longroom {

void allTeamsWalk(Session& s) {
  Console& con = s.con;
  con.cls();
  s.dir.bareListing(".src");
  BestPerformances records;
  showResultsTable(s);
  // From here the escape flag says whether the pages are skipped and only the records gathered.
  con.flags.escape = con.waitKey() == kEscape ? 1 : -1;
  for (const std::string& name : teamListing(s.dir)) {
    ShowTeamPage(s, name, &records);
    if (con.flags.escape != -1) continue;
    Key k = con.waitKey();
    if (upperKey(k) == 'P') {
      ShowPlayerProfiles(s, name);
    } else if (k == kEscape) {
      con.flags.escape = 1;
    }
  }
  if (con.flags.escape == -1) con.waitKey();
  con.flags.escape = 1;
  records.show(con);
}

}  // namespace longroom
