#include "batch/utf8_text.h"

#include "base/cp437.h"

namespace longroom {

std::string utf8Of(std::string_view cp437Text) {
  std::string out;
  // A control character shows as its glyph, as on the screen: never a code the terminal obeys.
  for (unsigned char byte : cp437Text) appendUtf8(out, cp437ToUnicode(byte));
  return out;
}

}  // namespace longroom
