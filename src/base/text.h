#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace longroom {

// Text with trailing blanks removed.
std::string trimRight(std::string_view text);
std::string trim(std::string_view text);
// Code page 437 text in capitals: the ASCII letters and the accented ones that have a capital.
std::string toUpper(std::string_view text);
// ASCII letters only.
std::string toLower(std::string_view text);
// Text cut or padded with blanks to exactly `width` characters.
std::string padRight(std::string_view text, std::size_t width);

}  // namespace longroom
