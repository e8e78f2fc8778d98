#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "base/keys.h"
#include "console/screen_model.h"

namespace longroom {

class Clock;
class Terminal;

// The flags the shared input fields leave for their callers (1 or -1).
struct FieldFlags {
  int escape = -1;
  int tab = -1;
  int fieldDone = -1;
  // 1 when the last text field dropped a character the code page cannot show.
  int unshown = -1;
};

// The text console every screen draws on and reads keys from. It owns the screen model and the
// key queue; the terminal behind it only renders and delivers keys.
class Console {
 public:
  Console(Terminal& terminal, Clock& clock) : terminal_(terminal), clock_(clock) {}

  ScreenModel& screen() { return screen_; }
  const ScreenModel& screen() const { return screen_; }
  Clock& clock() { return clock_; }

  void cls() { screen_.clear(); }
  void locate(int row, int col) { screen_.locate(row, col); }
  void locate(int row, int col, bool visible) {
    screen_.locate(row, col);
    screen_.setCursorVisible(visible);
  }
  void color(int fg, int bg) { screen_.color(fg, bg); }
  void print(std::string_view text, bool lineBreak = false) { screen_.print(text, lineBreak); }
  void printAt(int row, int col, std::string_view text) {
    screen_.locate(row, col);
    screen_.print(text);
  }
  void lineBreak() { screen_.lineBreak(); }
  void tabTo(int col) { screen_.tabTo(col); }
  void spaces(int n) { screen_.spaces(n); }
  void nextZone() { screen_.nextZone(); }
  void printNumber(double value);
  void printPicture(std::string_view picture, double value);
  int cursorRow() const { return screen_.cursorRow(); }
  int cursorCol() const { return screen_.cursorCol(); }

  // Blocks for one key.
  Key waitKey();
  // One key if one is waiting.
  std::optional<Key> pollKey();
  // Waits the given seconds (times the pause scale) or until a key is pressed; the key stays
  // queued.
  void pause(double seconds);
  // Every pause from now on waits this share of its seconds: the pace of a match.
  void setPauseScale(double scale) { pauseScale_ = scale; }
  // Shows the screen as it stands now.
  void refresh();

  FieldFlags flags;

 private:
  ScreenModel screen_;
  Terminal& terminal_;
  Clock& clock_;
  std::deque<Key> queue_;
  double pauseScale_ = 1;
};

}  // namespace longroom
