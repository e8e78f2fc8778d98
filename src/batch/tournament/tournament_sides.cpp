#include "batch/tournament/tournament_sides.h"

#include "base/text.h"
#include "batch/tournament/tournament_options.h"
#include "batch/utf8_text.h"
#include "store/data_dir.h"
#include "store/team_file.h"

namespace longroom {
namespace {

// Every team file of the folder, by code.
std::vector<std::string> everyTeamCode(const DataDir& dir) {
  std::vector<std::string> codes;
  for (const std::string& file : dir.list(".src")) {
    if (isTeamFile(dir, file)) codes.push_back(file.substr(0, file.size() - 4));
  }
  return codes;
}

std::optional<BatchSide> loadSideOf(const DataDir& dir, const std::string& code,
                                    std::string& error) {
  const std::string code1 = toUpper(code);
  std::optional<std::string> file = dir.resolve(teamFileName(code));
  if (!file) {
    error = "longroom: there is no team " + code1 + " (no file " + teamFileName(code1) +
            " in the data folder)";
    return std::nullopt;
  }
  if (!isTeamFile(dir, *file)) {
    error = "longroom: " + *file + " is not a team file";
    return std::nullopt;
  }
  const TeamFile team = TeamFile::read(dir, *file);
  for (int place = 1; place <= kSlots; ++place) {
    // A place holds a player while its position field is its own number.
    if (team.record(place).position != place) {
      error = "longroom: " + *file + " has no player in place " + std::to_string(place) +
              " of its eleven";
      return std::nullopt;
    }
  }
  return BatchSide{loadSide(dir, *file), code1, *file};
}

}  // namespace

std::optional<std::vector<BatchSide>> loadTournamentSides(const DataDir& dir,
                                                          const std::vector<std::string>& codes,
                                                          std::string& error) {
  const bool all = codes.size() == 1 && toLower(codes[0]) == "all";
  const std::vector<std::string> wanted = all ? everyTeamCode(dir) : codes;
  if (wanted.size() < 2 || wanted.size() > static_cast<std::size_t>(kMostSides)) {
    error = "longroom: a tournament needs 2 to 16 teams, " +
            std::string(all ? "and the folder has " : "not ") + std::to_string(wanted.size());
    return std::nullopt;
  }
  std::vector<BatchSide> sides;
  for (const std::string& code : wanted) {
    std::optional<BatchSide> side = loadSideOf(dir, code, error);
    if (!side) return std::nullopt;
    for (const BatchSide& earlier : sides) {
      if (earlier.file == side->file) {
        error = "longroom: the team " + side->code + " is given twice";
        return std::nullopt;
      }
      if (earlier.loaded.name == side->loaded.name) {
        error = "longroom: " + earlier.file + " and " + side->file + " are both the team '" +
                utf8Of(side->loaded.name) + "'";
        return std::nullopt;
      }
    }
    sides.push_back(std::move(*side));
  }
  return sides;
}

}  // namespace longroom
