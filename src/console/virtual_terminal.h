#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "base/clock.h"
#include "console/terminal.h"

namespace longroom {

// Thrown when a program run on the virtual terminal waits for a key its script does not hold.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the key script ran out while the program waited") {}
};

// A terminal in memory for tests and headless runs. Scripted keys come in two kinds: a plain key
// is "typed when the program waits" (a blocking read or a pause takes it, a poll does not); a
// timed key arrives at a moment of the virtual clock. Waiting advances the virtual clock, so a
// pause costs no real time. A program that waits six virtual hours with an empty script has
// nothing more to do and is stopped with ScriptExhausted.
class VirtualTerminal : public Terminal {
 public:
  explicit VirtualTerminal(VirtualClock& clock) : clock_(clock) {}

  void type(Key key) { script_.push_back({key, std::nullopt}); }
  void type(std::string_view text) {
    for (char c : text) type(static_cast<Key>(static_cast<unsigned char>(c)));
  }
  void typeAt(double time, Key key) { script_.push_back({key, time}); }
  std::size_t keysLeft() const { return script_.size(); }
  // Limits the waits of a run, so a program that never stops waiting fails instead of hanging.
  void setWaitLimit(long limit) { waitLimit_ = limit; }
  long renders() const { return renders_; }

  void render(const ScreenModel&) override { ++renders_; }
  std::optional<Key> readKey(std::optional<double> deadline) override;

 private:
  struct Scripted {
    Key key;
    std::optional<double> at;
  };
  VirtualClock& clock_;
  std::deque<Scripted> script_;
  long waitLimit_ = -1;
  double lastKeyAt_ = 0;
  long waits_ = 0;
  long renders_ = 0;
};

}  // namespace longroom
