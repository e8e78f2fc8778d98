#include "support/tmux_terminal.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include "support/shell_command.h"

namespace longroom::testing {
namespace {

std::string quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

std::string run(const std::string& command) { return shellOutput(command); }

void applySgr(const std::string& params, int& fg, int& bg, bool& bold) {
  std::vector<int> codes;
  std::stringstream ss(params);
  std::string part;
  while (std::getline(ss, part, ';')) codes.push_back(part.empty() ? 0 : std::atoi(part.c_str()));
  if (codes.empty()) codes.push_back(0);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    int c = codes[i];
    if (c == 0) {
      fg = bg = -1;
      bold = false;
    } else if (c == 1) {
      bold = true;
    } else if (c == 22) {
      bold = false;
    } else if (c >= 30 && c <= 37) {
      fg = c - 30;
    } else if (c >= 90 && c <= 97) {
      fg = c - 90 + 8;
    } else if (c >= 40 && c <= 47) {
      bg = c - 40;
    } else if (c >= 100 && c <= 107) {
      bg = c - 100 + 8;
    } else if (c == 39) {
      fg = -1;
    } else if (c == 49) {
      bg = -1;
    } else if ((c == 38 || c == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (c == 38 ? fg : bg) = codes[i + 2];
      i += 2;
    }
  }
}

}  // namespace

TmuxTerminal::TmuxTerminal(const std::string& command, const std::string& workDir) {
  static std::mt19937 gen{std::random_device{}()};
  name_ = "longroom-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(gen());
  std::string cmd = "tmux -L " + name_ + " -f /dev/null new-session -d -s main -x 80 -y 25 -c " +
                    quote(workDir) + " " + quote("TERM=xterm-256color " + command + "; sleep 30") +
                    " 2>&1";
  run(cmd);
  run("tmux -L " + name_ + " set-option -g remain-on-exit on 2>&1");
  ok_ = run("tmux -L " + name_ + " has-session -t main 2>&1 && echo yes").find("yes") !=
        std::string::npos;
}

TmuxTerminal::~TmuxTerminal() { run("tmux -L " + name_ + " kill-server 2>&1"); }

void TmuxTerminal::send(const std::string& keys) {
  run("tmux -L " + name_ + " send-keys -t main " + keys + " 2>&1");
}

void TmuxTerminal::resize(int cols, int rows) {
  run("tmux -L " + name_ + " resize-window -t main -x " + std::to_string(cols) + " -y " +
      std::to_string(rows) + " 2>&1");
}

void TmuxTerminal::sendLiteral(const std::string& text) {
  run("tmux -L " + name_ + " send-keys -t main -l " + quote(text) + " 2>&1");
}

std::string TmuxTerminal::capture(bool escapes, bool trailingBlanks) {
  return run("tmux -L " + name_ + " capture-pane -p " + (escapes ? "-e " : "") +
             (trailingBlanks ? "-N " : "") + "-t main 2>&1");
}

bool TmuxTerminal::waitFor(const std::string& text, double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (capture(false).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

bool TmuxTerminal::running() {
  std::string cmd =
      run("tmux -L " + name_ + " display-message -p -t main '#{pane_current_command}'");
  return cmd.find("longroom") != std::string::npos;
}

std::string TmuxTerminal::plainRow(int row) {
  std::stringstream ss(capture(false));
  std::string line;
  for (int r = 1; std::getline(ss, line); ++r) {
    if (r == row) return line;
  }
  return {};
}

namespace {

// What a terminal shows for a character of its line-drawing set.
std::string lineDrawingGlyph(char letter) {
  static const std::pair<char, const char*> glyphs[] = {
      {'l', "┌"}, {'k', "┐"}, {'m', "└"}, {'j', "┘"}, {'q', "─"},
      {'x', "│"}, {'t', "├"}, {'u', "┤"}, {'v', "┴"}, {'w', "┬"},
      {'n', "┼"}, {'a', "▒"}, {'0', "█"}, {'`', "◆"}, {'~', "·"}};
  for (const auto& [l, glyph] : glyphs) {
    if (l == letter) return glyph;
  }
  return std::string(1, letter);
}

}  // namespace

std::vector<std::vector<EmulatedCell>> TmuxTerminal::cells(bool unwrittenAsDefault) {
  std::vector<std::vector<EmulatedCell>> screen(25, std::vector<EmulatedCell>(80));
  std::stringstream ss(capture(true, unwrittenAsDefault));
  std::string line;
  int fg = -1, bg = -1;
  bool bold = false;
  bool lineDrawing = false;  // shifted out to the terminal's line-drawing characters
  for (int r = 0; r < 25 && std::getline(ss, line); ++r) {
    int col = 0;
    for (std::size_t i = 0; i < line.size();) {
      if (line[i] == '\x0e' || line[i] == '\x0f') {
        lineDrawing = line[i] == '\x0e';
        ++i;
        continue;
      }
      if (lineDrawing) {
        if (col < 80) screen[r][col] = EmulatedCell{lineDrawingGlyph(line[i]), fg, bg, bold};
        ++col;
        ++i;
        continue;
      }
      if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
        std::size_t end = line.find_first_of("ABCDEFGHJKSTfmnsu", i + 2);
        if (end == std::string::npos) break;
        if (line[end] == 'm') applySgr(line.substr(i + 2, end - i - 2), fg, bg, bold);
        i = end + 1;
        continue;
      }
      std::size_t len = 1;
      auto u = static_cast<unsigned char>(line[i]);
      if (u >= 0xF0)
        len = 4;
      else if (u >= 0xE0)
        len = 3;
      else if (u >= 0xC0)
        len = 2;
      if (col < 80) screen[r][col] = EmulatedCell{line.substr(i, len), fg, bg, bold};
      ++col;
      i += len;
    }
    if (!unwrittenAsDefault) {
      for (; col < 80; ++col) screen[r][col] = EmulatedCell{" ", fg, bg, bold};
    }
  }
  return screen;
}

}  // namespace longroom::testing
