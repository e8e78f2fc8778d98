#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace longroom {

class Console;

inline constexpr const char* kTitleName = "MARLOWEVANTIS";
inline constexpr const char* kTitleNameMixed = "Marlowevantis";

void setNormalColours(Console& con);     // 7 on 0
void setHighlightColours(Console& con);  // 14 on 9
void setInverseColours(Console& con);    // 0 on 7

// "[Y/N]?" after the cursor; 1 for Y, -1 for N.
int yesNo(Console& con);
// The edited text field drawn as a row of full stops; sets the console's field flags.
std::string textField(Console& con, int row, int col, int maxLength, std::string initial);
// A text field that takes digits only; an empty entry gives 0.
int digitsField(Console& con, int row, int col, int maxLength, double initial);
void centredText(Console& con, std::string_view text, int row);
void clearRow(Console& con, int row);
// The six-line title box from column 1 of the cursor row; the cursor ends below it.
void titleBox(Console& con);
// "Marlowevantis's Longroomspectacle" centred on row 24.
void titleLine(Console& con);
// Waits for one key and prints it at the cursor.
void waitKeyAndEcho(Console& con);
// The red question of the match screens; true when the user answers Y.
bool quitConfirmation(Console& con);

}  // namespace longroom
