#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "store/team_record.h"

namespace longroom {

class DataDir;

// A team file in memory: records numbered from 1, each 128 bytes on disk. A record at or beyond
// the end reads as zeros; writing one beyond the end extends the file.
class TeamFile {
 public:
  TeamFile() = default;
  explicit TeamFile(std::string bytes) : bytes_(std::move(bytes)) {}

  // The file's records 1 to 20 (what follows them is not read); a missing or unreadable file
  // reads as empty. Never creates it.
  static TeamFile read(const DataDir& dir, std::string_view name);

  TeamRecord record(int number) const;
  void setRecord(int number, const TeamRecord& record);
  const std::string& bytes() const { return bytes_; }
  // True when the name field of record 19 reads "Marlowevantis's", the mark of a team file.
  bool isTeam() const;

  // Writes the whole file by atomic replacement; false when it could not be written.
  bool save(const DataDir& dir, std::string_view name) const;

 private:
  std::string bytes_;
};

// True when the file exists and the name field of its record 19 reads "Marlowevantis's".
bool isTeamFile(const DataDir& dir, std::string_view name);

// What a name of the folder holds, for the screens that would write a team file under it.
enum class TeamFileState {
  kMissing,     // nothing of that name (case-blind)
  kTeam,        // a team file
  kNotTeam,     // a regular file that can be read and is no team file
  kUnreadable,  // a file that cannot be read, or a link, pipe or folder under the name
};
TeamFileState teamFileState(const DataDir& dir, std::string_view name);

// A team code: one to three printable ASCII characters, none of them a blank, ".", "/" or "\".
bool isValidTeamCode(std::string_view code);

// Reads the file, applies the change and replaces the file atomically, so a crash leaves either
// the old or the new content. Returns false, writing nothing, when the file cannot be read or is
// not a team file, or when it could not be written.
bool updateTeamFile(const DataDir& dir, std::string_view name,
                    const std::function<void(TeamFile&)>& change);

// The file name of a team code: the code followed by ".src".
inline std::string teamFileName(std::string_view code) { return std::string(code) + ".src"; }

}  // namespace longroom
