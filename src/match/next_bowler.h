#pragma once

namespace longroom {

class Random;
struct MatchState;

// The automatic choice of the bowler of the next over: a fielding slot 1 to 11.
int ChooseNextBowler(MatchState& m, Random& random);

}  // namespace longroom
