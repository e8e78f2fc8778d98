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

// What the rules read, taken from the match at the draw. Everything is a real so that every
// division in the rules is a real division.
struct OutcomeInputs {
  double A = 0;                   // striker's batting average
  double R = 0;                   // striker's runs
  double F = 0;                   // striker's balls faced
  double X = 0;                   // striker's fours
  double S = 0;                   // striker's batting position
  double A2 = 0;                  // non-striker's batting average
  double B = 0;                   // bowler's bowling average
  double BB = 0, BW = 0, BR = 0;  // bowler's balls, wickets, runs conceded
  double n = 0;                   // the legal ball in progress, 1 for the first of the innings
  double ov = 0;                  // overs per innings
  double left = 0;                // 6 x ov - n
  double wk = 0;
  double bat = 0;    // runs off the bat
  double tot = 0;    // innings total
  double first = 0;  // first innings total, -1000 during the first innings
  double inn = 0;
  double pitch = 0;  // 1 Excellent, 0 Normal, -1 Poor
  double part = 0;   // runs since the last wicket fell
  bool previousWasWicket = false;
};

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
