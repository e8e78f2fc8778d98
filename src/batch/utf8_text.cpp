#include "batch/utf8_text.h"

#include "base/cp437.h"

namespace longroom {

std::string utf8Of(std::string_view cp437Text) {
  std::string out;
  for (unsigned char byte : cp437Text) {
    char32_t c = byte < 0x80 ? byte : cp437ToUnicode(byte);
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace longroom
