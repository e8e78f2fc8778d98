#include "records/last_score_viewer.h"

#include "records/score_pager.h"
#include "shell/console.h"
#include "shell/data_dir.h"
#include "shell/prompts.h"
#include "shell/session.h"

namespace longroom {

void showLastScore(Session& s) {
  Console& con = s.con;
  con.cls();
  con.locate(7, 1);
  pageScoreLines(con, s.dir.readLines("score.txt"));
  con.printAt(14, 1, "Do you want to make a save a copy of the scores ");
  if (yesNo(con) != 1) return;
  con.printAt(15, 1, "Enter Filename: ");
  con.lineBreak();
  std::string name = askCopyName(con, 15, 25, ".sct");
  con.locate(17, 1);
  con.print("Saving file as " + name + ".sct", true);
  con.lineBreak();
  s.dir.copyConfirming(con, "score.txt", name + ".sct");
  con.lineBreak();
  con.print("Press any key to continue");
  con.waitKey();
}

}  // namespace longroom
