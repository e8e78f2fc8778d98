#include "game/common/folder_screens.h"

#include "base/text.h"
#include "console/console.h"
#include "console/prompts.h"
#include "store/data_dir.h"

namespace longroom {

void copyConfirming(Console& con, const DataDir& dir, std::string_view source,
                    std::string_view target) {
  auto from = dir.resolve(source);
  if (!from || !DataDir::isSafeName(target)) return;
  auto to = dir.resolve(target);
  if (to && *to == *from) return;
  if (to) {
    con.print("File exists, overwrite it? ");
    if (yesNo(con) != 1) return;
  }
  if (auto content = dir.readAll(*from)) dir.replaceAtomically(target, *content);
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
