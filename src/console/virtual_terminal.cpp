#include "console/virtual_terminal.h"

namespace longroom {

namespace {
constexpr double kIdleLimit = 6 * 3600.0;
}

std::optional<Key> VirtualTerminal::readKey(std::optional<double> deadline) {
  if (waitLimit_ >= 0 && ++waits_ > waitLimit_) throw ScriptExhausted();
  bool waiting = !deadline || *deadline > clock_.now();
  if (!script_.empty()) {
    const Scripted& next = script_.front();
    bool arrives = next.at ? (!deadline || *next.at <= *deadline) : waiting;
    if (arrives) {
      if (next.at) clock_.advanceTo(*next.at);
      Key k = next.key;
      script_.pop_front();
      lastKeyAt_ = clock_.now();
      return k;
    }
  }
  if (!deadline) throw ScriptExhausted();
  if (script_.empty() && *deadline - lastKeyAt_ > kIdleLimit) throw ScriptExhausted();
  clock_.advanceTo(*deadline);
  return std::nullopt;
}

}  // namespace longroom
