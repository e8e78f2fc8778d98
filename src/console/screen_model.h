#pragma once

#include <array>
#include <string>
#include <string_view>

namespace longroom {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

struct Cell {
  unsigned char ch = ' ';
  unsigned char fg = 7;
  unsigned char bg = 0;
  bool operator==(const Cell&) const = default;
};

// The 80x25 text screen: cells, cursor and the print semantics every screen relies on.
// Rows and columns count from 1. Text is code page 437 bytes.
class ScreenModel {
 public:
  ScreenModel();

  void clear();
  void locate(int row, int col);
  void setCursorVisible(bool visible) { cursorVisible_ = visible; }
  void color(int fg, int bg);
  void print(std::string_view text, bool lineBreak = false);
  void lineBreak();
  void tabTo(int col);
  void spaces(int n);
  void nextZone();

  // Where the next character goes (a pending wrap already reports the next row).
  int cursorRow() const;
  int cursorCol() const;
  bool cursorVisible() const { return cursorVisible_; }
  int foreground() const { return fg_; }
  int background() const { return bg_; }

  const Cell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
  // The characters of one row, 80 bytes.
  std::string rowText(int row) const;
  // The whole screen as 25 lines of text, for test failure messages.
  std::string dump() const;

 private:
  void putChar(unsigned char ch);
  void completeWrap();
  void advanceRow();
  void scrollUp();

  std::array<std::array<Cell, kCols>, kRows> cells_;
  int row_ = 1;
  int col_ = 1;
  bool pendingWrap_ = false;
  bool cursorVisible_ = false;
  unsigned char fg_ = 7;
  unsigned char bg_ = 0;
};

}  // namespace longroom
