#include "batch/tournament/recording_start.h"

#include <stdexcept>

#include "base/text.h"
#include "batch/option_values.h"
#include "batch/tournament/tournament_plan.h"
#include "store/data_dir.h"
#include "store/team_file.h"

namespace longroom {
namespace {

constexpr int kElevenSize = 11;

// The first place of the eleven whose player (his place and name) is not the one the journal
// keeps there; nothing when every player stands where he stood.
std::optional<int> placeChanged(const TeamFile& kept, const TeamFile& now) {
  for (int place = 1; place <= kElevenSize; ++place) {
    const TeamRecord then = kept.record(place), current = now.record(place);
    if (then.position != current.position || text(then.name) != text(current.name)) return place;
  }
  return std::nullopt;
}

// Every match of a resumed recording plays from the elevens the journal keeps and credits each
// place's figures to whoever stands in that place now; an eleven changed since (the batting
// order of a match on the screen, a player moved or replaced in the editor) would give one
// player's figures to another, and a team file gone would leave its careers unwritten.
bool teamsAsBegun(const DataDir& dir, const RecordJournal& journal, std::string& error) {
  for (const RecordJournal::Team& team : journal.teams()) {
    if (!isTeamFile(dir, team.file)) {
      error = "longroom: " + team.file +
              " is no longer a team file, so the matches still to be recorded could not be "
              "counted in it; put it back to resume the recording, or give --force to begin it "
              "again";
      return false;
    }
    const TeamFile kept(team.bytes);
    if (auto place = placeChanged(kept, TeamFile::read(dir, team.file))) {
      const std::string player = text(kept.record(*place).name);
      error = "longroom: the eleven of " + team.file + " has changed since the recording began (" +
              (player.empty() ? "place " + std::to_string(*place) + " was empty"
                              : player + " was in place " + std::to_string(*place)) +
              "); put its players back in their places to resume it, or give --force to begin "
              "it again";
      return false;
    }
  }
  return true;
}

// The settings a journal keeps, told with the pitch as --pitch takes it ("pitch=2" is kept, and
// "pitch=normal" is what the user can give).
std::string settingsInWords(const std::string& settings) {
  std::string told;
  std::size_t start = 0;
  while (start <= settings.size()) {
    std::size_t end = settings.find(' ', start);
    if (end == std::string::npos) end = settings.size();
    std::string word = settings.substr(start, end - start);
    int choice = 0;
    if (word.starts_with("pitch=") && wholeNumber(word.substr(6), choice) && *pitchWord(choice)) {
      word = std::string("pitch=") + pitchWord(choice);
    }
    if (start > 0) told += ' ';
    told += word;
    start = end + 1;
  }
  return told;
}

}  // namespace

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
    // Every match plays from what is kept: a file that cannot be read now is no team of nothing.
    std::optional<std::string> bytes = dir.readStart(side.file, kTeamFileSize);
    if (!bytes || !TeamFile(*bytes).isTeam()) {
      throw std::runtime_error(side.file + " could not be read as a team file");
    }
    teams.push_back({side.code, side.file, std::move(*bytes)});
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
            settingsInWords(journal->settings()) + " seed=" + std::to_string(journal->seed()) +
            "); give the same ones to resume it";
    return std::nullopt;
  }
  if (!teamsAsBegun(dir, *journal, error)) return std::nullopt;
  return journal;
}

}  // namespace longroom
