#include "game/common/folder_screens.h"

#include "base/text.h"
#include "console/console.h"
#include "console/prompts.h"
#include "store/data_dir.h"

namespace longroom {

bool copyConfirming(Console& con, const DataDir& dir, std::string_view source,
                    std::string_view target) {
  auto from = dir.resolve(source);
  if (!from) return true;
  if (!DataDir::isSafeName(target)) return false;
  auto to = dir.resolve(target);
  if (to && *to == *from) return true;
  if (to) {
    // The question gets a row of its own, with nothing of an earlier screen left in it.
    int row = con.cursorRow();
    clearRow(con, row);
    con.locate(row, 1);
    con.print("File exists, overwrite it? ");
    if (yesNo(con) != 1) return false;
  }
  auto content = dir.readAll(*from);
  return content && dir.replaceAtomically(target, *content);
}

void wideListing(Console& con, const DataDir& dir, std::string_view extension) {
  auto names = dir.list(extension);
  con.locate(con.cursorRow(), 1);
  int inRow = 0;
  for (const auto& n : names) {
    std::string shown = toUpper(n);
    if (shown.size() > 15) shown = shown.substr(0, 15);
    con.print(padRight(shown, 16));
    if (++inRow == 5) {
      con.lineBreak();
      inRow = 0;
    }
  }
  if (inRow > 0) con.lineBreak();
}

}  // namespace longroom
