#include "batch/option_values.h"

#include "base/text.h"

namespace longroom {
namespace {
constexpr const char* kPitchWords[] = {"", "excellent", "normal", "poor", "random"};
}

int pitchChoiceOf(std::string_view word) {
  const std::string p = toLower(word);
  for (int choice = 1; choice <= 4; ++choice) {
    if (p == kPitchWords[choice]) return choice;
  }
  return 0;
}

const char* pitchWord(int pitchChoice) {
  return pitchChoice >= 1 && pitchChoice <= 4 ? kPitchWords[pitchChoice] : "";
}

}  // namespace longroom
