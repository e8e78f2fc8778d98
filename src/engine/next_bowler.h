#pragma once

namespace longroom {

class Draws;
class Random;
struct MatchState;

// The automatic choice of the bowler of the next over: a fielding slot 1 to 11. Reads the
// match after the over just completed (inningsBalls legal balls bowled) and changes nothing in
// it; the caller makes the choice the bowler.
int chooseNextBowler(MatchState& m, Random& random);
int chooseNextBowler(const MatchState& m, Draws& draws);
// The same choice made attempt by attempt, every criterion in turn on each candidate, with no
// table of the slots' verdicts: the reference the table's choice must agree with, draw by draw.
int chooseNextBowlerAttemptByAttempt(const MatchState& m, Random& random);

// One candidate slot of the choice, 1 to 11 (slot 7 the likeliest, slot 2 the least likely).
int drawBowlerCandidate(Draws& draws);

}  // namespace longroom
