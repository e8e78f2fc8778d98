#include "batch/utf8_text.h"

#include "base/cp437.h"

namespace longroom {

std::string utf8Of(std::string_view cp437Text) {
  std::string out;
  for (unsigned char byte : cp437Text) appendUtf8(out, byte < 0x80 ? byte : cp437ToUnicode(byte));
  return out;
}

}  // namespace longroom
