#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/clock.h"
#include "batch/batch_teams.h"
#include "batch/tournament/record_journal.h"
#include "batch/tournament/tournament_runs.h"
#include "records/match_export.h"
#include "store/team_file.h"

namespace longroom {

class DataDir;

// Records every match of a tournament as the game records a match on the screen. Each match
// writes score.txt and comm.txt in a folder of the recorder's own (in the temporary folder, named
// with the process's number; those of killed recorders are removed), which then become NAME-NN.sct
// and NAME-NN.scc in the data folder, with its export NAME-NN.json (its event the tournament's
// name and the fixture number); the careers of both sides (the match counted, each innings,
// the result) are gathered in memory and written when the match is over, each team file in one
// atomic replacement, team 1's first. A kill therefore leaves each team file as it was before
// or after one match. A file that cannot be written stops the tournament (std::runtime_error),
// and the files of the match that stopped it are taken away again.
//
// The journal is told of each match's career updates before the team files are replaced and
// again after. Given the journal of a recording that stopped, the recorder finishes it: the
// matches whose careers were written are played again for the standings alone, and of the match
// whose careers were being written only the team files it had not reached yet are updated.
class TournamentRecorder : public MatchFollower {
 public:
  TournamentRecorder(const DataDir& dir, std::string name, const std::vector<BatchSide>& sides,
                     Clock& clock, RecordJournal& journal);
  ~TournamentRecorder() override;
  TournamentRecorder(const TournamentRecorder&) = delete;
  TournamentRecorder& operator=(const TournamentRecorder&) = delete;

  void matchStarts(int number, int team1, int team2, MatchWatch& watch) override;
  void inningsEnded(const MatchState& m) override;
  void matchEnded(const MatchState& m, const FixtureResult& result) override;

  // NAME.txt: the standings as text.
  void writeStandings(const std::string& text) const;

 private:
  // What the match wrote into the recorder's own folder.
  std::string scratchFile(const std::string& name) const;
  void write(const std::string& file, const std::string& content) const;
  TeamFile readTeam(const std::string& file) const;
  void saveTeam(const TeamFile& team, const std::string& file) const;
  // Of the match the journal was updating when the recording stopped, the team files it had not
  // reached yet.
  void finishUpdates() const;

  enum class Step { kPlayAgain, kFinishUpdates, kRecord };

  const DataDir& dir_;
  std::string name_;
  const std::vector<BatchSide>& sides_;
  Clock& clock_;
  std::filesystem::path scratchPath_;
  std::unique_ptr<DataDir> scratch_;
  int number_ = 0;
  CalendarDate date_;
  MatchExport deliveries_;
  int side1_ = 0, side2_ = 0;
  TeamFile team1_, team2_;
  std::uint64_t before1_ = 0, before2_ = 0;
  RecordJournal& journal_;
  Step step_ = Step::kRecord;
};

}  // namespace longroom
