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
  // The screen's cells. A row's trailing blanks that the terminal holds as never written (an
  // erase leaves them so) take the colours before them, or with `unwrittenAsDefault` the
  // default colours, so that a test can tell them from blanks written in their colours.
  std::vector<std::vector<EmulatedCell>> cells(bool unwrittenAsDefault = false);
  std::string plainRow(int row);  // 1-based
  bool available() const { return ok_; }

 private:
  std::string capture(bool escapes, bool trailingBlanks = false);
  std::string name_;
  bool ok_ = false;
};

}  // namespace longroom::testing
