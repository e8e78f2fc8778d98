#pragma once

#include <string_view>

namespace longroom {

class Console;

// Prints a text from the cursor with at most one word-boundary break, ending with a line end;
// mode 1 indents the continuation after the first word.
void wrapPrint(Console& con, std::string_view text, int mode);

}  // namespace longroom
