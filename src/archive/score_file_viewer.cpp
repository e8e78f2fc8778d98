#include "archive/score_file_viewer.h"

#include "archive/file_name_prompt.h"
#include "records/score_pager.h"
#include "shell/console.h"
#include "shell/data_dir.h"
#include "shell/prompts.h"
#include "shell/session.h"

namespace longroom {

void scoreFileViewer(Session& s) {
  Console& con = s.con;
  auto file = pickArchiveFile(s, ".sct");
  if (!file) return;
  con.cls();
  con.locate(7, 1);
  pageScoreLines(con, s.dir.readLines(*file));
  con.printAt(14, 1, "Do you want to make a save a copy of the scores ");
  if (yesNo(con) == 1) {
    con.printAt(15, 1, "Enter Filename: ");
    std::string name = askCopyName(con, 15, 25, ".sct");
    s.dir.copyConfirming(con, *file, name + ".sct");
    con.printAt(17, 1, "File saved as " + name + ".sct");
    con.waitKey();
  }
  setNormalColours(con);
}

}  // namespace longroom
