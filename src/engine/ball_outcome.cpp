#include "engine/ball_outcome.h"

#include <array>
#include <type_traits>

#include "engine/draws.h"
#include "engine/match_state.h"
#include "engine/outcome_adjustments.h"
#include "engine/outcome_rules.h"
#include "engine/outcome_situations.h"

namespace longroom {

namespace {

// A code in four bytes, so that a code is read from the table by its index alone.
struct alignas(4) TableCode {
  BallCode code;
};

// The codes of the outcomes, in the order of Outcome.
constexpr std::array<TableCode, 13> kCodes = {
    {{"0"}, {"1"}, {"2"}, {"3"}, {"4"}, {"6"}, {"W"}, {"D"}, {"N"}, {"L"}, {"1B"}, {"4B"}, {"P"}}};

}  // namespace

std::string_view outcomeText(Outcome code) {
  return kCodes[static_cast<std::size_t>(code)].code.view();
}

OutcomeInputs outcomeInputs(const MatchState& m) {
  const BattingSlot& striker = m.striker();
  const FieldingSlot& bowler = m.bowler();
  OutcomeInputs in;
  in.A = striker.battingAverage;
  in.R = striker.runs;
  in.F = striker.ballsFaced;
  in.X = striker.fours;
  in.S = m.strikerSlot;
  in.A2 = m.nonStriker().battingAverage;
  in.B = bowler.bowlingAverage;
  in.BB = bowler.ballsBowled;
  in.BW = bowler.wickets;
  in.BR = bowler.runsConceded;
  in.n = m.inningsBalls;
  in.ov = m.oversPerInnings;
  in.left = 6 * in.ov - in.n;
  in.wk = m.wicketsDown;
  in.bat = m.batsmenRuns;
  in.tot = m.inningsTotal();
  in.first = m.firstInningsTotal;
  in.inn = m.inningsNumber;
  in.pitch = m.pitchCondition;
  const int lastWicket = m.wicketsDown >= 0 && m.wicketsDown <= kSlots ? m.wicketsDown : 0;
  in.part = in.tot - m.fallOfWicketRuns[static_cast<std::size_t>(lastWicket)];
  // Both tests made, not the second only after the first: the code is "W" one time in ten.
  const std::string_view previous = m.previousBallCode.view();
  in.previousWasWicket = (previous.size() == 1) & (previous.data()[0] == 'W');
  return in;
}

namespace {

// The delivery's draws, after its reseed. On the engine's own generator a pick of 31 is always 1
// to 31, so the situation's switch tests no range, and a by-class code is resolved where its
// situation gives it (adjustment_rules::ResolveByClass), so the adjustments never see one. Any
// other draw source goes the plain way, the adjustments resolving the code in their turn.
template <typename D>
void drawOutcomeWith(MatchState& m, D& draws) {
  Outcome code = Outcome::Zero;
  const int d = picked<kSituationCount>(draws) - 1;
  const OutcomeInputs in = outcomeInputs(m);
  if constexpr (std::is_same_v<D, RandomDraws>) {
    if (d < 0 || d >= kSituationCount) __builtin_unreachable();
    situation_rules::applySituationRules(d, in, draws, code, adjustment_rules::ResolveByClass{});
    if (code == Outcome::ByClass) __builtin_unreachable();
  } else {
    situation_rules::applySituationRules(d, in, draws, code);
  }
  adjustment_rules::applyAdjustmentRules(in, draws, code);
  m.ballCode = kCodes[static_cast<std::size_t>(code)].code;
}

}  // namespace

void drawOutcome(MatchState& m, Draws& draws) {
  draws.reseed();
  drawOutcomeWith(m, draws);
}

// Built as one function, the rules inlined. The draws are made on a copy of the generator that
// nothing else can reach, so its state stays in registers and is written back once.
[[gnu::flatten]] void drawOutcome(MatchState& m, Random& random) {
  random.reseed();
  Random local = random;
  RandomDraws draws(local);
  drawOutcomeWith(m, draws);
  random.takePointOf(local);
}

}  // namespace longroom
