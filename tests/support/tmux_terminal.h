#pragma once

#include <string>
#include <vector>

namespace longroom::testing {

// One cell of a real terminal emulator's screen, read back through tmux.
struct EmulatedCell {
  std::string glyph = " ";  // UTF-8
  int fg = -1;              // ANSI colour number, -1 for the default
  int bg = -1;
  bool bold = false;
};

// The real binary in an 80x25 pseudo-terminal of tmux, the terminal emulator that reads it back.
class TmuxTerminal {
 public:
  TmuxTerminal(const std::string& command, const std::string& workDir);
  ~TmuxTerminal();

  void send(const std::string& keys);  // tmux key names, e.g. "Enter", "6"
  void sendLiteral(const std::string& text);
  void resize(int cols, int rows);
  // Waits until the screen holds the text (or the time runs out); true when found.
  bool waitFor(const std::string& text, double seconds = 10);
  // True while the program runs in the pane.
  bool running();
  std::vector<std::vector<EmulatedCell>> cells();
  std::string plainRow(int row);  // 1-based
  bool available() const { return ok_; }

 private:
  std::string capture(bool escapes);
  std::string name_;
  bool ok_ = false;
};

}  // namespace longroom::testing
