#pragma once

#include <string>

#include "records/commentary.h"

namespace longroom {

class Console;

// The commentary rows of the match screen on the console.
class ConsoleCommentaryScreen : public CommentaryScreen {
 public:
  explicit ConsoleCommentaryScreen(Console& con) : con_(con) {}

  void clearRow(int row) override;
  void locate(int row, int col) override;
  void printAt(int row, int col, const std::string& text) override;
  void showLine(const std::string& line) override;
  void pause(double seconds) override;

 private:
  Console& con_;
};

}  // namespace longroom
