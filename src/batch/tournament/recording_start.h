#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_teams.h"
#include "batch/tournament/record_journal.h"
#include "batch/tournament/tournament_options.h"

namespace longroom {

class DataDir;

// What must be the same for a stopped recording to be finished: the format, rounds, overs,
// pitch and the codes as given, in one line of the journal.
std::string recordingSettings(const TournamentOptions& options);

// The teams of a recording as they are now, to be kept in its journal. Throws when a team's file
// cannot be read as a team file.
std::vector<RecordJournal::Team> teamsToKeep(const DataDir& dir,
                                             const std::vector<BatchSide>& sides);

// The sides of a recording as its journal keeps them: every match plays from these.
std::vector<BatchSide> sidesOfJournal(const RecordJournal& journal);

// The journal of the recording `options` asks to finish, whose settings must be those asked for
// now, and its seed the one given, if one is, and whose team files are still team files holding
// in each place of their elevens the player who stood there when it began; on a fault returns
// nothing and puts one line into `error`.
std::optional<RecordJournal> journalToResume(const DataDir& dir, const TournamentOptions& options,
                                             std::optional<std::uint64_t> givenSeed,
                                             std::string& error);

}  // namespace longroom
