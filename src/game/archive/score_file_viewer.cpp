#include "game/archive/score_file_viewer.h"

#include "console/console.h"
#include "console/prompts.h"
#include "game/archive/file_name_prompt.h"
#include "game/archive/score_pager.h"
#include "game/common/folder_screens.h"
#include "game/menu/session.h"
#include "store/data_dir.h"

namespace longroom {

void scoreFileViewer(Session& s) {
  Console& con = s.con;
  auto file = pickArchiveFile(s, ".sct");
  if (!file) return;
  con.cls();
  con.locate(7, 1);
  pageScoreLines(con, s.dir.readLines(*file, kLargestShownFile));
  con.printAt(14, 1, "Do you want to make a save a copy of the scores ");
  if (yesNo(con) == 1) {
    con.printAt(15, 1, "Enter Filename: ");
    std::string name = askCopyName(con, 15, 25, ".sct");
    CopyOutcome copied = copyConfirming(con, s.dir, *file, name + ".sct");
    if (copied == CopyOutcome::kCopied) con.printAt(17, 1, "File saved as " + name + ".sct");
    if (copied == CopyOutcome::kFailed) con.printAt(17, 1, kCopyFailed);
    con.waitKey();
  }
  setNormalColours(con);
}

}  // namespace longroom
