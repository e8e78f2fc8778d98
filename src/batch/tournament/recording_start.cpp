#include "batch/tournament/recording_start.h"

#include "base/text.h"
#include "batch/tournament/tournament_plan.h"
#include "store/data_dir.h"
#include "store/team_file.h"

namespace longroom {

std::string recordingSettings(const TournamentOptions& options) {
  std::string codes;
  for (const std::string& code : options.codes) {
    if (!codes.empty()) codes += ',';
    codes += toUpper(code);
  }
  return "format=" + formatName(options.format) +
         " rounds=" + std::to_string(options.rounds.value_or(1)) +
         " overs=" + std::to_string(options.overs) +
         " pitch=" + std::to_string(options.pitchChoice) + " teams=" + codes;
}

std::vector<RecordJournal::Team> teamsToKeep(const DataDir& dir,
                                             const std::vector<BatchSide>& sides) {
  std::vector<RecordJournal::Team> teams;
  for (const BatchSide& side : sides) {
    teams.push_back({side.code, side.file, TeamFile::read(dir, side.file).bytes()});
  }
  return teams;
}

std::vector<BatchSide> sidesOfJournal(const RecordJournal& journal) {
  std::vector<BatchSide> sides;
  for (const RecordJournal::Team& team : journal.teams()) {
    sides.push_back({loadSide(TeamFile(team.bytes)), team.code, team.file});
  }
  return sides;
}

std::optional<RecordJournal> journalToResume(const DataDir& dir, const TournamentOptions& options,
                                             std::optional<std::uint64_t> givenSeed,
                                             std::string& error) {
  const std::string& name = *options.recordName;
  std::optional<RecordJournal> journal = RecordJournal::read(dir, name, error);
  if (!journal) {
    if (error.empty()) {
      error = "longroom: there is no stopped recording of " + name + " to resume (no " +
              RecordJournal::fileName(name) + " in the data folder)";
    }
    return std::nullopt;
  }
  if (journal->settings() != recordingSettings(options) ||
      (givenSeed && *givenSeed != journal->seed())) {
    error = "longroom: " + name + " was begun with other teams or settings (" +
            journal->settings() + " seed=" + std::to_string(journal->seed()) +
            "); give the same ones to resume it";
    return std::nullopt;
  }
  return journal;
}

}  // namespace longroom
