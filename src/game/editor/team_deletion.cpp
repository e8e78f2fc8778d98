#include "game/editor/team_deletion.h"

#include "console/console.h"
#include "console/prompts.h"
#include "game/menu/session.h"
#include "game/teams/team_selection.h"
#include "store/data_dir.h"
#include "store/team_file.h"

namespace longroom {

void teamDeletionFromPick(Session& s) {
  pickFromWideListing(s);
  if (s.con.flags.escape == 1) return;
  teamDeletion(s, teamFileName(s.pickedCode));
}

void teamDeletion(Session& s, const std::string& fileName) {
  Console& con = s.con;
  if (fileName == teamFileName("")) return;
  for (int row : {22, 23, 24}) clearRow(con, row);
  // A missing file's name reads as zero bytes, which show as blank cells.
  std::string name = trim(TeamFile::read(s.dir, fileName).record(kHeaderRecord).name);
  con.locate(22, 1);
  con.print("Do you want to delete " + (name.empty() ? std::string("it") : name) + " ");
  if (yesNo(con) != 1) return;
  // Only a team file is ever deleted.
  const char* outcome = "NOT A TEAM FILE: NOTHING DELETED";
  if (isTeamFile(s.dir, fileName)) {
    outcome = s.dir.remove(fileName) ? "File Deleted" : "THE TEAM FILE COULD NOT BE DELETED";
  }
  clearRow(con, 22);
  centredText(con, outcome, 24);
  waitKeyAndEcho(con);
}

}  // namespace longroom
