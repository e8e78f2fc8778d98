#pragma once

#include <optional>

namespace longroom {

// The letter of the terminal's line-drawing set (the VT100 alternate characters that curses
// names ACS_*) that stands for a code page 437 glyph, for a terminal whose locale cannot show
// the glyph itself; nothing for a glyph the set lacks. Double lines are drawn single.
std::optional<char> lineDrawingLetter(unsigned char code);

}  // namespace longroom
