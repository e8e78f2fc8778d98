#include "game/archive/score_pager.h"

#include "console/console.h"
#include "console/prompts.h"
#include "store/data_dir.h"

namespace longroom {

bool isPageMark(std::string_view line) { return line.find("-X-") != std::string_view::npos; }

void pageScoreLines(Console& con, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (!isPageMark(line)) {
      con.print(line, true);
      continue;
    }
    setNormalColours(con);
    con.printAt(24, 25, "Press Any key to continue");
    Key k = con.waitKey();
    con.cls();
    if (k == kEscape) return;
  }
}

std::string askCopyName(Console& con, int row, int col, std::string_view extension) {
  for (;;) {
    std::string name = textField(con, row, col, 8, "");
    if (!name.empty() && DataDir::isSafeName(name + std::string(extension))) return name;
  }
}

}  // namespace longroom
