#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include "base/clock.h"

namespace longroom {

class BackgroundFiles;

// The folder simulate writes every match of a batch into, as <k>.json for match k.
struct ExportFolder {
  std::filesystem::path folder;
  CalendarDate date;
  // Matches whose file could not be written; the batch goes on without them.
  std::atomic<long> unwritten{0};
  // Where the files go to be written while a batch runs; without it each is written at once.
  BackgroundFiles* background = nullptr;

  std::filesystem::path fileOf(long match) const {
    return folder / (std::to_string(match) + ".json");
  }
  // The file of match k: handed to the background writer while there is one, else written here.
  void write(long match, std::string text);
};

// Why matches 1 to `matches` cannot be written into the folder, or nothing when they can: it is
// made when it does not exist (its parent must), and it must take a new file and hold none of
// the files to be written.
std::optional<std::string> exportFolderProblem(const std::filesystem::path& folder, long matches);

}  // namespace longroom
