#include "game/scoreboard/commentary_screen.h"

#include "console/console.h"
#include "console/prompts.h"
#include "console/wrap_print.h"

namespace longroom {

void ConsoleCommentaryScreen::clearRow(int row) { longroom::clearRow(con_, row); }

void ConsoleCommentaryScreen::locate(int row, int col) { con_.locate(row, col); }

void ConsoleCommentaryScreen::printAt(int row, int col, const std::string& text) {
  con_.printAt(row, col, text);
}

void ConsoleCommentaryScreen::showLine(const std::string& line) {
  con_.locate(17, 1);
  if (line.size() > 80) {
    longroom::clearRow(con_, 18);
    con_.locate(17, 1);
    wrapPrint(con_, line, 0);
  } else {
    con_.print(line, true);
  }
}

void ConsoleCommentaryScreen::pause(double seconds) { con_.pause(seconds); }

}  // namespace longroom
