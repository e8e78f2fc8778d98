#pragma once

#include <string>

namespace longroom {

struct PlayedTournament;
struct TournamentHeading;
struct TournamentTally;

// The reports of tournamentText() and tallyText() as one JSON object on one line.
std::string tournamentJson(const TournamentHeading& heading, const PlayedTournament& played);
std::string tallyJson(const TournamentHeading& heading, const TournamentTally& tally);

}  // namespace longroom
