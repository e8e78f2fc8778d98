#pragma once

namespace longroom {

struct MatchState;

// The pace of a match, slowest first: slow (two seconds more after each ball), normal, quick (a
// quarter of every pause of normal speed, with the same screens) and fast (no pause after a
// ball and no scorecards at over ends).
enum class Pace { Slow, Normal, Quick, Fast };

Pace paceOf(const MatchState& m);
// Sets FastMode, SlowMode and QuickMode for a pace; turning one on turns the others off.
void setPace(MatchState& m, Pace pace);
// One step towards fast (+) or slow (-); the ends stay where they are.
Pace quicker(Pace pace);
Pace slower(Pace pace);
// The share of its seconds that every pause of the match waits at the match's pace.
double pauseScale(const MatchState& m);

}  // namespace longroom
