#include "console/wrap_print.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "console/console.h"

namespace longroom {

void wrapPrint(Console& con, std::string_view text, int mode) {
  int margin = con.cursorCol();
  if (mode == 1) {
    std::size_t blank = text.find(' ');
    margin = (blank == std::string_view::npos ? 0 : static_cast<int>(blank) + 1) + 2;
  }
  margin = std::min(margin, kCols - 1);
  const std::size_t width = static_cast<std::size_t>(kCols - margin);
  const std::string t = trimRight(text) + " ";
  if (t.size() < width) {
    con.print(t, true);
    return;
  }
  auto newRow = [&] {
    con.lineBreak();
    con.locate(con.cursorRow(), margin);
  };
  std::size_t start = 0;  // 0-based: the word runs from start to the blank at close
  std::size_t close = t.find(' ', start);
  while (close + 1 < t.size()) {
    // 1-based positions: the word starts at start + 1 and its blank stands at close + 1.
    bool reachesWidth = start + 1 < width && close + 1 >= width;
    // A word that starts near the edge would otherwise be cut in two by the screen's own wrap.
    int blankColumn = con.cursorCol() + static_cast<int>(close - start);
    bool reachesEdge = con.cursorCol() > margin && blankColumn >= kCols - 1;
    if (reachesWidth || reachesEdge) newRow();
    con.print(t.substr(start, close - start));
    con.print(" ");
    start = close + 1;
    close = t.find(' ', start);
  }
  const std::string last = t.substr(start, close - start);
  if (static_cast<int>(last.size()) + con.cursorCol() + 2 >= kCols) newRow();
  con.print(last, true);
}

}  // namespace longroom
