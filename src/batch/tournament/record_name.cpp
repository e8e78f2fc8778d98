/*
 * Decides which names a recorded tournament may take and which files in the data folder count as
 * its own. recordNameAllowed is the check before a recording begins, and matchFilesNotRecorded
 * finds match files under the same name that a tournament of the given size does not write. Both
 * recognise files through matchFileNumber, in lower case, so that names differing only in case
 * count as the same tournament. The names built by recordedFileName and the patterns recognised
 * here have to stay in step.
 */
#include "batch/tournament/record_name.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "base/text.h"
#include "store/data_dir.h"

namespace longroom {
namespace {

// The score viewer's file name field takes at most this many characters.
constexpr std::size_t kViewerNameLength = 8;

// No dot, slash or space gets through, so the name can be joined to a number and an extension and
// still be one plain file name. The casts are needed because isalnum is undefined for negative
// values.
bool plainName(const std::string& name) {
  if (name.empty() || !std::isalnum(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}

// NAME.txt would stand for one of the game's own text files, which a recording leaves alone.
bool gameTextFile(const std::string& lowerName) {
  return lowerName == "score" || lowerName == "comm" || lowerName == "flssrc";
}

// The width of the highest match number, at least 2 as in recordedFileName: 45 gives 2, 120 gives
// 3.
std::size_t digitsOf(int number) { return std::max<std::size_t>(2, std::to_string(number).size()); }

// NAME-digits.sct, .scc or .json, compared in lower case: its digits as written.
std::optional<std::string> matchFileNumber(const std::string& lowerName,
                                           const std::string& lowerFile) {
  if (lowerFile.rfind(lowerName + "-", 0) != 0) return std::nullopt;
  const std::string rest = lowerFile.substr(lowerName.size() + 1);
  // The first dot ends the digits, so "cup-07.old.sct" has the extension ".old.sct" and is no
  // match file, and neither is "cup-.sct", which has no digits.
  const std::size_t dot = rest.find('.');
  if (dot == 0 || dot == std::string::npos) return std::nullopt;
  const std::string digits = rest.substr(0, dot), extension = rest.substr(dot);
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  if (extension != ".sct" && extension != ".scc" && extension != ".json") return std::nullopt;
  return digits;
}

// NAME.txt, NAME.journal, or NAME-digits.sct, .scc or .json, compared in lower case.
bool tournamentFile(const std::string& lowerName, const std::string& lowerFile) {
  return lowerFile == lowerName + ".txt" || lowerFile == lowerName + ".journal" ||
         matchFileNumber(lowerName, lowerFile).has_value();
}

}  // namespace

std::string recordedFileName(const std::string& name, int number, const std::string& extension) {
  std::string digits = std::to_string(number);
  // Pads to two digits: 7 becomes "07", while 120 stays as it is.
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  return name + "-" + digits + extension;
}

std::string standingsFileName(const std::string& name) { return name + ".txt"; }

bool recordNameAllowed(const DataDir& dir, const std::string& name, int fixtures, bool force,
                       std::string& error) {
  if (!plainName(name)) {
    error = "longroom: --record needs a plain name of letters, digits, - and _, not '" + name + "'";
    return false;
  }
  if (gameTextFile(toLower(name))) {
    error = "longroom: --record " + name + " would write the standings over " + toLower(name) +
            ".txt, a file of the game's own; give another name";
    return false;
  }
  // One character goes to the hyphen and the rest to the digits: 8 - 1 - 2 leaves 5 for 45
  // matches, 8 - 1 - 3 leaves 4 for 120.
  const std::size_t longest = kViewerNameLength - 1 - digitsOf(fixtures);
  if (name.size() > longest) {
    error = "longroom: --record " + name + " is too long: the score viewer takes file names of " +
            std::to_string(kViewerNameLength) + " characters, so for " + std::to_string(fixtures) +
            " matches the name may have " + std::to_string(longest) + " at most";
    return false;
  }
  // Force skips only the search for existing files; the rules on the name's form and length hold
  // either way.
  if (force) return true;
  const std::string lowerName = toLower(name);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir.root(), ec)) {
    const std::string file = entry.path().filename().string();
    if (tournamentFile(lowerName, toLower(file))) {
      error = "longroom: " + file + " is already in the data folder; give --force to write over " +
              "the files of tournament " + name;
      // finish removes the journal of a completed recording, so one still there means it stopped
      // part way. It is looked for whichever file was met first, as the folder is listed in no
      // fixed order.
      if (dir.exists(name + ".journal")) {
        error = "longroom: the recording of " + name + " stopped part way; give --resume to " +
                "finish it, or --force to begin it again";
      }
      return false;
    }
  }
  return true;
}

std::vector<std::string> matchFilesNotRecorded(const DataDir& dir, const std::string& name,
                                               int fixtures) {
  const std::string lowerName = toLower(name);
  std::vector<std::string> left;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir.root(), ec)) {
    // symlink_status does not follow links, so links are passed over along with folders.
    if (entry.symlink_status().type() != std::filesystem::file_type::regular) continue;
    const std::string file = entry.path().filename().string();
    const std::string lowerFile = toLower(file);
    const std::optional<std::string> digits = matchFileNumber(lowerName, lowerFile);
    if (!digits) continue;
    // Six digits always fit an int, so stoi cannot throw; a longer number becomes 0, which is no
    // match's number.
    const int number = digits->size() <= 6 ? std::stoi(*digits) : 0;
    const std::string extension = lowerFile.substr(lowerFile.rfind('.'));
    // The name is built again and compared, so the padding has to agree too. With 20 fixtures
    // cup-07.sct counts as written, while cup-7.sct, cup-007.sct and cup-21.sct are listed.
    const bool written = number >= 1 && number <= fixtures &&
                         toLower(recordedFileName(name, number, extension)) == lowerFile;
    if (!written) left.push_back(file);
  }
  // Sorted because the directory gives its entries in no set order.
  std::sort(left.begin(), left.end());
  return left;
}

}  // namespace longroom
