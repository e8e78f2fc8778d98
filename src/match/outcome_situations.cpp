// The 31 situations of a delivery. Every roll of a rule is drawn before its condition is
// tested, so the same rules always take the same draws; a nested rule draws only when the
// test above it holds.
#include <array>

#include "match/draws.h"
#include "match/outcome_rules.h"

namespace longroom {
namespace {

using O = Outcome;
// One signature for the whole set lets the same rule text run on either draw source and sit in a
// single table. The code parameter is both input and output: a situation that assigns nothing
// leaves the caller's value in place.
template <typename D>
using Situation = void (*)(const OutcomeInputs&, D&, Outcome&);

// Takes no draw and keeps the caller's code.
template <typename D>
void situation0(const OutcomeInputs&, D&, O&) {}

template <typename D>
void situation1(const OutcomeInputs&, D&, O& code) {
  code = O::One;
}

template <typename D>
void situation2(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  // A failed first test leaves Zero after one draw. Once it holds, both inner rolls are made
  // although one of them counts: A of 34 looks at fifth, A of 33 at half.
  const bool chance = draws.roll(6) == 1;
  if (chance && in.wk < 6 && in.B < 30) {
    const bool fifth = draws.roll(5) == 1;
    const bool half = draws.roll(2) == 1;
    if (in.A > 33 && fifth) code = O::Wicket;
    if (in.A <= 33 && half) code = O::Wicket;
  }
}

// The rules run in order and each sees the code left by the one before. With A 35, B 40 and wk 4,
// (a) can give Wicket, (b) can replace it with Four, and (c) can then cut that Four to One.
template <typename D>
void situation3(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  {  // (a)
    const bool third = draws.roll(3) == 1;
    const bool evens = draws.roll(1) == 1;
    if (third && in.B < 50 && (in.A < 30 || evens)) code = O::Wicket;
  }
  {  // (b)
    const bool five = draws.roll(6) == 5;
    if (in.wk < 5 && in.A > 30 && five && in.n < 1.8 * in.ov) code = O::Four;
  }
  // The guard keeps the division off a zero F and also decides whether the roll is drawn at all.
  if (in.F > 1) {  // (c)
    const bool evens = draws.roll(1) == 1;
    if (in.R / in.F > 1 && evens && code == O::Four) code = O::One;
  }
}

template <typename D>
void situation4(const OutcomeInputs& in, D& draws, O& code) {
  const bool three = draws.roll(10) == 3;
  // The && binds tighter than the ?:, so both tests must hold for Wicket; anything else gives One.
  code = in.B <= 25 && three ? O::Wicket : O::One;
}

// No default is set, so when no rule fires the incoming code stands, and (b) can also act on a
// Four that came from the caller.
template <typename D>
void situation5(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool seventh = draws.roll(7) == 1;
    if (in.A < 40 && seventh) {
      code = O::Wicket;
    } else {
      // Drawn only when the wicket test fails, so (a) takes one draw or two.
      const bool evens = draws.roll(1) == 1;
      if (in.pitch == 1 && evens) code = O::Four;
    }
  }
  if (in.F > 1) {  // (b)
    const bool third = draws.roll(3) == 1;
    if (in.R / in.F > 0.9 && third && code == O::Four) code = O::One;
  }
}

template <typename D>
void situation6(const OutcomeInputs& in, D& draws, O& code) {
  // Wide is the starting point and both rules can only turn it into Wicket, so neither undoes the
  // other.
  code = O::Wide;
  {  // (a)
    const bool half = draws.roll(2) == 1;
    const bool evens = draws.roll(1) == 1;
    if (half && in.B < 40 && (in.A < 30 || evens)) code = O::Wicket;
  }
  {  // (b)
    const bool fifth = draws.roll(5) == 1;
    if (in.part > 100 && fifth && in.B < 30) code = O::Wicket;
  }
}

template <typename D>
void situation7(const OutcomeInputs&, D&, O& code) {
  code = O::ByClass;
}

template <typename D>
void situation8(const OutcomeInputs& in, D& draws, O& code) {
  const bool tenth = draws.roll(10) == 1;
  // The range takes in 40 and leaves out 70.
  code = 40 <= in.A && in.A < 70 && tenth ? O::Wicket : O::One;
}

template <typename D>
void situation9(const OutcomeInputs& in, D& draws, O& code) {
  code = O::One;
  const bool evens = draws.roll(1) == 1;
  if (in.wk < 6 && evens && in.A > 40) code = O::Four;
}

template <typename D>
void situation10(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Three;
  const bool sixth = draws.roll(6) == 1;
  if (in.wk < 4 && in.A > 35 && in.n > 60 && sixth) code = O::Four;
}

// Rule (a) settles on Wicket or Zero, and (b) can add a Wicket but never removes one. Each has its
// own roll of 4, so the second is a fresh chance: A 20 with R 41 passes, since 41 is above 40.
template <typename D>
void situation11(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool quarter = draws.roll(4) == 1;
    code = in.A < 25 && quarter ? O::Wicket : O::Zero;
  }
  {  // (b)
    const bool quarter = draws.roll(4) == 1;
    if (in.R > 2 * in.A && quarter) code = O::Wicket;
  }
}

template <typename D>
void situation12(const OutcomeInputs& in, D& draws, O& code) {
  const bool third = draws.roll(3) == 1;
  if (in.wk < 7 && in.n > 240 && in.A > 35 && third) {
    code = O::Four;
    // Returning here skips the second roll, so a Four costs one draw and the other results cost
    // two.
    return;
  }
  const bool otherThird = draws.roll(3) == 1;
  // A of exactly 35 fails this test and the one above it, and so gives One.
  code = in.A < 35 && otherThird ? O::Wicket : O::One;
}

template <typename D>
void situation13(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool fifth = draws.roll(5) == 1;
    const bool evens = draws.roll(1) == 1;
    // B of 25 or less needs just the fifth roll; B above 25 and below 30 needs evens as well.
    // Without a match the caller's code is kept.
    if (in.A > 30 && in.wk < 6 && fifth && (in.B <= 25 || (in.B < 30 && evens))) code = O::Four;
  }
  {  // (b)
    const bool tenth = draws.roll(10) == 1;
    if (in.B < 40 && tenth && in.R > in.A) code = O::Wicket;
  }
  {  // (c)
    const bool evens = draws.roll(1) == 1;
    // Coming last, this Wicket overrides a Four from (a). The comparison is strict: A 40 and A2 30
    // need part above 70.
    if (in.A + in.A2 < in.part && evens) code = O::Wicket;
  }
}

template <typename D>
void situation14(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool evens = draws.roll(1) == 1;
    code = in.X > 0 && evens ? O::Six : O::One;
  }
  {  // (b)
    const bool third = draws.roll(3) == 1;
    // The bar is half of A and A2 together: A 40 and A2 20 need part above 30. A Wicket here
    // replaces the Six or One from (a).
    if (in.B < 25 && in.part > (in.A + in.A2) / 2 && third) code = O::Wicket;
  }
}

template <typename D>
void situation15(const OutcomeInputs& in, D& draws, O& code) {
  // This rule takes no draw. If it and (b) both fail, the incoming code is kept.
  if (in.A > 10 && in.wk < 6) code = O::Four;  // (a)
  {                                            // (b)
    const bool evens = draws.roll(1) == 1;
    if (in.B < 35 && in.R > 2 * in.A && evens) code = O::Wicket;
  }
}

template <typename D>
void situation16(const OutcomeInputs& in, D& draws, O& code) {
  code = O::LegBye;
  if (in.B > 35 && in.A > 30) code = O::Four;  // (a)
  // After (a) has run, this matters for B of 35 or less, where A above 30 still gets a chance of
  // Four. The roll is drawn whenever left is 6 or less, even if A then fails.
  if (in.left <= 6) {                          // (b)
    const bool half = draws.roll(2) == 1;
    if (in.A > 30 && half) code = O::Four;
  }
}

template <typename D>
void situation17(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Two;
  if (draws.roll(20) == 1) code = O::Wicket;  // (a)
  // Placed last on purpose of the rule order: B above 80 gives Four even when (a) has just drawn
  // the Wicket.
  if (in.B > 80) code = O::Four;              // (b)
}

// Later rules win: FourByes replaces OneBye, Four replaces either, and Wicket has the last word.
// The three rolls are made whatever the earlier rules decided, so reordering them would change
// both results and draws.
template <typename D>
void situation18(const OutcomeInputs& in, D& draws, O& code) {
  code = O::NoBall;
  if (draws.roll(20) == 1) code = O::OneBye;       // (a)
  if (draws.roll(35) == 1) code = O::FourByes;     // (b)
  if (in.A > 30 && in.pitch == 1) code = O::Four;  // (c)
  {                                                // (d)
    const bool fifth = draws.roll(5) == 1;
    if (in.B <= 25 && fifth && in.bat > 50 && in.wk == 0) code = O::Wicket;
  }
}

template <typename D>
void situation19(const OutcomeInputs& in, D&, O& code) {
  code = O::One;
  if (in.left > 0) {
    // No roll is involved. The runs still needed to pass first are scaled to a rate per six of
    // left: with first 200, tot 140 and left 30, 61 / 30 * 6 is about 12 and passes; with left 60
    // it is about 6 and fails. The guard above prevents division by zero.
    if (in.B < 25 && in.A < 30 && (in.first + 1 - in.tot) / in.left * 6 > 8) code = O::Wicket;
  }
}

// Rules (b) to (d) let B rise while asking for a larger multiple of A, each with its own roll.
// With B 40, A 10 and R 31 all three apply, giving three chances of a Wicket, which also overrides
// a Four from (a).
template <typename D>
void situation20(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  {  // (a)
    const bool quarter = draws.roll(4) == 1;
    if (in.B > 25 && in.A > 30 && in.wk < 7 && quarter && in.left < 60) code = O::Four;
  }
  {  // (b)
    const bool sixteenth = draws.roll(16) == 1;
    if (in.B < 45 && sixteenth && in.R > 1.5 * in.A) code = O::Wicket;
  }
  {  // (c)
    const bool sixteenth = draws.roll(16) == 1;
    if (in.B < 55 && sixteenth && in.R > 2 * in.A) code = O::Wicket;
  }
  {  // (d)
    const bool sixteenth = draws.roll(16) == 1;
    if (in.B < 65 && sixteenth && in.R > 3 * in.A) code = O::Wicket;
  }
}

template <typename D>
void situation21(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  // The winning draw here is 0, not the 1 that most rules test for; changing it would give other
  // results from the same draws.
  const bool evens = draws.roll(1) == 0;
  if (in.A > 30 && in.wk < 4 && evens) code = O::Four;
}

// After a first innings of no run, tot / first counts as above 0.85 once tot > 0.
bool chaseNearlyDone(const OutcomeInputs& in) {
  // Also keeps the division below off a zero divisor.
  if (in.first == 0) return in.tot > 0;
  return in.tot / in.first > 0.85;
}

template <typename D>
void situation22(const OutcomeInputs& in, D& draws, O& code) {
  // For ov 50 this opens once n passes 270. It then takes one draw if the first test succeeds and
  // two if it fails; when neither succeeds, the caller's code stays.
  if (in.wk < 5 && in.n > 5.4 * in.ov) {  // (a)
    const bool third = draws.roll(3) == 1;
    if (in.A < 35 && third) {
      code = O::Two;
    } else if (draws.roll(2) == 0) {
      code = O::Four;
    }
  }
  {  // (b)
    const bool eighth = draws.roll(8) == 1;
    // The value of inn selects the measure, so tot and first are consulted only when inn is 2.
    const bool lateInInnings =
        (in.inn == 2 && chaseNearlyDone(in)) || (in.inn == 1 && in.n / (6 * in.ov) > 0.9);
    if (in.wk < 5 && eighth && in.S < 6 && in.R > in.A && lateInInnings) code = O::Wicket;
  }
}

template <typename D>
void situation23(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool evens = draws.roll(1) == 1;
    // B below 25 needs no luck, B from 25 up to 30 needs evens, and both need A below 35. The
    // rules that follow can only add a Wicket.
    code = in.A < 35 && (in.B < 25 || (in.B < 30 && evens)) ? O::Wicket : O::Zero;
  }
  {  // (b)
    const bool fifth = draws.roll(5) == 1;
    if (in.B < 35 && in.A + in.A2 < in.part && fifth) code = O::Wicket;
  }
  {  // (c)
    const bool twentieth = draws.roll(20) == 1;
    if (in.B < 30 && twentieth && in.bat > 50 && in.wk == 0) code = O::Wicket;
  }
  {  // (d)
    const bool tenth = draws.roll(10) == 1;
    if (in.B < 40 && tenth && in.R > in.A / 2 && in.pitch == -1) code = O::Wicket;
  }
}

template <typename D>
void situation24(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  if (in.n > 5.4 * in.ov) {  // (a)
    const bool fifth = draws.roll(5) == 1;
    // Once (a) opens, the starting Zero cannot survive it: the result is Wicket or Four, and the
    // later rules may still turn that Four into Wicket.
    code = in.B < 35 && fifth && in.A < 40 ? O::Wicket : O::Four;
  }
  {  // (b)
    const bool fifth = draws.roll(5) == 1;
    if (in.B <= 40 && in.A < 30 && fifth) code = O::Wicket;
  }
  // Decided without a roll. BB above 0 is needed for the division; BR 6 with BB 10 is low enough.
  if (in.BB > 0) {  // (c)
    if (in.BW == 0 && in.BR / in.BB < 0.67 && in.R > in.A) code = O::Wicket;
  }
  {  // (d)
    const bool fifth = draws.roll(5) == 1;
    if (in.B < 40 && fifth && in.F < in.R && in.n / (6 * in.ov) > 0.86 && in.wk <= 5 && in.S <= 5)
      code = O::Wicket;
  }
}

template <typename D>
void situation25(const OutcomeInputs& in, D& draws, O& code) {
  code = O::ByClass;
  const bool third = draws.roll(3) == 1;
  if (in.B < 25 && third) code = O::Wicket;
}

template <typename D>
void situation26(const OutcomeInputs& in, D& draws, O& code) {
  code = O::One;
  if (in.n > 5.4 * in.ov) {  // (a)
    const bool third = draws.roll(3) == 1;
    // Replaces the starting One with Wicket or Four, and (b) and (c) may then override the Four.
    code = in.B < 30 && third && in.A < 30 ? O::Wicket : O::Four;
  }
  {  // (b)
    const bool half = draws.roll(2) == 1;
    if (in.B < 35 && in.R > 2 * in.A && half) code = O::Wicket;
  }
  {  // (c)
    const bool tenth = draws.roll(10) == 1;
    if (in.B < 40 && tenth && in.R > in.A && in.pitch == -1) code = O::Wicket;
  }
}

template <typename D>
void situation27(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  if (in.n > 5.4 * in.ov) {  // (a)
    const bool third = draws.roll(3) == 1;
    code = in.B < 30 && third && in.A < 25 ? O::Wicket : O::Four;
  }
  {  // (b)
    // Here the draw of 2 wins, not 1.
    const bool two = draws.roll(15) == 2;
    if (in.B < 40 && two && in.R > in.A) code = O::Wicket;
  }
}

template <typename D>
void situation28(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  if (in.left < 60) {
    // Every draw except 5 passes. The number of draws varies: none with left of 60 or more,
    // otherwise one, and a second only when B is 25 or less, where a losing draw leaves Zero.
    const bool notFive = draws.roll(5) != 5;
    if (in.wk < 5 && notFive) {
      if (in.B > 25) {
        code = O::Four;
      } else if (draws.roll(1) == 1) {
        code = O::Wicket;
      }
    }
  }
}

template <typename D>
void situation29(const OutcomeInputs& in, D& draws, O& code) {
  code = O::One;
  // The roll is made on left alone, before A is looked at.
  if (in.left <= 6) {
    const bool half = draws.roll(2) == 1;
    if (in.A > 30 && half) code = O::Four;
  }
}

template <typename D>
void situation30(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool evens = draws.roll(1) == 1;
    code = in.B < 30 && evens && in.A < 34 ? O::Wicket : O::Zero;
  }
  {  // (b)
    const bool third = draws.roll(3) == 1;
    // The B ranges of (a) and (b) do not overlap, so this acts only where (a) has left Zero.
    if (30 <= in.B && in.B < 40 && in.A < 30 && third) code = O::Wicket;
  }
}

// The position in the list is the situation number, so entries must stay in order. Too many
// entries fail to compile, but too few would compile and leave null pointers at the end.
template <typename D>
constexpr std::array<Situation<D>, kSituationCount> kSituations = {
    situation0<D>,  situation1<D>,  situation2<D>,  situation3<D>,  situation4<D>,  situation5<D>,
    situation6<D>,  situation7<D>,  situation8<D>,  situation9<D>,  situation10<D>, situation11<D>,
    situation12<D>, situation13<D>, situation14<D>, situation15<D>, situation16<D>, situation17<D>,
    situation18<D>, situation19<D>, situation20<D>, situation21<D>, situation22<D>, situation23<D>,
    situation24<D>, situation25<D>, situation26<D>, situation27<D>, situation28<D>, situation29<D>,
    situation30<D>,
};

}  // namespace

// A negative d becomes a huge index in the cast, so at() throws std::out_of_range for it just as
// for one past the end.
void applySituation(int d, const OutcomeInputs& in, Draws& draws, Outcome& code) {
  kSituations<Draws>.at(static_cast<std::size_t>(d))(in, draws, code);
}

void applySituation(int d, const OutcomeInputs& in, RandomDraws& draws, Outcome& code) {
  kSituations<RandomDraws>.at(static_cast<std::size_t>(d))(in, draws, code);
}

}  // namespace longroom
