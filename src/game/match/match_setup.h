#pragma once

namespace longroom {

class Random;
struct MatchState;
struct Session;

// The dialogue before a match: overs, the controlled side, the two teams, speed, venue, pitch,
// line-ups and the toss. Backing out throws ReturnToMainMenu; nothing is written by the match
// before it ends (a batting order change is the editor's own write).
void runMatchSetup(Session& session, MatchState& m);

// "4. Random": Excellent (1) one time in eight, Poor (-1) one in four, else Normal (0).
int randomPitch(Random& random);

// The match counted in both team files: matches played of records 1 to 11 and 20, each file
// in one atomic replacement, and only in files that are team files.
void countMatchInTeamFiles(Session& session, const MatchState& m);

}  // namespace longroom
