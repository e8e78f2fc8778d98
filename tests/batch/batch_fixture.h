#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "batch/batch_teams.h"
#include "engine/match_fixture.h"
#include "store/data_dir.h"

namespace longroom::testing {

// England (ENG.src) and West Indies (WIN.src) in a data folder.
inline void writeBothSquads(const DataDir& dir) {
  writeSquadFile(dir, "ENG.src", "England", "ENG", 1);
  writeSquadFile(dir, "WIN.src", "West Indies", "WIN", 2);
}

inline BatchTeams loadBothSquads(const DataDir& dir) {
  std::string error;
  return *loadBatchTeams(dir, "eng", "win", error);
}

// What a stream opened on memory has received.
class CapturedStream {
 public:
  CapturedStream() : file_(open_memstream(&buffer_, &size_)) {}
  ~CapturedStream() {
    std::fclose(file_);
    std::free(buffer_);
  }
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;
  std::FILE* file() { return file_; }
  std::string text() {
    std::fflush(file_);
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

}  // namespace longroom::testing
