#pragma once

#include <string>

namespace longroom {

struct PlayedTournament;
struct TournamentHeading;
struct TournamentTally;

// The report of a tournament played once: the fixtures with their results stage by stage, the
// table of the round robin, the winner and the leading run scorers and wicket takers.
std::string tournamentText(const TournamentHeading& heading, const PlayedTournament& played);

// The report of many runs: each side's titles, mean points and place, the share of runs it
// finished in each place, and a bar chart of the title chances.
std::string tallyText(const TournamentHeading& heading, const TournamentTally& tally);

}  // namespace longroom
