#include "batch/progress_bar.h"

#include <string>

namespace longroom {

namespace {
constexpr int kWidth = 40;
}

void ProgressBar::show(long done) {
  const int per = static_cast<int>(done * 100 / (total_ > 0 ? total_ : 1));
  if (per == shown_) return;
  shown_ = per;
  const int filled = per * kWidth / 100;
  std::string bar(static_cast<std::size_t>(filled), '#');
  bar.append(static_cast<std::size_t>(kWidth - filled), '.');
  std::fprintf(stream_, "\r[%s] %3d%% %ld/%ld", bar.c_str(), per, done, total_);
  std::fflush(stream_);
}

ProgressBar::~ProgressBar() {
  if (shown_ < 0) return;
  std::fprintf(stream_, "\r%*s\r", kWidth + 30, "");
  std::fflush(stream_);
}

}  // namespace longroom
