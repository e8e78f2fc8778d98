#pragma once

namespace longroom {

class TeamFile;
struct MatchState;

// Adds the innings just ended (and, after the second innings or an abandonment, the match
// result) to the team file of `side` (1 or 2), held in memory: the header's match record and
// the figures of players 1 to 11.
void addMatchToCareers(TeamFile& file, const MatchState& m, int side);

// The match counted as it starts: matches played of players 1 to 11 and of the header.
void countMatchInCareers(TeamFile& file);

}  // namespace longroom
