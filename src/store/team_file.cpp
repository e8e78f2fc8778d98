#include "store/team_file.h"

#include "store/data_dir.h"

namespace longroom {

TeamFile TeamFile::read(const DataDir& dir, std::string_view name) {
  // Only the records of a team are read, however long the file is.
  return TeamFile(dir.readStart(name, kTeamFileSize).value_or(std::string()));
}

TeamRecord TeamFile::record(int number) const {
  if (number < 1) return TeamRecord{};
  std::size_t start = static_cast<std::size_t>(number - 1) * kRecordSize;
  if (start >= bytes_.size()) return TeamRecord{};
  return decodeRecord(std::string_view(bytes_).substr(start, kRecordDataSize));
}

void TeamFile::setRecord(int number, const TeamRecord& record) {
  if (number < 1) return;
  std::size_t start = static_cast<std::size_t>(number - 1) * kRecordSize;
  if (bytes_.size() < start + kRecordSize) bytes_.resize(start + kRecordSize, '\0');
  bytes_.replace(start, kRecordDataSize, encodeRecord(record));
}

bool TeamFile::isTeam() const { return text(record(kSignatureRecord).name) == kSignatureName; }

bool TeamFile::save(const DataDir& dir, std::string_view name) const {
  return dir.replaceAtomically(name, bytes_);
}

bool isTeamFile(const DataDir& dir, std::string_view name) {
  if (name.size() < 5) return false;
  auto resolved = dir.resolve(name);
  if (!resolved) return false;
  return TeamFile::read(dir, *resolved).isTeam();
}

TeamFileState teamFileState(const DataDir& dir, std::string_view name) {
  auto resolved = dir.resolve(name);
  if (!resolved) {
    return dir.entryExists(name) ? TeamFileState::kUnreadable : TeamFileState::kMissing;
  }
  auto bytes = dir.readStart(*resolved, kTeamFileSize);
  if (!bytes) return TeamFileState::kUnreadable;
  return TeamFile(std::move(*bytes)).isTeam() ? TeamFileState::kTeam : TeamFileState::kNotTeam;
}

bool isValidTeamCode(std::string_view code) {
  if (code.empty() || code.size() > 3) return false;
  for (char c : code) {
    if (c <= ' ' || c > '~' || c == '.' || c == '/' || c == '\\') return false;
  }
  return true;
}

bool updateTeamFile(const DataDir& dir, std::string_view name,
                    const std::function<void(TeamFile&)>& change) {
  // The file is checked in the bytes that are changed: a file that has stopped being a team, or
  // that could not be read, since the caller looked is left alone rather than replaced by the
  // change alone.
  std::optional<std::string> bytes = dir.readStart(name, kTeamFileSize);
  if (!bytes) return false;
  TeamFile file(std::move(*bytes));
  if (!file.isTeam()) return false;
  change(file);
  return file.save(dir, name);
}

}  // namespace longroom
