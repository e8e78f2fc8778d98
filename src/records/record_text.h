#pragma once

#include <string>
#include <string_view>

namespace longroom {

// The line that divides the score and commentary files into screen pages.
inline const std::string kPageMark = std::string(37, ' ') + "-X-";

// A piece of a record file composed line by line; every line ends with CR LF.
class RecordText {
 public:
  RecordText& add(std::string_view item) {
    current_ += item;
    return *this;
  }
  // Blanks up to column - 1, then the item; a line already past that goes on a new line.
  RecordText& at(int column, std::string_view item);
  void endLine();
  void line(std::string_view text) {
    add(text);
    endLine();
  }
  // The ended lines.
  const std::string& text() const { return done_; }

 private:
  std::string done_;
  std::string current_;
};

}  // namespace longroom
