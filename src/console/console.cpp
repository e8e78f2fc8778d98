#include "console/console.h"

#include "base/clock.h"
#include "base/number_format.h"
#include "console/terminal.h"

namespace longroom {

void Console::printNumber(double value) { screen_.print(printNumberText(value)); }

void Console::printPicture(std::string_view picture, double value) {
  screen_.print(formatPicture(picture, value));
}

void Console::refresh() { terminal_.render(screen_); }

Key Console::waitKey() {
  if (!queue_.empty()) {
    Key k = queue_.front();
    queue_.pop_front();
    return k;
  }
  terminal_.render(screen_);
  for (;;) {
    if (auto k = terminal_.readKey(std::nullopt)) return *k;
  }
}

std::optional<Key> Console::pollKey() {
  if (queue_.empty()) {
    terminal_.render(screen_);
    if (auto k = terminal_.readKey(clock_.now())) queue_.push_back(*k);
  }
  if (queue_.empty()) return std::nullopt;
  Key k = queue_.front();
  queue_.pop_front();
  return k;
}

void Console::pause(double seconds) {
  if (!queue_.empty()) return;
  terminal_.render(screen_);
  double deadline = clock_.now() + seconds * pauseScale_;
  if (auto k = terminal_.readKey(deadline)) queue_.push_back(*k);
}

}  // namespace longroom
