// Arbitrary bytes as a score file: the last-score pager, the saved-score pager and the deletion
// screen must page through them without a crash, a hang or a read outside a buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/archive/last_score_viewer.h"
#include "game/archive/score_file_deletion.h"
#include "game/archive/score_file_viewer.h"
#include "screen_run.h"

using namespace longroom;
using fuzzing::runScreen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::map<std::string, std::string> files = {{"score.txt", bytes}, {"FUZ.sct", bytes}};
  const std::string pages(40, ' ');
  runScreen(files, pages + "n", [](Session& s) { showLastScore(s); });
  runScreen(files, "FUZ\r" + pages + "yCOPY\r" + pages, [](Session& s) { scoreFileViewer(s); });
  runScreen(files, "FUZ\rn" + pages, [](Session& s) { scoreFileDeletion(s); });
  return 0;
}
