#pragma once

#include <cstdio>

namespace longroom {

// A bar of matches done on a terminal stream, redrawn only when it grows; cleared at the end.
class ProgressBar {
 public:
  ProgressBar(std::FILE* stream, long total) : stream_(stream), total_(total) {}
  ~ProgressBar();
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  void show(long done);

 private:
  std::FILE* stream_;
  long total_;
  int shown_ = -1;
};

}  // namespace longroom
