#pragma once

#include <string_view>

namespace longroom {

class Draws;
class RandomDraws;
struct MatchState;

// The outcome codes of a delivery; ByClass ("P") is internal and never leaves the engine.
enum class Outcome {
  Zero,
  One,
  Two,
  Three,
  Four,
  Six,
  Wicket,
  Wide,
  NoBall,
  LegBye,
  OneBye,
  FourByes,
  ByClass
};

// The code as ballCode holds it ("0", "W", "1B", ...).
std::string_view outcomeText(Outcome code);

// What the rules read, taken from the match at the draw. The batting averages are reals, and so
// is any count set against them; the other counts are whole numbers, and a division of two of
// them is made as a real division (ratio).
struct OutcomeInputs {
  double A = 0;                // striker's batting average
  int R = 0;                   // striker's runs
  int F = 0;                   // striker's balls faced
  int X = 0;                   // striker's fours
  int S = 0;                   // striker's batting position
  double A2 = 0;               // non-striker's batting average
  int B = 0;                   // bowler's bowling average
  int BB = 0, BW = 0, BR = 0;  // bowler's balls, wickets, runs conceded
  int n = 0;                   // the legal ball in progress, 1 for the first of the innings
  int ov = 0;                  // overs per innings
  int left = 0;                // 6 x ov - n
  int wk = 0;
  int bat = 0;    // runs off the bat
  int tot = 0;    // innings total
  int first = 0;  // first innings total, -1000 during the first innings
  int inn = 0;
  int pitch = 0;  // 1 Excellent, 0 Normal, -1 Poor
  int part = 0;   // runs since the last wicket fell
  bool previousWasWicket = false;
};

// a / b as a real division.
inline double ratio(int a, int b) { return static_cast<double>(a) / b; }

OutcomeInputs outcomeInputs(const MatchState& m);

// The code becomes `to` where `when` holds, chosen without a branch: a branch on a roll goes
// wrong as often as the roll surprises, and each wrong guess costs more than the select. The
// empty asm hides `when` from the optimiser, which would otherwise make the select a branch.
inline void turnInto(Outcome to, bool when, Outcome& code) {
  int holds = when;
  asm("" : "+r"(holds));
  code = holds ? to : code;
}

inline constexpr int kSituationCount = 31;
inline constexpr int kAdjustmentCount = 32;

// The rules are written once for any draw source (outcome_situations.h, outcome_adjustments.h):
// the engine's RandomDraws, whose draws are direct calls, or any other Draws (the tests'
// scripts), through the interface.

// The rules of situation d (0 to 30) applied to code.
void applySituation(int d, const OutcomeInputs& in, Draws& draws, Outcome& code);
void applySituation(int d, const OutcomeInputs& in, RandomDraws& draws, Outcome& code);
// Adjustment number k (1 to 32) applied to code.
void applyAdjustment(int k, const OutcomeInputs& in, Draws& draws, Outcome& code);
void applyAdjustment(int k, const OutcomeInputs& in, RandomDraws& draws, Outcome& code);
// All adjustments, in order.
void applyAdjustments(const OutcomeInputs& in, Draws& draws, Outcome& code);
void applyAdjustments(const OutcomeInputs& in, RandomDraws& draws, Outcome& code);

}  // namespace longroom
