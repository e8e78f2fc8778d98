#pragma once

// The 32 adjustments applied, in order, to the code a situation left. Each draws its roll
// whether or not the rest of its condition holds; the parts after "then" draw only when the
// test before them holds.

#include <cmath>

#include "engine/outcome_rules.h"

namespace longroom::adjustment_rules {

using O = Outcome;

template <typename D>
void adjustment1(const OutcomeInputs& in, D& draws, O& code) {
  const bool evens = draws.roll(1) == 1;
  if (code == O::Four && in.A < 10 && evens) code = O::One;
}

template <typename D>
void adjustment2(const OutcomeInputs& in, D& draws, O& code) {
  const bool evens = draws.roll(1) == 1;
  if (code == O::Four && in.A < 10 && evens) code = O::Two;
}

template <typename D>
void adjustment3(const OutcomeInputs& in, D& draws, O& code) {
  const bool twentieth = draws.roll(20) == 1;
  if (in.B <= 25 && in.R > 3 * in.A && twentieth) code = O::Wicket;
}

template <typename D>
void adjustment4(const OutcomeInputs& in, D& draws, O& code) {
  const bool tenth = draws.roll(10) == 1;
  if (in.B < 40 && in.R > 4 * in.A && tenth) code = O::Wicket;
}

// A class batsman is not out early.
template <typename D>
void adjustment5(const OutcomeInputs& in, D&, O& code) {
  if (code == O::Wicket && in.R < 10 && in.A > 65) code = O::Six;
}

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

template <typename D>
void adjustment14(const OutcomeInputs& in, D& draws, O& code) {
  const bool evens = draws.roll(1) == 1;
  const double stage = in.n / (6 * in.ov);
  if (code == O::Four && 0.3 < stage && stage < 0.75 && in.pitch == -1 && evens) code = O::Zero;
}

template <typename D>
void adjustment15(const OutcomeInputs& in, D& draws, O& code) {
  const bool two = draws.roll(3) == 2;
  if (code == O::Wicket && in.wk > 6 && in.bat / in.ov < 3 && two) code = O::Zero;
}

template <typename D>
void adjustment16(const OutcomeInputs& in, D& draws, O& code) {
  const bool five = draws.roll(20) == 5;
  if (code == O::Four && in.pitch == -1 && five) code = O::One;
}

template <typename D>
void adjustment17(const OutcomeInputs& in, D& draws, O& code) {
  const bool tenth = draws.roll(10) == 1;
  if (code == O::Wicket && in.pitch == 1 && tenth) code = O::One;
}

template <typename D>
void adjustment18(const OutcomeInputs&, D& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  const bool extra = code == O::LegBye || code == O::NoBall || code == O::Wide;
  if (extra && third) code = O::Zero;
}

template <typename D>
void adjustment19(const OutcomeInputs& in, D& draws, O& code) {
  const bool notOne = draws.roll(2) != 1;
  if (code == O::Wicket && in.previousWasWicket && notOne) code = O::Zero;
}

template <typename D>
void adjustment20(const OutcomeInputs&, D& draws, O& code) {
  if (code == O::Wicket) {
    if (draws.roll(2) == 2) code = O::Zero;
  }
}

template <typename D>
void adjustment21(const OutcomeInputs&, D& draws, O& code) {
  const bool thirtieth = draws.roll(30) == 1;
  if (code == O::Wicket && thirtieth) code = O::Four;
}

template <typename D>
void adjustment22(const OutcomeInputs& in, D& draws, O& code) {
  const bool half = draws.roll(2) == 1;
  if (code == O::Wicket && in.wk >= 4 && in.bat < 50 && half) code = O::One;
}

template <typename D>
void adjustment23(const OutcomeInputs& in, D& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk >= 6 && in.bat < 200 && third) code = O::Zero;
}

template <typename D>
void adjustment24(const OutcomeInputs& in, D& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk >= 5 && in.bat < 140 && third) code = O::Zero;
}

template <typename D>
void adjustment25(const OutcomeInputs& in, D& draws, O& code) {
  const bool sixth = draws.roll(6) == 1;
  if (code == O::Four && in.A > 30 && in.left < 60 && sixth) code = O::Six;
}

template <typename D>
void adjustment26(const OutcomeInputs& in, D& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.part < 15 && 2 <= in.wk && in.wk < 8 &&
      in.R < in.A && third)
    code = O::Zero;
}

template <typename D>
void adjustment27(const OutcomeInputs& in, D& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk >= 2 && in.bat < 50 && third) code = O::Zero;
}

template <typename D>
void adjustment28(const OutcomeInputs& in, D& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk >= 5 && in.bat < 100 && third) code = O::Zero;
}

template <typename D>
void adjustment29(const OutcomeInputs& in, D& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk > 6 && in.bat < 150 && third) code = O::Zero;
}

template <typename D>
void adjustment30(const OutcomeInputs& in, D& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk > 7 && in.bat < 180 && third) code = O::Zero;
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
  result = code;
}

}  // namespace longroom::adjustment_rules
