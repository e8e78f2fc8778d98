#pragma once

#include <optional>

#include "base/keys.h"

namespace longroom {

class ScreenModel;

// What a console needs of a real or virtual terminal: show the screen model, and hand over one
// key, waiting up to a deadline of the clock's now() (no deadline: wait as long as it takes).
class Terminal {
 public:
  virtual ~Terminal() = default;
  virtual void render(const ScreenModel& screen) = 0;
  virtual std::optional<Key> readKey(std::optional<double> deadline) = 0;
};

}  // namespace longroom
