#include "batch/tournament/tournament_recorder.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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

std::filesystem::path makeScratchFolder() {
  const std::filesystem::path temp = std::filesystem::temp_directory_path();
  removeAbandonedScratchFolders(temp);
  std::string pattern =
      (temp / (std::string(kScratchPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("could not make a folder for the match files in " +
                             std::filesystem::temp_directory_path().string());
  }
  return pattern;
}

}  // namespace

TournamentRecorder::TournamentRecorder(const DataDir& dir, std::string name,
                                       const std::vector<BatchSide>& sides, Clock& clock)
    : dir_(dir),
      name_(std::move(name)),
      sides_(sides),
      clock_(clock),
      scratchPath_(makeScratchFolder()),
      scratch_(std::make_unique<DataDir>(scratchPath_)) {}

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
  date_ = clock_.today();
  deliveries_.clear();
  watch.records = scratch_.get();
  watch.date = date_;
  watch.deliveries = &deliveries_;
  team1_ = TeamFile::read(dir_, sides_[static_cast<std::size_t>(team1)].file);
  team2_ = TeamFile::read(dir_, sides_[static_cast<std::size_t>(team2)].file);
  countMatchInCareers(team1_);
  countMatchInCareers(team2_);
}

void TournamentRecorder::inningsEnded(const MatchState& m) {
  addMatchToCareers(team1_, m, 1);
  addMatchToCareers(team2_, m, 2);
}

void TournamentRecorder::matchEnded(const MatchState& m, const FixtureResult&) {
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
  const std::pair<int, const TeamFile*> files[] = {{side1_, &team1_}, {side2_, &team2_}};
  for (const auto& [side, file] : files) {
    const std::string& name = sides_[static_cast<std::size_t>(side)].file;
    // As after a match on the screen: a file deleted or spoilt meanwhile is never made anew.
    if (!isTeamFile(dir_, name)) continue;
    if (!file->save(dir_, name)) throw std::runtime_error("could not write " + name);
  }
}

void TournamentRecorder::writeStandings(const std::string& text) const {
  write(standingsFileName(name_), text);
}

std::string TournamentRecorder::scratchFile(const std::string& name) const {
  std::optional<std::string> content = scratch_->readAll(name);
  if (!content) {
    throw std::runtime_error("could not write the " + name + " of match " +
                             std::to_string(number_) + " in " + scratchPath_.string());
  }
  return *content;
}

void TournamentRecorder::write(const std::string& file, const std::string& content) const {
  if (!dir_.replaceAtomically(file, content)) throw std::runtime_error("could not write " + file);
}

}  // namespace longroom
