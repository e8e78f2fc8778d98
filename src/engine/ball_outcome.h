#pragma once

namespace longroom {

class Draws;
class Random;
struct MatchState;

// Draws the outcome code of the delivery in progress into m.ballCode; changes nothing else.
void drawOutcome(MatchState& m, Random& random);
void drawOutcome(MatchState& m, Draws& draws);

}  // namespace longroom
