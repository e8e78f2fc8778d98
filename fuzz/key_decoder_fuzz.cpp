// Arbitrary bytes from the terminal, in pieces as they may arrive: the key decoder must turn them
// into keys without a crash, a read outside a buffer or an overflow, and hold nothing back once
// nothing more is coming.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/key_decoder.h"

using namespace longroom;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte: the locale (UTF-8 or not) and the length of the pieces.
  KeyDecoder decoder((data[0] & 1) != 0);
  const std::size_t piece = 1 + data[0] / 2;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    decoder.feed(bytes.substr(at, piece));
    while (decoder.next()) {
    }
  }
  while (decoder.next(true)) {
  }
  if (decoder.holdsBytes()) std::abort();
  return 0;
}
