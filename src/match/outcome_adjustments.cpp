// The 32 adjustments applied, in order, to the code a situation left. Each draws its roll
// whether or not the rest of its condition holds; the parts after "then" draw only when the
// test before them holds.
#include <array>
#include <cmath>

#include "match/draws.h"
#include "match/outcome_rules.h"

namespace longroom {
namespace {

using O = Outcome;
using Adjustment = void (*)(const OutcomeInputs&, Draws&, Outcome&);

void adjustment1(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool evens = draws.roll(1) == 1;
  if (code == O::Four && in.A < 10 && evens) code = O::One;
}

void adjustment2(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool evens = draws.roll(1) == 1;
  if (code == O::Four && in.A < 10 && evens) code = O::Two;
}

void adjustment3(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool twentieth = draws.roll(20) == 1;
  if (in.B <= 25 && in.R > 3 * in.A && twentieth) code = O::Wicket;
}

void adjustment4(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool tenth = draws.roll(10) == 1;
  if (in.B < 40 && in.R > 4 * in.A && tenth) code = O::Wicket;
}

// A class batsman is not out early.
void adjustment5(const OutcomeInputs& in, Draws&, O& code) {
  if (code == O::Wicket && in.R < 10 && in.A > 65) code = O::Six;
}

void adjustment6(const OutcomeInputs& in, Draws&, O& code) {
  if (code == O::ByClass && in.A < 30 && in.B <= 25) code = O::Wicket;
}

void adjustment7(const OutcomeInputs& in, Draws&, O& code) {
  if (code == O::ByClass && in.A < 20 && in.B < 30) code = O::Wicket;
}

void adjustment8(const OutcomeInputs& in, Draws&, O& code) {
  if (code == O::ByClass && in.A <= 20 && in.B >= 30) code = O::Zero;
}

void adjustment9(const OutcomeInputs& in, Draws&, O& code) {
  if (code == O::ByClass && 20 <= in.A && in.A <= 30) code = O::Zero;
}

void adjustment10(const OutcomeInputs& in, Draws&, O& code) {
  if (code == O::ByClass && 31 <= in.A && in.A <= 40) code = O::Zero;
}

void adjustment11(const OutcomeInputs& in, Draws&, O& code) {
  if (code == O::ByClass && 41 <= in.A && in.A <= 50) code = O::One;
}

void adjustment12(const OutcomeInputs& in, Draws&, O& code) {
  if (code == O::ByClass && in.A > 50) code = O::Four;
}

void adjustment13(const OutcomeInputs&, Draws&, O& code) {
  if (code == O::ByClass) code = O::Zero;
}

void adjustment14(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool evens = draws.roll(1) == 1;
  const double stage = in.n / (6 * in.ov);
  if (code == O::Four && 0.3 < stage && stage < 0.75 && in.pitch == -1 && evens) code = O::Zero;
}

void adjustment15(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool two = draws.roll(3) == 2;
  if (code == O::Wicket && in.wk > 6 && in.bat / in.ov < 3 && two) code = O::Zero;
}

void adjustment16(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool five = draws.roll(20) == 5;
  if (code == O::Four && in.pitch == -1 && five) code = O::One;
}

void adjustment17(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool tenth = draws.roll(10) == 1;
  if (code == O::Wicket && in.pitch == 1 && tenth) code = O::One;
}

void adjustment18(const OutcomeInputs&, Draws& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  const bool extra = code == O::LegBye || code == O::NoBall || code == O::Wide;
  if (extra && third) code = O::Zero;
}

void adjustment19(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool notOne = draws.roll(2) != 1;
  if (code == O::Wicket && in.previousWasWicket && notOne) code = O::Zero;
}

void adjustment20(const OutcomeInputs&, Draws& draws, O& code) {
  if (code == O::Wicket) {
    if (draws.roll(2) == 2) code = O::Zero;
  }
}

void adjustment21(const OutcomeInputs&, Draws& draws, O& code) {
  const bool thirtieth = draws.roll(30) == 1;
  if (code == O::Wicket && thirtieth) code = O::Four;
}

void adjustment22(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool half = draws.roll(2) == 1;
  if (code == O::Wicket && in.wk >= 4 && in.bat < 50 && half) code = O::One;
}

void adjustment23(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk >= 6 && in.bat < 200 && third) code = O::Zero;
}

void adjustment24(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk >= 5 && in.bat < 140 && third) code = O::Zero;
}

void adjustment25(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool sixth = draws.roll(6) == 1;
  if (code == O::Four && in.A > 30 && in.left < 60 && sixth) code = O::Six;
}

void adjustment26(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.part < 15 && 2 <= in.wk && in.wk < 8 &&
      in.R < in.A && third)
    code = O::Zero;
}

void adjustment27(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk >= 2 && in.bat < 50 && third) code = O::Zero;
}

void adjustment28(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk >= 5 && in.bat < 100 && third) code = O::Zero;
}

void adjustment29(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk > 6 && in.bat < 150 && third) code = O::Zero;
}

void adjustment30(const OutcomeInputs& in, Draws& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (code == O::Wicket && in.pitch >= 0 && in.wk > 7 && in.bat < 180 && third) code = O::Zero;
}

// Reprieves with probability A / 340.
void adjustment31(const OutcomeInputs& in, Draws& draws, O& code) {
  if (in.A > 0 && code == O::Wicket && 30 <= in.A && in.A < 35 && in.R < in.A) {
    if (std::nearbyint(draws.uniform() / in.A * 340) == 1) code = O::One;
  }
}

void adjustment32(const OutcomeInputs& in, Draws& draws, O& code) {
  if (code == O::Wicket && 10 <= in.A && in.A < 30 && in.R < in.A) {
    const bool lucky = std::nearbyint(draws.uniform() / in.A * 40) == 1;
    if (lucky && in.n < 6 * in.ov) {
      if ((in.tot - in.first) / (in.ov - in.n / 6) < 15) code = O::One;
    }
  }
}

constexpr std::array<Adjustment, kAdjustmentCount> kAdjustments = {
    adjustment1,  adjustment2,  adjustment3,  adjustment4,  adjustment5,  adjustment6,
    adjustment7,  adjustment8,  adjustment9,  adjustment10, adjustment11, adjustment12,
    adjustment13, adjustment14, adjustment15, adjustment16, adjustment17, adjustment18,
    adjustment19, adjustment20, adjustment21, adjustment22, adjustment23, adjustment24,
    adjustment25, adjustment26, adjustment27, adjustment28, adjustment29, adjustment30,
    adjustment31, adjustment32,
};

}  // namespace

void applyAdjustment(int k, const OutcomeInputs& in, Draws& draws, Outcome& code) {
  kAdjustments.at(static_cast<std::size_t>(k - 1))(in, draws, code);
}

// Called directly rather than through the table: the pass runs at every delivery.
void applyAdjustments(const OutcomeInputs& in, Draws& draws, Outcome& code) {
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
}

}  // namespace longroom
