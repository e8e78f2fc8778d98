// Arbitrary bytes as a commentary file: the pager of the last match's commentary and of a saved
// one must page through them without a crash, a hang or a read outside a buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/archive/commentary_viewer.h"
#include "screen_run.h"

using namespace longroom;
using fuzzing::runScreen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::map<std::string, std::string> files = {{"comm.txt", bytes}, {"FUZ.scc", bytes}};
  const std::string pages(60, ' ');
  runScreen(files, "1" + pages + "n" + pages, [](Session& s) { commentaryViewer(s); });
  runScreen(files, "2FUZ\r" + pages + "yCOPY\r" + pages, [](Session& s) { commentaryViewer(s); });
  return 0;
}
