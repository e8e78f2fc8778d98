#include "console/prompts.h"

#include <cctype>

#include "base/cp437.h"
#include "base/number_format.h"
#include "console/console.h"

namespace longroom {

void setNormalColours(Console& con) { con.color(7, 0); }
void setHighlightColours(Console& con) { con.color(14, 9); }
void setInverseColours(Console& con) { con.color(0, 7); }

namespace {

// A key printed at the cursor: a control key shows as its glyph, an extended key as its zero
// byte (a blank).
void echoKey(Console& con, Key k) {
  con.print(std::string(1, isExtended(k) ? '\0' : static_cast<char>(k)));
}

}  // namespace

int yesNo(Console& con) {
  int result = 0;
  int row = con.cursorRow();
  int col = con.cursorCol();
  con.printAt(row, col + 1, "[Y/N]?");
  while (result == 0) {
    con.locate(row, col + 8, true);
    Key k = con.waitKey();
    echoKey(con, upperKey(k));
    if (upperKey(k) == 'Y') result = 1;
    if (upperKey(k) == 'N') result = -1;
  }
  con.locate(row, col + 10, false);
  return result;
}

std::string textField(Console& con, int row, int col, int maxLength, std::string initial) {
  con.flags.escape = -1;
  con.flags.unshown = -1;
  std::string text = initial == "0" ? std::string() : initial;
  if (static_cast<int>(text.size()) > maxLength) text.resize(maxLength);
  Key ending = 0;
  for (;;) {
    con.printAt(row, col, std::string(maxLength, '.'));
    con.locate(row, col, true);
    con.print(text);
    Key k = con.waitKey();
    if (k == kEscape) {
      con.flags.escape = 1;
      ending = k;
      break;
    }
    if (k == kEnter || k == kTab) {
      ending = k;
      break;
    }
    if (k == kUnshownCharacter) con.flags.unshown = 1;
    if (isCombiningMark(k)) {
      auto accented = text.empty() ? std::nullopt
                                   : composeCp437(static_cast<unsigned char>(text.back()),
                                                  static_cast<char32_t>(k - kCombiningMark));
      if (accented) {
        text.back() = static_cast<char>(*accented);
      } else {
        con.flags.unshown = 1;
      }
    }
    if (k == kBackspace) {
      if (!text.empty()) text.pop_back();
    } else if (!isExtended(k)) {
      if (static_cast<int>(text.size()) < maxLength) text += static_cast<char>(k);
    }
  }
  if (ending == kTab) con.flags.tab = 1;
  if (ending == kEnter || ending == kEscape) con.flags.fieldDone = 1;
  con.printAt(row, col, std::string(maxLength + 1, ' '));
  con.locate(row, col - 1, false);
  con.print(" " + text + " ", true);
  return text;
}

int digitsField(Console& con, int row, int col, int maxLength, double initial) {
  for (;;) {
    std::string text = trim(textField(con, row, col, maxLength, numberTextBare(initial)));
    bool digitsOnly = true;
    for (char c : text) {
      if (c < '0' || c > '9') digitsOnly = false;
    }
    if (!digitsOnly) {
      centredText(con, "Input Numbers Only", 24);
      con.waitKey();
    }
    clearRow(con, 24);
    if (digitsOnly) {
      con.flags.escape = -1;
      int value = 0;
      for (char c : text) value = value * 10 + (c - '0');
      return value;
    }
  }
}

void centredText(Console& con, std::string_view text, int row) {
  con.locate(row, centredColumn(static_cast<int>(text.size())));
  con.print(text);
}

void clearRow(Console& con, int row) {
  con.locate(row, 1);
  con.print(std::string(80, ' '));
}

void titleBox(Console& con) {
  const std::string line(23, static_cast<char>(196));
  const std::string side(1, static_cast<char>(179));
  const std::string lines[6] = {
      std::string(1, static_cast<char>(218)) + line + std::string(1, static_cast<char>(191)),
      side + " THE LONGROOMSPECTACLE " + side,
      side + "      Version 5.2      " + side,
      side + "     Programmed by     " + side,
      side + "     " + kTitleName + "     " + side,
      std::string(1, static_cast<char>(192)) + line + std::string(1, static_cast<char>(217)),
  };
  int row = con.cursorRow();
  for (const auto& l : lines) {
    con.locate(row++, 1);
    con.print(l, true);
  }
}

void titleLine(Console& con) {
  centredText(con, std::string(kTitleNameMixed) + "'s Longroomspectacle", 24);
}

void waitKeyAndEcho(Console& con) { echoKey(con, con.waitKey()); }

bool quitConfirmation(Console& con) {
  con.color(4, 8);
  con.printAt(23, 23, "Do you really want to quit");
  bool yes = yesNo(con) == 1;
  setNormalColours(con);
  clearRow(con, 23);
  return yes;
}

}  // namespace longroom
