#pragma once

#include <string>
#include <string_view>

namespace longroom {

// Code page 437 text (names as the team files hold them) in UTF-8, for the terminal and JSON;
// every byte is its glyph (0 a blank, 1 to 31 and 127 the PC's pictures).
std::string utf8Of(std::string_view cp437Text);

}  // namespace longroom
