#include "batch/export_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <system_error>
#include <utility>

#include "batch/background_files.h"
#include "records/match_export.h"

namespace longroom {
namespace {

// The match number of a name "<k>.json" (k without leading zeros), or 0.
long matchNumberOf(const std::string& name) {
  constexpr std::string_view kExtension = ".json";
  if (name.size() <= kExtension.size() || name[0] == '0') return 0;
  if (name.compare(name.size() - kExtension.size(), kExtension.size(), kExtension) != 0) return 0;
  long k = 0;
  const char* end = name.data() + name.size() - kExtension.size();
  auto [stop, ec] = std::from_chars(name.data(), end, k);
  return ec == std::errc() && stop == end ? k : 0;
}

}  // namespace

void ExportFolder::write(long match, std::string text) {
  if (background) {
    background->write(fileOf(match), std::move(text));
  } else if (!writeNewFile(fileOf(match), text)) {
    unwritten.fetch_add(1);
  }
}

std::optional<std::string> exportFolderProblem(const std::filesystem::path& folder, long matches) {
  const std::string shown = "the export folder '" + folder.string() + "'";
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) {
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, ec))) {
      return shown + " is a symbolic link to '" +
             std::filesystem::read_symlink(folder, ec).string() + "', which does not exist";
    }
    if (!std::filesystem::create_directory(folder, ec)) {
      return shown + " cannot be made: " + ec.message();
    }
  }
  if (!std::filesystem::is_directory(folder, ec)) return shown + " is not a folder";
  // A file made and removed again: the one test that the folder takes new files.
  const std::filesystem::path probe =
      folder / (".longroom-export-probe-" + std::to_string(::getpid()));
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return shown + " cannot be written";
  ::close(fd);
  ::unlink(probe.c_str());

  long first = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const long k = matchNumberOf(entry.path().filename().string());
    if (k >= 1 && k <= matches && (first == 0 || k < first)) first = k;
  }
  if (ec) return shown + " cannot be read: " + ec.message();
  if (first != 0) {
    return "'" + (folder / (std::to_string(first) + ".json")).string() +
           "' already exists; simulate never writes over a file";
  }
  return std::nullopt;
}

}  // namespace longroom
