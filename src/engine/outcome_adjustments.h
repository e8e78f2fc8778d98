#pragma once

// The 32 adjustments applied, in order, to the code a situation left. Each makes its draw
// whether or not the rest of its condition holds; the parts after "then" draw only when the
// test before them holds. Where the inputs (and the code, where it cannot change before the
// roll) already rule an adjustment out, its roll cannot matter and is skipped; elsewhere the roll
// and the code decide it together, without a branch on the roll. Of the tests of the inputs the
// one that rarely holds comes first.

#include <cmath>

#include "engine/draws.h"
#include "engine/outcome_rules.h"

namespace longroom::adjustment_rules {

using O = Outcome;

template <typename D>
void adjustment1(const OutcomeInputs& in, D& draws, O& code) {
  if (!(in.A < 10)) return draws.skipRoll(1);
  turnInto(O::One, (rolled<1, 1>(draws)) & (code == O::Four), code);
}

template <typename D>
void adjustment2(const OutcomeInputs& in, D& draws, O& code) {
  if (!(in.A < 10)) return draws.skipRoll(1);
  turnInto(O::Two, (rolled<1, 1>(draws)) & (code == O::Four), code);
}

template <typename D>
void adjustment3(const OutcomeInputs& in, D& draws, O& code) {
  if (!(in.R > 3 * in.A && in.B <= 25)) return draws.skipRoll(20);
  turnInto(O::Wicket, rolled<20, 1>(draws), code);
}

template <typename D>
void adjustment4(const OutcomeInputs& in, D& draws, O& code) {
  if (!(in.R > 4 * in.A && in.B < 40)) return draws.skipRoll(10);
  turnInto(O::Wicket, rolled<10, 1>(draws), code);
}

// A class batsman is not out early. Few are class batsmen, and the runs change at every ball, so
// the average is tested first; the empty asm keeps the optimiser from testing the runs first.
template <typename D>
void adjustment5(const OutcomeInputs& in, D&, O& code) {
  int classBatsman = in.A > 65;
  asm("" : "+r"(classBatsman));
  if (classBatsman) turnInto(O::Six, (in.R < 10) & (code == O::Wicket), code);
}

// A code by the batsman's class (6 to 13) comes from two situations of the 31: the tests of the
// code come first and are rarely passed.
template <typename D>
void adjustment6(const OutcomeInputs& in, D&, O& code) {
  if (code == O::ByClass && in.A < 30 && in.B <= 25) code = O::Wicket;
}

template <typename D>
void adjustment7(const OutcomeInputs& in, D&, O& code) {
  if (code == O::ByClass && in.A < 20 && in.B < 30) code = O::Wicket;
}

template <typename D>
void adjustment8(const OutcomeInputs& in, D&, O& code) {
  if (code == O::ByClass && in.A <= 20 && in.B >= 30) code = O::Zero;
}

template <typename D>
void adjustment9(const OutcomeInputs& in, D&, O& code) {
  if (code == O::ByClass && 20 <= in.A && in.A <= 30) code = O::Zero;
}

template <typename D>
void adjustment10(const OutcomeInputs& in, D&, O& code) {
  if (code == O::ByClass && 31 <= in.A && in.A <= 40) code = O::Zero;
}

template <typename D>
void adjustment11(const OutcomeInputs& in, D&, O& code) {
  if (code == O::ByClass && 41 <= in.A && in.A <= 50) code = O::One;
}

template <typename D>
void adjustment12(const OutcomeInputs& in, D&, O& code) {
  if (code == O::ByClass && in.A > 50) code = O::Four;
}

template <typename D>
void adjustment13(const OutcomeInputs&, D&, O& code) {
  if (code == O::ByClass) code = O::Zero;
}

// What adjustments 6 to 13 make of a by-class code, worked out in whole numbers so that no test
// becomes a branch. Adjustments 1 to 5 never act on a by-class code nor on what it comes to (a
// Four needs A under 10 to be cut, a Wicket by class A under 30 to be spared), so it may be
// resolved before them.
inline Outcome byClassCode(const OutcomeInputs& in) {
  static_assert(static_cast<int>(O::Zero) == 0 && static_cast<int>(O::One) == 1 &&
                static_cast<int>(O::Four) == 4);
  const int byAverage = 4 * (in.A > 50) + ((41 <= in.A) & (in.A <= 50));
  const int out = -(((in.A < 30) & (in.B <= 25)) | ((in.A < 20) & (in.B < 30)));
  return static_cast<Outcome>((byAverage & ~out) | (static_cast<int>(O::Wicket) & out));
}

// A by-class code resolved where a situation gives it, in whole numbers like byClassCode.
struct ResolveByClass {
  void operator()(const OutcomeInputs& in, Outcome& code) const {
    const int byClass = -(code == O::ByClass);
    code = static_cast<Outcome>((static_cast<int>(byClassCode(in)) & byClass) |
                                (static_cast<int>(code) & ~byClass));
  }
};

template <typename D>
void adjustment14(const OutcomeInputs& in, D& draws, O& code) {
  if (!(in.pitch == -1)) return draws.skipRoll(1);
  const double stage = ratio(in.n, 6 * in.ov);
  if (!((0.3 < stage) & (stage < 0.75))) return draws.skipRoll(1);
  turnInto(O::Zero, (rolled<1, 1>(draws)) & (code == O::Four), code);
}

template <typename D>
void adjustment15(const OutcomeInputs& in, D& draws, O& code) {
  if (!(code == O::Wicket && in.wk > 6 && ratio(in.bat, in.ov) < 3)) return draws.skipRoll(3);
  turnInto(O::Zero, rolled<3, 2>(draws), code);
}

template <typename D>
void adjustment16(const OutcomeInputs& in, D& draws, O& code) {
  if (!(in.pitch == -1)) return draws.skipRoll(20);
  turnInto(O::One, (rolled<20, 5>(draws)) & (code == O::Four), code);
}

template <typename D>
void adjustment17(const OutcomeInputs& in, D& draws, O& code) {
  if (!(code == O::Wicket && in.pitch == 1)) return draws.skipRoll(10);
  turnInto(O::One, rolled<10, 1>(draws), code);
}

template <typename D>
void adjustment18(const OutcomeInputs&, D& draws, O& code) {
  const bool extra = (code == O::LegBye) | (code == O::NoBall) | (code == O::Wide);
  turnInto(O::Zero, (rolled<3, 1>(draws)) & extra, code);
}

template <typename D>
void adjustment19(const OutcomeInputs& in, D& draws, O& code) {
  if (!(code == O::Wicket && in.previousWasWicket)) return draws.skipRoll(2);
  turnInto(O::Zero, !rolled<2, 1>(draws), code);
}

template <typename D>
void adjustment20(const OutcomeInputs&, D& draws, O& code) {
  if (code == O::Wicket) turnInto(O::Zero, rolled<2, 2>(draws), code);
}

template <typename D>
void adjustment21(const OutcomeInputs&, D& draws, O& code) {
  if (!(code == O::Wicket)) return draws.skipRoll(30);
  turnInto(O::Four, rolled<30, 1>(draws), code);
}

template <typename D>
void adjustment22(const OutcomeInputs& in, D& draws, O& code) {
  if (!(code == O::Wicket && (in.wk >= 4) & (in.bat < 50))) return draws.skipRoll(2);
  turnInto(O::One, rolled<2, 1>(draws), code);
}

// A wicket down the order is reprieved on one roll in three, on a pitch that is not Poor, while
// the runs off the bat are under `bat`.
template <typename D>
void lateReprieve(const OutcomeInputs& in, D& draws, O& code, bool downTheOrder, int bat) {
  if (!(code == O::Wicket && in.pitch >= 0 && downTheOrder & (in.bat < bat)))
    return draws.skipRoll(3);
  turnInto(O::Zero, rolled<3, 1>(draws), code);
}

template <typename D>
void adjustment23(const OutcomeInputs& in, D& draws, O& code) {
  lateReprieve(in, draws, code, in.wk >= 6, 200);
}

template <typename D>
void adjustment24(const OutcomeInputs& in, D& draws, O& code) {
  lateReprieve(in, draws, code, in.wk >= 5, 140);
}

template <typename D>
void adjustment25(const OutcomeInputs& in, D& draws, O& code) {
  // The last ten overs come once an innings, the striker's average changes with the strike: the
  // first is the test, kept from the optimiser, and the second goes into the select.
  int lateOvers = in.left < 60;
  asm("" : "+r"(lateOvers));
  if (!lateOvers) return draws.skipRoll(6);
  turnInto(O::Six, (in.A > 30) & (rolled<6, 1>(draws)) & (code == O::Four), code);
}

template <typename D>
void adjustment26(const OutcomeInputs& in, D& draws, O& code) {
  if (!(code == O::Wicket && in.pitch >= 0 &&
        (in.part < 15) & (2 <= in.wk) & (in.wk < 8) & (in.R < in.A)))
    return draws.skipRoll(3);
  turnInto(O::Zero, rolled<3, 1>(draws), code);
}

template <typename D>
void adjustment27(const OutcomeInputs& in, D& draws, O& code) {
  lateReprieve(in, draws, code, in.wk >= 2, 50);
}

template <typename D>
void adjustment28(const OutcomeInputs& in, D& draws, O& code) {
  lateReprieve(in, draws, code, in.wk >= 5, 100);
}

template <typename D>
void adjustment29(const OutcomeInputs& in, D& draws, O& code) {
  lateReprieve(in, draws, code, in.wk > 6, 150);
}

template <typename D>
void adjustment30(const OutcomeInputs& in, D& draws, O& code) {
  lateReprieve(in, draws, code, in.wk > 7, 180);
}

// Reprieves with probability A / 340.
template <typename D>
void adjustment31(const OutcomeInputs& in, D& draws, O& code) {
  if (in.A > 0 && code == O::Wicket && 30 <= in.A && in.A < 35 && in.R < in.A) {
    if (std::nearbyint(draws.uniform() / in.A * 340) == 1) code = O::One;
  }
}

template <typename D>
void adjustment32(const OutcomeInputs& in, D& draws, O& code) {
  if (code == O::Wicket && 10 <= in.A && in.A < 30 && in.R < in.A) {
    const bool lucky = std::nearbyint(draws.uniform() / in.A * 40) == 1;
    if (lucky && in.n < 6 * in.ov) {
      // (tot - first) / (ov - n / 6) < 15 in whole numbers, which floating point can get wrong
      // where the two sides are equal.
      if (2 * (in.tot - in.first) < 5 * (6 * in.ov - in.n)) code = O::One;
    }
  }
}

// Adjustments 14 to 32 in order; none of them makes a wicket.
template <typename D>
void adjustmentsFrom14(const OutcomeInputs& in, D& draws, O& code) {
  adjustment14(in, draws, code);
  adjustment15(in, draws, code);
  adjustment16(in, draws, code);
  adjustment17(in, draws, code);
  adjustment18(in, draws, code);
  adjustment19(in, draws, code);
  adjustment20(in, draws, code);
  adjustment21(in, draws, code);
  adjustment22(in, draws, code);
  adjustment23(in, draws, code);
  adjustment24(in, draws, code);
  adjustment25(in, draws, code);
  adjustment26(in, draws, code);
  adjustment27(in, draws, code);
  adjustment28(in, draws, code);
  adjustment29(in, draws, code);
  adjustment30(in, draws, code);
  adjustment31(in, draws, code);
  adjustment32(in, draws, code);
}

// All adjustments, in order.
template <typename D>
void applyAdjustmentRules(const OutcomeInputs& in, D& draws, Outcome& result) {
  // A local the draws cannot reach stays in a register, and a test of it that cannot have
  // changed is not made again.
  Outcome code = result;
  adjustment1(in, draws, code);
  adjustment2(in, draws, code);
  adjustment3(in, draws, code);
  adjustment4(in, draws, code);
  adjustment5(in, draws, code);
  adjustment6(in, draws, code);
  adjustment7(in, draws, code);
  adjustment8(in, draws, code);
  adjustment9(in, draws, code);
  adjustment10(in, draws, code);
  adjustment11(in, draws, code);
  adjustment12(in, draws, code);
  adjustment13(in, draws, code);
  // The same rules on both sides: each side is built knowing whether the code is a wicket, so
  // the wicket's reprieves vanish from the other side and the other codes' rules from this one.
  if (code == O::Wicket) {
    adjustmentsFrom14(in, draws, code);
  } else {
    adjustmentsFrom14(in, draws, code);
  }
  result = code;
}

}  // namespace longroom::adjustment_rules
