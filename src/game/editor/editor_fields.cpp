#include "game/editor/editor_fields.h"

#include <string>

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"

namespace longroom {

int editorDigitsField(Console& con, int row, int col, int maxLength, double initial) {
  for (;;) {
    con.flags.tab = -1;
    con.flags.fieldDone = -1;
    std::string entry = trim(textField(con, row, col, maxLength, numberTextBare(initial)));
    bool digitsOnly = entry.find_first_not_of("0123456789") == std::string::npos;
    if (!digitsOnly) {
      centredText(con, "Input Numbers Only", 24);
      con.waitKey();
    }
    clearRow(con, 24);
    if (digitsOnly) {
      con.flags.escape = -1;
      return entry.empty() ? 0 : std::stoi(entry);
    }
  }
}

}  // namespace longroom
