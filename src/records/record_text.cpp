#include "records/record_text.h"

namespace longroom {

RecordText& RecordText::at(int column, std::string_view item) {
  std::size_t start = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  if (current_.size() > start) endLine();
  current_.append(start - current_.size(), ' ');
  return add(item);
}

void RecordText::endLine() {
  done_ += current_;
  done_ += "\r\n";
  current_.clear();
}

}  // namespace longroom
