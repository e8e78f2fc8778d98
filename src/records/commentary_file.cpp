#include "records/commentary_file.h"

#include "store/data_dir.h"

namespace longroom {

void CommentaryFile::open() { open_ = true; }

void CommentaryFile::close() {
  if (open_ && lineOpen_) endLine();
  flush();
  open_ = false;
}

void CommentaryFile::write(std::string_view text) {
  if (!open_) return;
  pending_ += text;
  if (!text.empty()) lineOpen_ = text.back() != '\n';
  if (pending_.size() > 4096) flush();
}

void CommentaryFile::flush() {
  if (pending_.empty()) return;
  dir_.append("comm.txt", pending_);
  pending_.clear();
}

}  // namespace longroom
