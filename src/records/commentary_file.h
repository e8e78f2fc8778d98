#pragma once

#include <string>
#include <string_view>

namespace longroom {

class DataDir;

// The commentary file comm.txt while an innings is played: opened for appending at the innings
// start, written line by line with CR LF, closed at the innings end. A line may be left open
// and completed by a later write; closing the file ends a line still open, so what is appended
// after the innings starts on a line of its own.
class CommentaryFile {
 public:
  explicit CommentaryFile(const DataDir& dir) : dir_(dir) {}
  ~CommentaryFile() { close(); }
  CommentaryFile(const CommentaryFile&) = delete;
  CommentaryFile& operator=(const CommentaryFile&) = delete;

  void open();
  void close();
  bool isOpen() const { return open_; }
  void write(std::string_view text);
  void endLine() { write("\r\n"); }
  void writeLine(std::string_view text) {
    write(text);
    endLine();
  }

 private:
  void flush();
  const DataDir& dir_;
  bool open_ = false;
  bool lineOpen_ = false;
  std::string pending_;
};

}  // namespace longroom
