#include "console/screen_model.h"

#include <algorithm>

namespace longroom {

ScreenModel::ScreenModel() { clear(); }

void ScreenModel::clear() {
  for (auto& row : cells_) row.fill(Cell{' ', fg_, bg_});
  row_ = 1;
  col_ = 1;
  pendingWrap_ = false;
}

void ScreenModel::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  pendingWrap_ = false;
}

void ScreenModel::color(int fg, int bg) {
  fg_ = static_cast<unsigned char>(fg & 15);
  bg_ = static_cast<unsigned char>(bg & 15);
}

void ScreenModel::scrollUp() {
  for (int r = 0; r < 23; ++r) cells_[r] = cells_[r + 1];
  cells_[23].fill(Cell{' ', fg_, bg_});
}

// Moves to column 1 of the next row; below row 24 the scrolling area moves up instead.
void ScreenModel::advanceRow() {
  col_ = 1;
  if (row_ == 24) {
    scrollUp();
  } else if (row_ < 24) {
    ++row_;
  }
}

void ScreenModel::completeWrap() {
  pendingWrap_ = false;
  advanceRow();
}

void ScreenModel::putChar(unsigned char ch) {
  if (pendingWrap_) completeWrap();
  cells_[row_ - 1][col_ - 1] = Cell{ch, fg_, bg_};
  if (col_ < kCols) {
    ++col_;
  } else if (row_ < kRows) {
    pendingWrap_ = true;  // row 25 never wraps: the last column is written again
  }
}

void ScreenModel::lineBreak() {
  if (pendingWrap_) {
    completeWrap();
    return;
  }
  advanceRow();
}

void ScreenModel::print(std::string_view text, bool withLineBreak) {
  for (char c : text) putChar(static_cast<unsigned char>(c));
  if (withLineBreak) lineBreak();
}

void ScreenModel::tabTo(int col) {
  col = std::clamp(col, 1, kCols);
  if (pendingWrap_) completeWrap();
  if (col_ > col) advanceRow();
  col_ = col;
}

void ScreenModel::spaces(int n) {
  for (int i = 0; i < n; ++i) putChar(' ');
}

void ScreenModel::nextZone() {
  if (pendingWrap_) completeWrap();
  for (int start : {1, 15, 29, 43, 57, 71}) {
    if (start > col_) {
      col_ = start;
      return;
    }
  }
  advanceRow();
}

int ScreenModel::cursorRow() const {
  if (pendingWrap_ && row_ < 24) return row_ + 1;
  return row_;
}

int ScreenModel::cursorCol() const { return pendingWrap_ ? 1 : col_; }

std::string ScreenModel::rowText(int row) const {
  std::string s;
  for (const Cell& c : cells_[row - 1]) s += static_cast<char>(c.ch);
  return s;
}

std::string ScreenModel::dump() const {
  std::string s;
  for (int r = 1; r <= kRows; ++r) {
    std::string line = rowText(r);
    for (char& c : line) {
      if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
    }
    s += line + "|\n";
  }
  return s;
}

}  // namespace longroom
