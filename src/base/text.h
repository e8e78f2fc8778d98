#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace longroom {

// Text with trailing blanks removed.
std::string trimRight(std::string_view text);
std::string trim(std::string_view text);
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
// Text cut or padded with blanks to exactly `width` characters.
std::string padRight(std::string_view text, std::size_t width);

}  // namespace longroom
