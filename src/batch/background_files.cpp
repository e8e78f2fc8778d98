#include "batch/background_files.h"

#include "batch/export_folder.h"
#include "records/match_export.h"

namespace longroom {

BackgroundFiles::BackgroundFiles(ExportFolder& folder)
    : folder_(folder), thread_([this] { writeWhatWaits(); }) {
  folder_.background = this;
}

BackgroundFiles::~BackgroundFiles() {
  folder_.background = nullptr;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void BackgroundFiles::write(std::filesystem::path file, std::string text) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.size() < kMostWaiting; });
  waiting_.emplace_back(std::move(file), std::move(text));
  lock.unlock();
  changed_.notify_all();
}

void BackgroundFiles::writeWhatWaits() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    auto [file, text] = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    changed_.notify_all();
    if (!writeNewFile(file, text)) folder_.unwritten.fetch_add(1);
    lock.lock();
  }
}

}  // namespace longroom
