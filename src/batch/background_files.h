#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace longroom {

struct ExportFolder;

// The export files of a batch, written by a thread of their own: a match thread hands over its
// finished match's file and goes on to the next match while the system writes it. At most
// kMostWaiting files wait at a time, so a slow disk holds the matches back rather than filling
// memory. While it lives the folder hands its files to it.
class BackgroundFiles {
 public:
  static constexpr std::size_t kMostWaiting = 16;

  explicit BackgroundFiles(ExportFolder& folder);
  // Every file handed over is written, or counted in the folder as unwritten, first.
  ~BackgroundFiles();
  BackgroundFiles(const BackgroundFiles&) = delete;
  BackgroundFiles& operator=(const BackgroundFiles&) = delete;

  void write(std::filesystem::path file, std::string text);

 private:
  void writeWhatWaits();

  ExportFolder& folder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<std::filesystem::path, std::string>> waiting_;
  bool closing_ = false;
  std::thread thread_;  // last: started once the rest is made
};

}  // namespace longroom
