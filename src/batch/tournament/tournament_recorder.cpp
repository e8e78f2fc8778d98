#include "batch/tournament/tournament_recorder.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "batch/tournament/record_name.h"
#include "batch/tournament/tournament_match.h"
#include "engine/career_update.h"
#include "store/data_dir.h"

namespace longroom {
namespace {

constexpr std::string_view kScratchPrefix = "longroom-tournament-";

// The folders of recorders that were killed: their process no longer runs.
void removeAbandonedScratchFolders(const std::filesystem::path& temp) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(temp, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kScratchPrefix, 0) != 0) continue;
    const long pid = std::atol(name.c_str() + kScratchPrefix.size());
    if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      std::error_code removeError;
      std::filesystem::remove_all(entry.path(), removeError);
    }
  }
}

// The temporary folder; one that cannot be used is named in the line, with the variable that
// set it (the library's own line names neither).
std::filesystem::path temporaryFolder() {
  std::error_code ec;
  std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (!ec) return temp;
  std::string folder = "/tmp", setBy;
  for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      folder = value;
      setBy = std::string(" (") + variable + ")";
      break;
    }
  }
  throw std::runtime_error("the temporary folder '" + folder + "'" + setBy +
                           " cannot be used: " + ec.message());
}

std::filesystem::path makeScratchFolder() {
  const std::filesystem::path temp = temporaryFolder();
  removeAbandonedScratchFolders(temp);
  std::string pattern =
      (temp / (std::string(kScratchPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("could not make a folder for the match files in " + temp.string());
  }
  return pattern;
}

}  // namespace

TournamentRecorder::TournamentRecorder(const DataDir& dir, std::string name,
                                       const std::vector<BatchSide>& sides, Clock& clock,
                                       RecordJournal& journal)
    : dir_(dir),
      name_(std::move(name)),
      sides_(sides),
      clock_(clock),
      scratchPath_(makeScratchFolder()),
      scratch_(std::make_unique<DataDir>(scratchPath_)),
      journal_(journal) {}

TournamentRecorder::~TournamentRecorder() {
  std::error_code ec;
  std::filesystem::remove_all(scratchPath_, ec);
}

void TournamentRecorder::matchStarts(int number, int team1, int team2, MatchWatch& watch) {
  number_ = number;
  side1_ = team1;
  side2_ = team2;
  scratch_->remove("score.txt");
  scratch_->remove("comm.txt");
  scratch_->clearUnwrittenFiles();
  date_ = clock_.today();
  deliveries_.clear();
  watch.records = scratch_.get();
  watch.date = date_;
  watch.deliveries = &deliveries_;
  step_ = number <= journal_.lastDone()   ? Step::kPlayAgain
          : number == journal_.updating() ? Step::kFinishUpdates
                                          : Step::kRecord;
  if (step_ == Step::kPlayAgain) return;
  team1_ = readTeam(sides_[static_cast<std::size_t>(team1)].file);
  team2_ = readTeam(sides_[static_cast<std::size_t>(team2)].file);
  before1_ = contentHash(team1_.bytes());
  before2_ = contentHash(team2_.bytes());
  countMatchInCareers(team1_);
  countMatchInCareers(team2_);
}

void TournamentRecorder::inningsEnded(const MatchState& m) {
  if (step_ == Step::kPlayAgain) return;
  addMatchToCareers(team1_, m, 1);
  addMatchToCareers(team2_, m, 2);
}

void TournamentRecorder::matchEnded(const MatchState& m, const FixtureResult&) {
  if (step_ == Step::kPlayAgain) return;
  // Its files were whole before the journal spoke of its careers.
  if (step_ == Step::kFinishUpdates) return finishUpdates();
  // A team file deleted or spoilt meanwhile is never made anew, nor is the match recorded without
  // its careers: the tournament stops before anything of the match is written.
  for (const int side : {side1_, side2_}) {
    const std::string& file = sides_[static_cast<std::size_t>(side)].file;
    if (!isTeamFile(dir_, file)) {
      throw std::runtime_error(file + " is no longer a team file, so match " +
                               std::to_string(number_) + " could not be counted in it");
    }
  }
  std::vector<std::string> written;
  auto record = [&](const char* extension, const std::string& content) {
    const std::string file = recordedFileName(name_, number_, extension);
    write(file, content);
    written.push_back(file);
  };
  try {
    record(".sct", scratchFile("score.txt"));
    record(".scc", scratchFile("comm.txt"));
    record(".json", deliveries_.json(m, date_, MatchEvent{name_, number_}));
  } catch (const std::runtime_error&) {
    // A match is recorded whole or not at all: its careers are not written either.
    for (const std::string& file : written) dir_.remove(file);
    throw;
  }
  struct Side {
    int side;
    const TeamFile* file;
    std::uint64_t before;
  };
  const Side sides[] = {{side1_, &team1_, before1_}, {side2_, &team2_, before2_}};
  std::vector<TeamFileUpdate> updates;
  for (const Side& s : sides) {
    const std::string& name = sides_[static_cast<std::size_t>(s.side)].file;
    updates.push_back({name, true, s.before, contentHash(s.file->bytes())});
  }
  journal_.beginUpdates(number_, updates);
  for (std::size_t i = 0; i < updates.size(); ++i) {
    if (updates[i].made) saveTeam(*sides[i].file, updates[i].file);
  }
  journal_.updatesDone(number_);
}

void TournamentRecorder::finishUpdates() const {
  const std::vector<TeamFileUpdate>& updates = journal_.updates();
  const int sides[] = {side1_, side2_};
  const TeamFile* files[] = {&team1_, &team2_};
  // What each file holds now, for a file the match would have updated that is still a team file.
  std::optional<std::uint64_t> now[2];
  for (std::size_t i = 0; i < 2; ++i) {
    if (updates.size() != 2 || updates[i].file != sides_[static_cast<std::size_t>(sides[i])].file) {
      throw std::runtime_error("the journal of " + name_ + " does not match its match " +
                               std::to_string(number_));
    }
    if (updates[i].made && isTeamFile(dir_, updates[i].file)) {
      now[i] = contentHash(TeamFile::read(dir_, updates[i].file).bytes());
    }
  }
  // Team 1's file is replaced first: once team 2's holds the match, so did team 1's, whatever
  // has become of it since.
  const bool secondReached = now[1] == updates[1].after;
  for (std::size_t i = 0; i < 2; ++i) {
    if (!now[i] || secondReached || *now[i] == updates[i].after) continue;
    if (*now[i] != updates[i].before || contentHash(files[i]->bytes()) != updates[i].after) {
      throw std::runtime_error(updates[i].file + " has changed since the recording stopped, so " +
                               "whether match " + std::to_string(number_) +
                               " was counted in it cannot be told");
    }
    saveTeam(*files[i], updates[i].file);
  }
  journal_.updatesDone(number_);
}

void TournamentRecorder::writeStandings(const std::string& text) const {
  write(standingsFileName(name_), text);
}

std::string TournamentRecorder::scratchFile(const std::string& name) const {
  std::optional<std::string> content = scratch_->readAll(name);
  // A write that failed part way (a full temporary folder) left the file short of the match.
  const std::vector<std::string> unwritten = scratch_->unwrittenFiles();
  if (!content || std::find(unwritten.begin(), unwritten.end(), name) != unwritten.end()) {
    throw std::runtime_error("could not write the " + name + " of match " +
                             std::to_string(number_) + " in " + scratchPath_.string());
  }
  return *content;
}

TeamFile TournamentRecorder::readTeam(const std::string& file) const {
  // The careers are added to what the file holds: a file that cannot be read now is not taken
  // for an empty one, which would be saved over it at the match's end.
  std::optional<std::string> bytes = dir_.readStart(file, kTeamFileSize);
  TeamFile team(bytes.value_or(std::string()));
  if (!bytes || !team.isTeam()) {
    throw std::runtime_error(file + " could not be read as a team file, so match " +
                             std::to_string(number_) + " could not be counted in it");
  }
  return team;
}

void TournamentRecorder::saveTeam(const TeamFile& team, const std::string& file) const {
  if (!team.save(dir_, file)) throw std::runtime_error("could not write " + file);
}

void TournamentRecorder::write(const std::string& file, const std::string& content) const {
  if (!dir_.replaceAtomically(file, content)) throw std::runtime_error("could not write " + file);
}

}  // namespace longroom
