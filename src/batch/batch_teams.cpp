#include "batch/batch_teams.h"

#include "base/text.h"
#include "store/data_dir.h"
#include "store/sample_teams.h"
#include "store/team_file.h"

namespace longroom {
namespace {

// Whether the eleven of a team file has an empty place; puts the line into `error`.
bool elevenHasAGap(const DataDir& dir, const BatchSide& side, std::string& error) {
  const TeamFile team = TeamFile::read(dir, side.file);
  for (int place = 1; place <= kSlots; ++place) {
    // A place holds a player while its position field is its own number.
    if (team.record(place).position != place) {
      error = "longroom: " + side.file + " has no player in place " + std::to_string(place) +
              " of its eleven";
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<BatchSide> loadBatchSide(const DataDir& dir, const std::string& code,
                                       std::string& error) {
  // A recorded tournament's journal keeps each code as one word.
  if (!isValidTeamCode(code)) {
    error = "longroom: '" + code + "' is not a team code (one to three printable characters, " +
            "none of them a blank, '.', '/' or '\\')";
    return std::nullopt;
  }
  const std::string name = teamFileName(code);
  // A folder with no team yet plays the program's own sample teams, as the game would write
  // them at its first start (where it keeps a file already under a sample's name); nothing is
  // written.
  if (!holdsATeamFile(dir) && !dir.exists(name)) {
    if (auto sample = sampleTeamFile(code)) {
      return BatchSide{loadSide(*sample), toUpper(code), teamFileName(toUpper(code))};
    }
  }
  std::optional<std::string> file = dir.resolve(name);
  if (!file) {
    error = "longroom: there is no team " + toUpper(code) + " (no file " +
            teamFileName(toUpper(code)) + " in the data folder)";
    return std::nullopt;
  }
  if (!isTeamFile(dir, *file)) {
    error = "longroom: " + *file + " is not a team file";
    return std::nullopt;
  }
  BatchSide side{loadSide(dir, *file), toUpper(code), *file};
  if (elevenHasAGap(dir, side, error)) return std::nullopt;
  return side;
}

std::optional<BatchTeams> loadBatchTeams(const DataDir& dir, const std::string& code1,
                                         const std::string& code2, std::string& error) {
  std::optional<BatchSide> one = loadBatchSide(dir, code1, error);
  if (!one) return std::nullopt;
  std::optional<BatchSide> two = loadBatchSide(dir, code2, error);
  if (!two) return std::nullopt;
  // The same team whichever way round: a code given for one side is the code stored in the
  // other side's file, or both files hold the same team.
  auto same = [](const std::string& a, const std::string& b) { return toUpper(a) == toUpper(b); };
  if (one->file == two->file || one->loaded.name == two->loaded.name ||
      same(one->code, two->loaded.code) || same(two->code, one->loaded.code) ||
      same(one->loaded.code, two->loaded.code)) {
    error = "longroom: the two teams must differ in file, name and code";
    return std::nullopt;
  }
  return BatchTeams{std::move(*one), std::move(*two)};
}

}  // namespace longroom
