#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/clock.h"
#include "batch/batch_fixture.h"
#include "batch/tournament/tournament_command.h"
#include "store/data_dir.h"
#include "store/sample_teams.h"
#include "store/team_file.h"
#include "support/virtual_session.h"

namespace longroom::testing {

// The sample teams, and for more than eight, copies of them under codes T09, T10, ... with
// names of their own.
inline std::vector<std::string> installTeams(const DataDir& dir, int count) {
  installSampleTeamsIfEmpty(dir);
  std::vector<std::string> codes;
  for (const std::string& file : dir.list(".src")) codes.push_back(file.substr(0, 3));
  const std::vector<std::string> samples = codes;
  for (int n = static_cast<int>(codes.size()) + 1; n <= count; ++n) {
    const std::string code = (n < 10 ? "T0" : "T") + std::to_string(n);
    TeamFile copy =
        TeamFile::read(dir, samples[static_cast<std::size_t>(n) % samples.size()] + ".src");
    TeamRecord header = copy.record(kHeaderRecord);
    header.name = TeamRecord::field("Team " + std::to_string(n), 20);
    header.batStyle = TeamRecord::field(code, 20);
    copy.setRecord(kHeaderRecord, header);
    copy.save(dir, code + ".src");
    codes.push_back(code);
  }
  codes.resize(static_cast<std::size_t>(count));
  return codes;
}

struct TournamentRun {
  int status;
  std::string out, err;
};

inline TournamentRun runTournament(const std::filesystem::path& folder,
                                   const std::vector<std::string>& words) {
  VirtualClock clock;
  CapturedStream out, err;
  int status = runTournamentCommand(words, folder.string(), std::nullopt, clock, out.file(),
                                    err.file(), false);
  return {status, out.text(), err.text()};
}

// Every file of a folder by name.
inline std::map<std::string, std::string> folderContent(const ScratchDir& scratch) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
    files[entry.path().filename().string()] = scratch.read(entry.path().filename().string());
  }
  return files;
}

}  // namespace longroom::testing
