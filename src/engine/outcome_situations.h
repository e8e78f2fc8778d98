/*
 * Turns a situation number into the outcome code of a delivery, written in place.
 * applySituationRules picks one function by number; most of them first set a base code and then
 * let the lettered parts replace it, so the last part that holds wins and the order of the parts
 * is itself a rule. Situations 0, 5, 13, 15 and 22 may leave the code as it came in, so the caller
 * must have set one. The order and number of the rolls matter as much as the result, since each
 * roll moves the draw source on for whatever follows.
 */
#pragma once

// The 31 situations of a delivery. Every roll of a rule is drawn before its condition is
// tested, so the same rules always take the same draws; a nested rule draws only when the
// test above it holds. A rule's rolls and tests choose its code together (turnInto), without a
// branch on a roll; only where a roll decides whether another is drawn does the code branch on
// it, after the tests of the inputs.

#include <stdexcept>
#include <string>

#include "engine/draws.h"
#include "engine/outcome_rules.h"

namespace longroom::situation_rules {

using O = Outcome;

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
  const bool chance = rolled<6, 1>(draws);
  if (in.wk < 6 && in.B < 30 && chance) {
    // Both rolls are taken although the average picks only one of them, so the number of draws
    // does not depend on the striker: an average of 33 uses `half`, 33.5 uses `fifth`.
    const bool fifth = rolled<5, 1>(draws);
    const bool half = rolled<2, 1>(draws);
    turnInto(O::Wicket, (in.A > 33) & fifth, code);
    turnInto(O::Wicket, (in.A <= 33) & half, code);
  }
}

template <typename D>
void situation3(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  {  // (a)
    const bool third = rolled<3, 1>(draws);
    const bool evens = rolled<1, 1>(draws);
    // An average under 30 falls on `third` alone; from 30 up `evens` must hold as well.
    turnInto(O::Wicket, third & (in.B < 50) & ((in.A < 30) | evens), code);
  }
  {  // (b)
    const bool five = rolled<6, 5>(draws);
    // Placed after (a), so it can turn a wicket just given into a Four. With 50 overs the limit is
    // 90, so balls 1 to 89 qualify.
    turnInto(O::Four, (in.wk < 5) & (in.A > 30) & five & (in.n < 1.8 * in.ov), code);
  }
  // With no ball faced the ratio would divide by zero. On 0 or 1 balls the roll is not drawn
  // either, so the test cannot move below it.
  if (in.F > 1) {  // (c)
    const bool evens = rolled<1, 1>(draws);
    turnInto(O::One, (ratio(in.R, in.F) > 1) & evens & (code == O::Four), code);
  }
}

template <typename D>
void situation4(const OutcomeInputs& in, D& draws, O& code) {
  const bool three = rolled<10, 3>(draws);
  code = O::One;
  turnInto(O::Wicket, (in.B <= 25) & three, code);
}

template <typename D>
void situation5(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool seventh = rolled<7, 1>(draws);
    // The second roll is drawn only when no wicket falls here, so the number of draws depends on
    // the first roll. If neither rule holds, the incoming code goes on to (b).
    if (in.A < 40 && seventh) {
      code = O::Wicket;
    } else {
      const bool evens = rolled<1, 1>(draws);
      turnInto(O::Four, (in.pitch == 1) & evens, code);
    }
  }
  if (in.F > 1) {  // (b)
    const bool third = rolled<3, 1>(draws);
    // Only a Four is cut to a One, whether (a) made it or it came in. 10 runs off 11 balls pass
    // the test, 9 off 10 do not.
    turnInto(O::One, (ratio(in.R, in.F) > 0.9) & third & (code == O::Four), code);
  }
}

template <typename D>
void situation6(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Wide;
  {  // (a)
    const bool half = rolled<2, 1>(draws);
    const bool evens = rolled<1, 1>(draws);
    turnInto(O::Wicket, half & (in.B < 40) & ((in.A < 30) | evens), code);
  }
  {  // (b)
    const bool fifth = rolled<5, 1>(draws);
    turnInto(O::Wicket, (in.part > 100) & fifth & (in.B < 30), code);
  }
}

template <typename D>
void situation7(const OutcomeInputs&, D&, O& code) {
  // A placeholder, not a result: the resolver or adjustments 6 to 13 must replace it before the
  // code is used.
  code = O::ByClass;
}

template <typename D>
void situation8(const OutcomeInputs& in, D& draws, O& code) {
  const bool tenth = rolled<10, 1>(draws);
  code = O::One;
  // The average counts from 40 inclusive to 70 exclusive; outside that range the One stands,
  // though the roll has been drawn.
  turnInto(O::Wicket, (40 <= in.A) & (in.A < 70) & tenth, code);
}

template <typename D>
void situation9(const OutcomeInputs& in, D& draws, O& code) {
  code = O::One;
  const bool evens = rolled<1, 1>(draws);
  turnInto(O::Four, (in.wk < 6) & evens & (in.A > 40), code);
}

template <typename D>
void situation10(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Three;
  const bool sixth = rolled<6, 1>(draws);
  // Possible from ball 61 on, once ten overs have been bowled.
  turnInto(O::Four, (in.wk < 4) & (in.A > 35) & (in.n > 60) & sixth, code);
}

template <typename D>
void situation11(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool quarter = rolled<4, 1>(draws);
    code = O::Zero;
    turnInto(O::Wicket, (in.A < 25) & quarter, code);
  }
  {  // (b)
    const bool quarter = rolled<4, 1>(draws);
    // A fresh roll, not the one of (a). It can only add a wicket: an average of 20 needs 41 runs,
    // an average of 0 a single run.
    turnInto(O::Wicket, (in.R > 2 * in.A) & quarter, code);
  }
}

template <typename D>
void situation12(const OutcomeInputs& in, D& draws, O& code) {
  const bool third = rolled<3, 1>(draws);
  // Returning here skips the second roll, so a Four costs one draw and every other result two.
  // Both average tests are strict, so a striker averaging exactly 35 gets a One whatever the
  // rolls.
  if (in.wk < 7 && in.n > 240 && in.A > 35 && third) {
    code = O::Four;
    return;
  }
  const bool otherThird = rolled<3, 1>(draws);
  code = O::One;
  turnInto(O::Wicket, (in.A < 35) & otherThird, code);
}

template <typename D>
void situation13(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool fifth = rolled<5, 1>(draws);
    const bool evens = rolled<1, 1>(draws);
    // A bowling average up to 25 passes without the roll, 26 to 29 need it, and 30 or more fails.
    const bool byBowler = (in.B <= 25) | ((in.B < 30) & evens);
    turnInto(O::Four, (in.A > 30) & (in.wk < 6) & fifth & byBowler, code);
  }
  {  // (b)
    const bool tenth = rolled<10, 1>(draws);
    turnInto(O::Wicket, (in.B < 40) & tenth & (in.R > in.A), code);
  }
  {  // (c)
    const bool evens = rolled<1, 1>(draws);
    // The partnership must exceed the two averages added together: with 30 and 20, it takes 51
    // runs. Being last, this overrides a Four from (a).
    turnInto(O::Wicket, (in.A + in.A2 < in.part) & evens, code);
  }
}

template <typename D>
void situation14(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool evens = rolled<1, 1>(draws);
    code = O::One;
    turnInto(O::Six, (in.X > 0) & evens, code);
  }
  {  // (b)
    const bool third = rolled<3, 1>(draws);
    // Here the partnership is set against the mean of the two averages: with 40 and 20, 31 runs
    // are enough.
    turnInto(O::Wicket, (in.B < 25) & (in.part > (in.A + in.A2) / 2) & third, code);
  }
}

template <typename D>
void situation15(const OutcomeInputs& in, D& draws, O& code) {
  // Without this Four the incoming code stands, unless (b) makes it a wicket.
  if (in.A > 10 && in.wk < 6) code = O::Four;  // (a)
  {                                            // (b)
    const bool evens = rolled<1, 1>(draws);
    turnInto(O::Wicket, (in.B < 35) & (in.R > 2 * in.A) & evens, code);
  }
}

template <typename D>
void situation16(const OutcomeInputs& in, D& draws, O& code) {
  code = O::LegBye;
  if (in.B > 35 && in.A > 30) code = O::Four;  // (a)
  // `left` does not count the ball in progress, so this covers the last seven balls: with 50
  // overs, balls 294 to 300. Unlike (a), it does not look at the bowler.
  if (in.left <= 6) {                          // (b)
    const bool half = rolled<2, 1>(draws);
    turnInto(O::Four, (in.A > 30) & half, code);
  }
}

template <typename D>
void situation17(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Two;
  turnInto(O::Wicket, rolled<20, 1>(draws), code);  // (a)
  // Overrides the wicket above, so a bowler averaging over 80 gives a Four whatever the roll,
  // which is still drawn.
  if (in.B > 80) code = O::Four;                    // (b)
}

template <typename D>
void situation18(const OutcomeInputs& in, D& draws, O& code) {
  code = O::NoBall;
  turnInto(O::OneBye, rolled<20, 1>(draws), code);    // (a)
  // Drawn whether or not the roll of (a) succeeded; when both succeed, the four byes win.
  turnInto(O::FourByes, rolled<35, 1>(draws), code);  // (b)
  // Needs no roll and replaces any of the extras above; only the wicket of (d) can still replace
  // it.
  if (in.A > 30 && in.pitch == 1) code = O::Four;     // (c)
  {                                                   // (d)
    const bool fifth = rolled<5, 1>(draws);
    turnInto(O::Wicket, (in.B <= 25) & fifth & (in.bat > 50) & (in.wk == 0), code);
  }
}

template <typename D>
void situation19(const OutcomeInputs& in, D&, O& code) {
  code = O::One;
  // Guards the division: `left` is 0 on the last ball of the innings.
  if (in.left > 0) {
    // The rate still needed per over must exceed 8: chasing 250 from 200 with 36 balls left gives
    // 51 / 36 * 6 = 8.5. In the first innings `first` is -1000, so the rate is negative and the
    // One stands.
    if (in.B < 25 && in.A < 30 && ratio(in.first + 1 - in.tot, in.left) * 6 > 8) code = O::Wicket;
  }
}

template <typename D>
void situation20(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  {  // (a)
    const bool quarter = rolled<4, 1>(draws);
    turnInto(O::Four, (in.B > 25) & (in.A > 30) & (in.wk < 7) & quarter & (in.left < 60), code);
  }
  {  // (b)
    const bool sixteenth = rolled<16, 1>(draws);
    // Parts (b) to (d) roll separately and ask for more runs as the bowler gets weaker. At an
    // average of 20 the limits are 30, 40 and 60, so with 61 runs a bowler under 45 has three
    // chances and one at 60 only the last.
    turnInto(O::Wicket, (in.B < 45) & sixteenth & (in.R > 1.5 * in.A), code);
  }
  {  // (c)
    const bool sixteenth = rolled<16, 1>(draws);
    turnInto(O::Wicket, (in.B < 55) & sixteenth & (in.R > 2 * in.A), code);
  }
  {  // (d)
    const bool sixteenth = rolled<16, 1>(draws);
    turnInto(O::Wicket, (in.B < 65) & sixteenth & (in.R > 3 * in.A), code);
  }
}

template <typename D>
void situation21(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  const bool evens = rolled<1, 0>(draws);
  turnInto(O::Four, (in.A > 30) & (in.wk < 4) & evens, code);
}

// After a first innings of no run, tot / first counts as above 0.85 once tot > 0.
inline bool chaseNearlyDone(const OutcomeInputs& in) {
  if (in.first == 0) return in.tot > 0;
  // Chasing 200, 171 runs pass and 170 do not.
  return ratio(in.tot, in.first) > 0.85;
}

template <typename D>
void situation22(const OutcomeInputs& in, D& draws, O& code) {
  // The last tenth of the innings: from ball 271 with 50 overs. Before that neither roll of (a) is
  // drawn and the incoming code is kept.
  if (in.wk < 5 && in.n > 5.4 * in.ov) {  // (a)
    const bool third = rolled<3, 1>(draws);
    if (in.A < 35 && third) {
      code = O::Two;
    } else {
      // Reached by an average of 35 or more, or by a weaker striker whose roll failed; only then
      // is this second roll drawn.
      turnInto(O::Four, rolled<2, 0>(draws), code);
    }
  }
  {  // (b)
    const bool eighth = rolled<8, 1>(draws);
    // The first innings is measured in balls, the second in runs against the first innings total,
    // so a slow chase may not count as late even in its final over.
    const bool lateInInnings =
        (in.inn == 2 && chaseNearlyDone(in)) || (in.inn == 1 && ratio(in.n, 6 * in.ov) > 0.9);
    turnInto(O::Wicket, (in.wk < 5) & eighth & (in.S < 6) & (in.R > in.A) & lateInInnings, code);
  }
}

template <typename D>
void situation23(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool evens = rolled<1, 1>(draws);
    code = O::Zero;
    // Exactly 25 needs the roll here, unlike situation 13, where 25 passes without it.
    turnInto(O::Wicket, (in.A < 35) & ((in.B < 25) | ((in.B < 30) & evens)), code);
  }
  {  // (b)
    const bool fifth = rolled<5, 1>(draws);
    turnInto(O::Wicket, (in.B < 35) & (in.A + in.A2 < in.part) & fifth, code);
  }
  {  // (c)
    const bool twentieth = rolled<20, 1>(draws);
    turnInto(O::Wicket, (in.B < 30) & twentieth & (in.bat > 50) & (in.wk == 0), code);
  }
  {  // (d)
    const bool tenth = rolled<10, 1>(draws);
    // A is real, so the half is not rounded: an average of 25 gives 12.5, and 13 runs pass.
    turnInto(O::Wicket, (in.B < 40) & tenth & (in.R > in.A / 2) & (in.pitch == -1), code);
  }
}

template <typename D>
void situation24(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  if (in.n > 5.4 * in.ov) {  // (a)
    const bool fifth = rolled<5, 1>(draws);
    // Late in the innings the base code becomes a Four, which stands unless one of the wicket
    // rules below holds.
    code = O::Four;
    turnInto(O::Wicket, (in.B < 35) & fifth & (in.A < 40), code);
  }
  {  // (b)
    const bool fifth = rolled<5, 1>(draws);
    turnInto(O::Wicket, (in.B <= 40) & (in.A < 30) & fifth, code);
  }
  // Guards the division for a bowler who has not yet bowled a ball.
  if (in.BB > 0) {  // (c)
    // Takes no roll, so the wicket is certain once the tests hold. The rate is runs per ball: 20
    // off 30 is 0.667 and passes.
    if (in.BW == 0 && ratio(in.BR, in.BB) < 0.67 && in.R > in.A) code = O::Wicket;
  }
  {  // (d)
    const bool fifth = rolled<5, 1>(draws);
    // These tests read only the inputs, so they may short-circuit; the roll is already drawn. With
    // 50 overs they can hold from ball 259.
    const bool late =
        in.B < 40 && in.F < in.R && ratio(in.n, 6 * in.ov) > 0.86 && in.wk <= 5 && in.S <= 5;
    turnInto(O::Wicket, late & fifth, code);
  }
}

template <typename D>
void situation25(const OutcomeInputs& in, D& draws, O& code) {
  code = O::ByClass;
  const bool third = rolled<3, 1>(draws);
  turnInto(O::Wicket, (in.B < 25) & third, code);
}

template <typename D>
void situation26(const OutcomeInputs& in, D& draws, O& code) {
  code = O::One;
  if (in.n > 5.4 * in.ov) {  // (a)
    const bool third = rolled<3, 1>(draws);
    // Replaces the One for every striker, not only those the wicket rule can reach; (b) and (c)
    // may still take the Four away.
    code = O::Four;
    turnInto(O::Wicket, (in.B < 30) & third & (in.A < 30), code);
  }
  {  // (b)
    const bool half = rolled<2, 1>(draws);
    turnInto(O::Wicket, (in.B < 35) & (in.R > 2 * in.A) & half, code);
  }
  {  // (c)
    const bool tenth = rolled<10, 1>(draws);
    turnInto(O::Wicket, (in.B < 40) & tenth & (in.R > in.A) & (in.pitch == -1), code);
  }
}

template <typename D>
void situation27(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  if (in.n > 5.4 * in.ov) {  // (a)
    const bool third = rolled<3, 1>(draws);
    code = O::Four;
    // Tighter than the same part of situation 26: the average must be under 25, not 30.
    turnInto(O::Wicket, (in.B < 30) & third & (in.A < 25), code);
  }
  {  // (b)
    const bool two = rolled<15, 2>(draws);
    turnInto(O::Wicket, (in.B < 40) & two & (in.R > in.A), code);
  }
}

template <typename D>
void situation28(const OutcomeInputs& in, D& draws, O& code) {
  code = O::Zero;
  if (in.left < 60) {
    // Drawn before the wickets are tested, so in the last stretch this roll is used up even with
    // five or more down.
    const bool notFive = !rolled<5, 5>(draws);
    if (in.wk < 5) {
      // A bowler above 25 can only concede a Four here. At 25 or below a second roll decides the
      // wicket, and it is drawn only if the first one succeeded.
      if (in.B > 25) {
        turnInto(O::Four, notFive, code);
      } else if (notFive) {
        turnInto(O::Wicket, rolled<1, 1>(draws), code);
      }
    }
  }
}

template <typename D>
void situation29(const OutcomeInputs& in, D& draws, O& code) {
  code = O::One;
  // The same last seven balls as in situation 16; earlier, no roll is drawn and the One stands.
  if (in.left <= 6) {
    const bool half = rolled<2, 1>(draws);
    turnInto(O::Four, (in.A > 30) & half, code);
  }
}

template <typename D>
void situation30(const OutcomeInputs& in, D& draws, O& code) {
  {  // (a)
    const bool evens = rolled<1, 1>(draws);
    code = O::Zero;
    turnInto(O::Wicket, (in.B < 30) & evens & (in.A < 34), code);
  }
  {  // (b)
    const bool third = rolled<3, 1>(draws);
    // The two parts split the bowlers, so at most one can act: below 30 only (a), 30 to 39 only
    // (b), and from 40 the Zero stands. The batsman's limit also drops from 34 to 30.
    turnInto(O::Wicket, (30 <= in.B) & (in.B < 40) & (in.A < 30) & third, code);
  }
}

// A by-class code left as it is, for the adjustments to resolve.
struct KeepByClass {
  void operator()(const OutcomeInputs&, Outcome&) const {}
};

// The rules of situation d applied to code; a switch, not a table, so a caller can inline them.
// The two situations that can give a by-class code hand it to resolveByClass, where the code is
// known without a test.
template <typename D, typename ResolveByClass = KeepByClass>
void applySituationRules(int d, const OutcomeInputs& in, D& draws, Outcome& code,
                         ResolveByClass resolveByClass = {}) {
  switch (d) {
    case 0:
      return situation0(in, draws, code);
    case 1:
      return situation1(in, draws, code);
    case 2:
      return situation2(in, draws, code);
    case 3:
      return situation3(in, draws, code);
    case 4:
      return situation4(in, draws, code);
    case 5:
      return situation5(in, draws, code);
    case 6:
      return situation6(in, draws, code);
    case 7:
      situation7(in, draws, code);
      // The code is certainly by-class at this point, so the resolver's own test of it can be
      // folded away when inlined.
      return resolveByClass(in, code);
    case 8:
      return situation8(in, draws, code);
    case 9:
      return situation9(in, draws, code);
    case 10:
      return situation10(in, draws, code);
    case 11:
      return situation11(in, draws, code);
    case 12:
      return situation12(in, draws, code);
    case 13:
      return situation13(in, draws, code);
    case 14:
      return situation14(in, draws, code);
    case 15:
      return situation15(in, draws, code);
    case 16:
      return situation16(in, draws, code);
    case 17:
      return situation17(in, draws, code);
    case 18:
      return situation18(in, draws, code);
    case 19:
      return situation19(in, draws, code);
    case 20:
      return situation20(in, draws, code);
    case 21:
      return situation21(in, draws, code);
    case 22:
      return situation22(in, draws, code);
    case 23:
      return situation23(in, draws, code);
    case 24:
      return situation24(in, draws, code);
    case 25:
      situation25(in, draws, code);
      // The code may already be a wicket here, so a resolver must leave any code other than
      // ByClass unchanged.
      return resolveByClass(in, code);
    case 26:
      return situation26(in, draws, code);
    case 27:
      return situation27(in, draws, code);
    case 28:
      return situation28(in, draws, code);
    case 29:
      return situation29(in, draws, code);
    case 30:
      return situation30(in, draws, code);
  }
  // Reached by a negative number or by 31 and above, before any draw is taken or the code is
  // changed.
  throw std::out_of_range("no situation " + std::to_string(d));
}

}  // namespace longroom::situation_rules
