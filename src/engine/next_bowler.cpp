#include "engine/next_bowler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/bowling_kinds.h"
#include "engine/draws.h"
#include "engine/match_state.h"
#include "engine/runs_a_ball.h"

namespace longroom {
namespace {

constexpr int kThousandthTry = 1000;
constexpr int kAcceptAnyTry = 10000;
constexpr int kFallbackTry = 10200;

// What every attempt of one choice reads from the match, which the choice never changes. The
// shares of the innings are tested in whole numbers: 0.7 x 180 is 125.99999999999999 in floating
// point, which would count 126 balls of 180 as more than 70 per cent.
struct ChoiceFacts {
  explicit ChoiceFacts(const MatchState& match)
      : m(match),
        pastSeventyPerCent(10 * m.inningsBalls > 7 * m.inningsBallLimit),
        beforeSixtyPerCent(10 * m.inningsBalls < 6 * m.inningsBallLimit),
        inFirstFifteenPerCent(100 * m.inningsBalls < 15 * m.inningsBallLimit),
        // Byes are left out of the bound, and it is over the match's overs, not the overs bowled.
        lateRuns(m.batsmenRuns + m.wides + m.noBalls + m.legByes),
        lastBowler(m.fielding[static_cast<std::size_t>(m.bowlerSlot)]),
        nextOverIsLast(m.inningsBallLimit - m.inningsBalls == 6),
        secondOverToTheOtherEnd(m.inningsBalls == 6 && m.bowlerSlot != m.otherEndBowlerSlot),
        tableDecides(!secondOverToTheOtherEnd && !nextOverIsLast),
        otherEndDecides(secondOverToTheOtherEnd && !nextOverIsLast && m.otherEndBowlerSlot >= 1 &&
                        m.otherEndBowlerSlot <= kSlots) {}

  const MatchState& m;
  bool pastSeventyPerCent;     // of the innings' balls
  bool beforeSixtyPerCent;     // of the innings' balls
  bool inFirstFifteenPerCent;  // of the innings' balls
  int lateRuns;                // the runs of the late economy bound, lateRuns / overs x 6 a ball
  const FieldingSlot& lastBowler;
  bool nextOverIsLast;
  // The second over goes to the other end's bowler whoever is drawn.
  bool secondOverToTheOtherEnd;
  // Neither the second over's rule nor the last over's can change the candidate: every attempt
  // is decided by his figures and the rolls alone.
  bool tableDecides;
  // The second over's rule, and not the last over's, acts: every attempt is decided by the drawn
  // candidate's figures and the rolls, and then by the other end's bowler's figures.
  bool otherEndDecides;
};

// One attempt of the choice: the candidate slot c and the verdict so far. The candidate's
// figures are read once, when he becomes the candidate, since every criterion tests them.
template <typename D>
struct Attempt {
  Attempt(const ChoiceFacts& choice, D& d, int attemptNumber)
      : facts(choice), m(choice.m), draws(d), tries(attemptNumber) {}

  const ChoiceFacts& facts;
  const MatchState& m;
  D& draws;
  int tries;
  int c = 0;  // set through setCandidate
  bool accept = false;

  int balls = 0;
  int average = 0;
  int wickets = 0;
  int runs = 0;
  double runsPerBall = 0;  // read only when he has bowled
  bool spin = false, legBreak = false, keeper = false;

  void setCandidate(int slot) {
    c = slot;
    if (c < 0 || c > kSlots) return;  // never read: the gate and the closing checks refuse it
    const FieldingSlot& f = m.fielding[static_cast<std::size_t>(c)];
    balls = f.ballsBowled;
    average = f.bowlingAverage;
    wickets = f.wickets;
    runs = f.runsConceded;
    // Read only where he has bowled; dividing by 1 when he has not saves a branch on the
    // candidate, who is drawn at random.
    runsPerBall = static_cast<double>(f.runsConceded) / (balls > 0 ? balls : 1);
    spin = f.spinStyle;
    legBreak = f.breakStyle;
    keeper = f.keeperStyle;
  }
};

// The tests of a criterion are combined with & and |, not && and ||: each is cheap and safe to
// make, and a branch on a random roll would be mispredicted as often as not.
template <typename D>
void criterionA(Attempt<D>& at) {
  const bool half = at.draws.roll(2) == 1;
  at.accept |= (at.balls > 0) & (at.runsPerBall < 0.7) & half;
}

template <typename D>
void criterionB(Attempt<D>& at) {
  const bool half = at.draws.roll(2) == 1;
  at.accept |= (at.balls > 0) & (at.runsPerBall < 0.83) & (at.facts.lastBowler.wickets > 0) & half;
}

template <typename D>
void criterionC(Attempt<D>& at) {
  at.accept |= at.spin & (at.average < 35);
}

template <typename D>
void criterionD(Attempt<D>& at) {
  at.accept |= at.legBreak & (at.average < 35);
}

template <typename D>
void criterionE(Attempt<D>& at) {
  const bool half = at.draws.roll(2) == 1;
  at.accept |= (at.average <= 30) & half;
}

template <typename D>
void criterionF(Attempt<D>& at) {
  const bool quarter = at.draws.roll(4) == 1;
  at.accept |= (at.average < 40) & quarter;
}

template <typename D>
void criterionG(Attempt<D>& at) {
  const bool thirtieth = at.draws.roll(30) == 1;
  at.accept |= (at.average < 65) & thirtieth;
}

template <typename D>
void criterionH(Attempt<D>& at) {
  const bool tenth = at.draws.roll(10) == 1;
  at.accept |= (at.average < 50) & tenth;
}

template <typename D>
void criterionI(Attempt<D>& at) {
  const bool evens = at.draws.roll(1) == 1;
  at.accept |= (at.balls > 0) & (at.runsPerBall < 0.67) & evens;
}

template <typename D>
void criterionJ(Attempt<D>& at) {
  at.accept |= (at.balls > 0) & at.facts.pastSeventyPerCent & (at.runsPerBall < 0.6);
}

template <typename D>
void criterionK(Attempt<D>& at) {
  const bool evens = at.draws.roll(1) == 1;
  at.accept &= !((at.balls >= 18) & (at.runsPerBall > 1) & (at.wickets == 0) & evens);
}

template <typename D>
void criterionL(Attempt<D>& at) {
  const bool third = at.draws.roll(3) == 1;
  at.accept &= !((at.balls >= 18) & (at.runsPerBall > 0.85) & (at.wickets == 0) & third);
}

// Spinners are kept out of the first overs.
template <typename D>
void criterionM(Attempt<D>& at) {
  at.accept &= !(at.facts.inFirstFifteenPerCent & (at.spin | at.legBreak));
  at.draws.reseed();
}

template <typename D>
void criterionN(Attempt<D>& at) {
  const bool evens = at.draws.roll(1) == 1;
  at.accept &= !((at.average > 35) & evens);
}

template <typename D>
void criterionO(Attempt<D>& at) {
  if (at.tries > kAcceptAnyTry) at.accept = true;
}

// The opening bowlers keep overs for the end of the innings.
bool keepsOversForTheEnd(const ChoiceFacts& facts, int balls) {
  return (10 * balls >= 6 * facts.m.bowlerBallLimit) & facts.beforeSixtyPerCent;
}

template <typename D>
void criterionP(Attempt<D>& at) {
  if (at.c == at.m.openingBowlerSlot && keepsOversForTheEnd(at.facts, at.balls)) at.accept = false;
}

template <typename D>
void criterionQ(Attempt<D>& at) {
  if (at.c == at.m.otherEndBowlerSlot && keepsOversForTheEnd(at.facts, at.balls)) at.accept = false;
}

template <typename D>
void criterionR(Attempt<D>& at) {
  if (at.m.inningsBalls == 6 && at.m.bowlerSlot != at.m.otherEndBowlerSlot)
    at.setCandidate(at.m.otherEndBowlerSlot);
}

// His runs a ball under the late bound, runs / balls < lateRuns / overs x 6, in whole numbers:
// in floating point the two sides of an equality can round apart.
bool economicalLate(const ChoiceFacts& facts, int balls, int runs) {
  return (balls > 0) & facts.pastSeventyPerCent &
         (runs * facts.m.oversPerInnings < 6 * facts.lateRuns * balls);
}

template <typename D>
void criterionS(Attempt<D>& at) {
  if (at.c == at.m.openingBowlerSlot && economicalLate(at.facts, at.balls, at.runs))
    at.accept = true;
}

template <typename D>
void criterionT(Attempt<D>& at) {
  if (at.c == at.m.otherEndBowlerSlot && economicalLate(at.facts, at.balls, at.runs))
    at.accept = true;
}

template <typename D>
void criterionU(Attempt<D>& at) {
  if (at.m.inningsBalls == at.m.inningsBallLimit - 6 && at.c == at.m.openingBowlerSlot)
    at.accept = true;
}

template <typename D>
void criterionV(Attempt<D>& at) {
  if (at.m.inningsBalls == at.m.inningsBallLimit - 6 && at.c == at.m.otherEndBowlerSlot)
    at.accept = true;
}

template <typename D>
void criterionW(Attempt<D>& at) {
  if (at.balls == at.m.bowlerBallLimit - 6) at.accept = true;
}

template <typename D>
void criteriaAThroughJ(Attempt<D>& at) {
  criterionA(at);
  criterionB(at);
  criterionC(at);
  criterionD(at);
  criterionE(at);
  criterionF(at);
  criterionG(at);
  criterionH(at);
  criterionI(at);
  criterionJ(at);
}

template <typename D>
void takeThousandthTry(Attempt<D>& at) {
  if (at.tries == kThousandthTry && at.m.bowlerSlot != 11) at.setCandidate(11);
}

template <typename D>
bool passesGate(const Attempt<D>& at) {
  if (at.c < 1 || at.c > kSlots) return false;
  return (at.average <= 80) & (at.c != at.m.bowlerSlot) & !at.keeper &
         (at.balls < at.m.bowlerBallLimit);
}

// The best-averaged bowler with two overs or more left; of equal averages the later slot.
int bestRestedBowler(const MatchState& m) {
  int best = 1;
  for (int s = 1; s <= kSlots; ++s) {
    const FieldingSlot& f = m.fielding[static_cast<std::size_t>(s)];
    if (f.bowlingAverage <= m.fielding[static_cast<std::size_t>(best)].bowlingAverage &&
        f.ballsBowled < m.bowlerBallLimit - 6)
      best = s;
  }
  return best;
}

// Whom the last over's rule gives the over to when its roll comes up: the opening bowler, else
// the other end's, while he has balls of his quota left, else the best rested bowler unless he
// bowled the last over; 0 where it would be a bowler drawn at random.
int lastOverReplacement(const MatchState& m) {
  if (m.fielding[static_cast<std::size_t>(m.openingBowlerSlot)].ballsBowled < m.bowlerBallLimit)
    return m.openingBowlerSlot;
  if (m.fielding[static_cast<std::size_t>(m.otherEndBowlerSlot)].ballsBowled < m.bowlerBallLimit)
    return m.otherEndBowlerSlot;
  if (const int best = bestRestedBowler(m); best != m.bowlerSlot) return best;
  return 0;
}

// floor(U x 11) + 1: the bowler the last over's rule draws where it names none.
template <typename D>
int lastOverDrawnBowler(D& draws) {
  return static_cast<int>(std::floor(draws.uniform() * kSlots)) + 1;
}

template <typename D>
void criterionX(Attempt<D>& at) {
  const bool evens = at.draws.roll(1) == 1;
  if (!(evens & at.facts.nextOverIsLast)) return;
  if (const int replacement = lastOverReplacement(at.m)) {
    at.setCandidate(replacement);
    at.accept = true;
  } else {
    at.setCandidate(lastOverDrawnBowler(at.draws));
    takeThousandthTry(at);
    if (passesGate(at)) criteriaAThroughJ(at);
  }
}

// Every criterion in order, each on the verdict the ones before it left.
template <typename D>
void allCriteria(Attempt<D>& at) {
  criteriaAThroughJ(at);
  criterionK(at);
  criterionL(at);
  criterionM(at);
  criterionN(at);
  criterionO(at);
  criterionP(at);
  criterionQ(at);
  criterionR(at);
  criterionS(at);
  criterionT(at);
  criterionU(at);
  criterionV(at);
  criterionW(at);
  criterionX(at);
}

// The checks that close every attempt; true when the attempt ends the choice.
template <typename D>
bool endsTheChoice(Attempt<D>& at) {
  const MatchState& m = at.m;
  if (at.c == m.bowlerSlot) return false;
  if (at.facts.lastBowler.bowlingAverage > 98) at.accept = false;
  const bool inRange = at.c >= 1 && at.c <= kSlots;
  if (at.tries >= kFallbackTry && inRange && at.balls < m.bowlerBallLimit && at.c != m.keeperSlot)
    at.accept = true;
  if (at.c == m.keeperSlot) at.accept = false;
  return at.accept && inRange && at.balls < m.bowlerBallLimit;
}

// Whether some slot could end the choice; without one the loop would never end.
bool anyoneCanBowl(const MatchState& m) {
  bool anyone = false;
  for (int s = 1; s <= kSlots; ++s) {
    anyone |= (s != m.bowlerSlot) & (s != m.keeperSlot) &
              (m.fielding[static_cast<std::size_t>(s)].ballsBowled < m.bowlerBallLimit);
  }
  return anyone;
}

// The candidates drawn as 12 and 13, by whether their roll(1) comes up.
constexpr int kCandidateOverflow[2][2] = {{1, 7}, {2, 1}};

// U x k, in one multiplication where the draw source offers it.
template <typename D>
[[gnu::always_inline]] inline double uniformTimes(D& draws, double k) {
  if constexpr (requires { draws.uniformTimes(k); }) {
    return draws.uniformTimes(k);
  } else {
    return draws.uniform() * k;
  }
}

// floor(U x 11) + 3: on the draw's bits where the draw source has them, without the
// conversions to and from a real.
template <typename D>
[[gnu::always_inline]] inline int candidateOfDraw(D& draws) {
  if constexpr (requires { draws.bits(); }) {
    return quickPickOfBits<kSlots>(draws.bits() >> 11) + 2;
  } else {
    // U x 11 is never negative: dropping its fraction is its floor.
    return static_cast<int>(uniformTimes(draws, kSlots)) + 3;
  }
}

template <typename D>
[[gnu::always_inline]] inline int drawCandidate(D& draws) {
  const int c = candidateOfDraw(draws);
  if (c <= kSlots) return c;
  return kCandidateOverflow[c - 12][rolled<1, 1>(draws)];
}

// Attempt number `tries` on the drawn candidate c, each criterion in turn on his figures: the slot
// it chooses, or 0.
template <typename D>
int attemptOn(const ChoiceFacts& facts, D& draws, int tries, int c) {
  Attempt<D> at(facts, draws, tries);
  at.setCandidate(c);
  takeThousandthTry(at);
  if (passesGate(at)) allCriteria(at);
  return endsTheChoice(at) ? at.c : 0;
}

// Every attempt from the given one on, each criterion in turn on the candidate's figures.
template <typename D>
int attemptByAttempt(const ChoiceFacts& facts, D& draws, int firstTry) {
  if (!anyoneCanBowl(facts.m)) throw std::logic_error("no fielder can bowl the next over");
  for (int tries = firstTry;; ++tries) {
    if (const int chosen = attemptOn(facts, draws, tries, drawCandidate(draws))) return chosen;
  }
}

// The rolls of an attempt past the gate; bit i is set when roll i comes up. Each roll is shifted
// in as it is drawn, so the first drawn is the highest. kAlways is set in every attempt.
enum RollIndex {
  kRollN,
  kRollL,
  kRollK,
  kRollI,
  kRollH,
  kRollG,
  kRollF,
  kRollE,
  kRollB,
  kRollA,
  kAlways,
  kRollX  // the last over's, drawn only where it can act
};

constexpr unsigned bitIf(bool condition, RollIndex roll) {
  return static_cast<unsigned>(condition) << roll;
}

// The bits when the condition holds, else none, with no branch on it.
constexpr unsigned bitsIf(bool condition, unsigned bits) {
  return -static_cast<unsigned>(condition) & bits;
}

// The criteria's tests of the bowling average, for each average that passes the gate (an average
// under 0 answers every test as 0 does).
struct AverageTests {
  unsigned taken = 0;         // e, f, g and h
  unsigned takenSpinner = 0;  // c and d
  unsigned refused = 0;       // n
};

constexpr int kGateAverage = 80;

constexpr std::array<AverageTests, kGateAverage + 1> kByAverage = [] {
  std::array<AverageTests, kGateAverage + 1> table{};
  for (int average = 0; average <= kGateAverage; ++average) {
    AverageTests& t = table[static_cast<std::size_t>(average)];
    t.taken = bitIf(average <= 30, kRollE) | bitIf(average < 40, kRollF) |
              bitIf(average < 65, kRollG) | bitIf(average < 50, kRollH);
    t.takenSpinner = bitIf(average < 35, kAlways);
    t.refused = bitIf(average > 35, kRollN);
  }
  return table;
}();

// The criteria's bounds of runs a ball, in rising order: a bowler's band is how many of the lower
// four his runs a ball reach and of the upper two they pass. One who has not bowled is in band 4
// or over, which no criterion on runs a ball takes.
int runsABallBand(int runs, int balls) {
  return !runsABallUnder(runs, balls, 60) + !runsABallUnder(runs, balls, 67) +
         !runsABallUnder(runs, balls, 70) + !runsABallUnder(runs, balls, 83) +
         runsABallOver(runs, balls, 85) + runsABallOver(runs, balls, 100);
}

// By band: j (kAlways), i, a and b take him; l and k refuse one without a wicket in 18 balls.
constexpr unsigned kTakenByBand[7] = {
    (1u << kRollA) | (1u << kRollB) | (1u << kRollI) | (1u << kAlways),
    (1u << kRollA) | (1u << kRollB) | (1u << kRollI),
    (1u << kRollA) | (1u << kRollB),
    1u << kRollB,
    0,
    0,
    0};
constexpr unsigned kRefusedByBand[7] = {
    0, 0, 0, 0, 0, 1u << kRollL, (1u << kRollK) | (1u << kRollL)};

// The facts of the choice that the verdicts read, worked out once.
struct VerdictFacts {
  explicit VerdictFacts(const ChoiceFacts& facts)
      : choice(facts),
        // b wants a wicket in the last over, j the last 30 per cent of the innings.
        takenByBandMask(~(bitIf(facts.lastBowler.wickets <= 0, kRollB) |
                          bitIf(!facts.pastSeventyPerCent, kAlways))),
        afterNonBowler(facts.lastBowler.bowlingAverage > 98) {}

  const ChoiceFacts& choice;
  unsigned takenByBandMask;
  bool afterNonBowler;
};

// What the criteria make of a candidate past the gate before any roll: the rolls of which any one
// takes him (kAlways: taken without one), the rolls of which any one refuses him after all, and
// the tests after those that settle him whatever the rolls. Only for a choice where the second
// over's rule and the last over's rule cannot act (tableDecides).
struct CandidateVerdict {
  [[gnu::always_inline]] CandidateVerdict(const VerdictFacts& vf, int s) {
    const ChoiceFacts& facts = vf.choice;
    const MatchState& m = facts.m;
    const FieldingSlot& f = m.fielding[static_cast<std::size_t>(s)];
    const int balls = f.ballsBowled, runs = f.runsConceded;
    const bool spinner = f.spinStyle | f.breakStyle;
    const AverageTests& byAverage =
        kByAverage[static_cast<std::size_t>(std::max(f.bowlingAverage, 0))];
    const int band = runsABallBand(runs, balls);
    const bool withoutWicketIn18 = (balls >= 18) & (f.wickets == 0);

    takenBy = byAverage.taken | bitsIf(spinner, byAverage.takenSpinner) |
              (kTakenByBand[band] & vf.takenByBandMask);
    refusedBy = byAverage.refused | bitsIf(withoutWicketIn18, kRefusedByBand[band]);
    const bool opener = (s == m.openingBowlerSlot) | (s == m.otherEndBowlerSlot);
    // Spinners in the first overs, the openers' overs kept for the end.
    keptOut =
        (facts.inFirstFifteenPerCent & spinner) | (opener & keepsOversForTheEnd(facts, balls));
    // The openers' late economy or the innings' last over, a last over of his quota.
    forced = (opener & (economicalLate(facts, balls, runs) | facts.nextOverIsLast)) |
             (balls == m.bowlerBallLimit - 6);
    // After a non-bowler's over, and the keeper.
    never = vf.afterNonBowler | (s == m.keeperSlot);
  }

  bool takenAfter(unsigned rollsUp) const {
    return !never & acceptedBeforeTheLastOversRule(rollsUp);
  }

  // Whether the criteria before the last over's rule take him, before the checks that close the
  // attempt (the keeper, an over after a non-bowler's) are made on whoever is the candidate then.
  bool acceptedBeforeTheLastOversRule(unsigned rollsUp) const {
    return forced | takenBeforeTheSecondOversRule(rollsUp);
  }

  // Whether the criteria up to the second over's rule take him: the rolls, unless he is kept out.
  bool takenBeforeTheSecondOversRule(unsigned rollsUp) const {
    return !keptOut & byTheRolls(rollsUp);
  }

  unsigned takenBy;
  unsigned refusedBy;
  bool keptOut;  // whatever the rolls, unless forced
  bool forced;   // taken whatever the rolls and the keeping out
  bool never;    // refused whatever else

 private:
  bool byTheRolls(unsigned rollsUp) const {
    return ((rollsUp & takenBy) != 0) & ((rollsUp & refusedBy) == 0);
  }
};

// `up` shifted left by one, with roll(K) == V of the next draw as its lowest bit. On the
// generator's bits and x86-64 that is a comparison and an add with carry, where the compiler
// would test, widen and shift.
template <int K, int V, typename D>
[[gnu::always_inline]] inline unsigned shiftInRoll(D& draws, unsigned up) {
#if defined(__x86_64__)
  if constexpr (requires { draws.bits(); }) {
    constexpr RollRange range = rollRange(K, V);
    constexpr std::uint64_t kFirst = range.first << 11;
    constexpr std::uint64_t kSpan = (range.last - range.first) << 11 | 0x7FF;
    const std::uint64_t bits = draws.bits();
    if constexpr (kFirst + kSpan == ~std::uint64_t{0}) {
      static_assert(kFirst > 0, "a roll that always comes up");
      // Up where kFirst - 1 < bits.
      asm("cmpq %[bits], %[below]\n\tadcl %[up], %[up]"
          : [up] "+r"(up)
          : [bits] "r"(bits), [below] "r"(kFirst - 1)
          : "cc");
    } else {
      // Up where bits - kFirst < kSpan + 1.
      asm("cmpq %[limit], %[offset]\n\tadcl %[up], %[up]"
          : [up] "+r"(up)
          : [offset] "r"(bits - kFirst), [limit] "r"(kSpan + 1)
          : "cc");
    }
    return up;
  }
#endif
  return up << 1 | static_cast<unsigned>(rolled<K, V>(draws));
}

// The rolls of criteria a to j, in the order they are drawn, shifted in after kAlways: bit 7 is
// kAlways and bit 0 the roll of criterion i.
template <typename D>
[[gnu::always_inline]] inline unsigned shiftInRollsAThroughJ(D& draws) {
  unsigned up = 1;
  up = shiftInRoll<2, 1>(draws, up);
  up = shiftInRoll<2, 1>(draws, up);
  up = shiftInRoll<2, 1>(draws, up);
  up = shiftInRoll<4, 1>(draws, up);
  up = shiftInRoll<30, 1>(draws, up);
  up = shiftInRoll<10, 1>(draws, up);
  up = shiftInRoll<1, 1>(draws, up);
  return up;
}

// The rolls of criteria a to j, at their places: all of a second candidate's in the same attempt.
template <typename D>
[[gnu::always_inline]] inline unsigned drawRollsAThroughJ(D& draws) {
  return shiftInRollsAThroughJ(draws) << (kRollI - kRollN);
}

// The rolls of one attempt past the gate, drawn in the criteria's order; the last over's roll is
// skipped unless it is asked for, where it cannot act.
template <bool kLastOversRoll = false, typename D>
[[gnu::always_inline]] inline unsigned drawRolls(D& draws) {
  static_assert(kRollI == kRollK + 1 && kRollK == kRollL + 1 && kRollL == kRollN + 1 &&
                kRollN == 0 && kAlways == kRollA + 1);
  unsigned up = shiftInRollsAThroughJ(draws);
  up = shiftInRoll<1, 1>(draws, up);  // k
  up = shiftInRoll<3, 1>(draws, up);  // l
  draws.reseed();
  up = shiftInRoll<1, 1>(draws, up);  // n
  if constexpr (kLastOversRoll) {
    up |= bitIf(rolled<1, 1>(draws), kRollX);
  } else {
    draws.skip();
  }
  return up;
}

// The slots that pass the gate, as bits 1 to 11: made before the first candidate is drawn, so
// that the test of each candidate waits on no load.
unsigned slotsPassingTheGate(const MatchState& m) {
  unsigned slots = 0;
  for (int s = 1; s <= kSlots; ++s) {
    const FieldingSlot& f = m.fielding[static_cast<std::size_t>(s)];
    slots |= static_cast<unsigned>((f.bowlingAverage <= kGateAverage) & !f.keeperStyle &
                                   (f.ballsBowled < m.bowlerBallLimit))
             << s;
  }
  return slots & ~(1u << m.bowlerSlot);
}

// Written once for any draw source: the engine's generator, seeded or not, whose draws compile
// into the choice, or any other Draws (the tests' scripts), through the interface.
// The attempts up to kLastTry, each drawing a candidate and, where he passes the gate, his
// verdict's rolls: `decide` draws them and gives the slot the attempt chooses, or 0. The chosen
// slot, or 0 with `tries` at the first attempt still to make. Up to the thousandth, or from the
// one after it up to kAcceptAnyTry: the thousandth may take slot 11 whoever is drawn, and past
// kAcceptAnyTry anyone past the gate is taken, so only there do the rules read `tries`.
template <int kLastTry, typename D, typename Decide>
[[gnu::always_inline]] inline int attemptsPastTheGate(const ChoiceFacts& facts, D& draws,
                                                      int& tries, Decide decide) {
  const VerdictFacts verdictFacts(facts);
  const unsigned passingTheGate = slotsPassingTheGate(facts.m);
  static_assert(kLastTry == kThousandthTry - 1 || kLastTry == kAcceptAnyTry);
  for (; tries <= kLastTry; ++tries) {
    const int c = drawCandidate(draws);
    if ((passingTheGate >> c & 1) == 0) continue;
    if (const int chosen =
            decide(c, CandidateVerdict(verdictFacts, c), passingTheGate, verdictFacts))
      return chosen;
  }
  return 0;
}

// The attempts read from the verdicts, where no rule can change the candidate (tableDecides).
template <int kLastTry, typename D>
[[gnu::always_inline]] inline int attemptsByVerdict(const ChoiceFacts& facts, D& draws,
                                                    int& tries) {
  return attemptsPastTheGate<kLastTry>(
      facts, draws, tries,
      [&](int c, const CandidateVerdict& verdict, unsigned, const VerdictFacts&)
          [[gnu::always_inline]] { return verdict.takenAfter(drawRolls(draws)) ? c : 0; });
}

// The same for the second over (otherEndDecides): a drawn candidate past the gate whom the criteria
// before the second over's rule take, or any past the gate where the other end's bowler's own
// figures take him (his late economy, a last over of his quota), gives the over to the other
// end's bowler, if he may bowl it.
template <int kLastTry, typename D>
[[gnu::always_inline]] inline int attemptsToTheOtherEnd(const ChoiceFacts& facts, D& draws,
                                                        int& tries) {
  const MatchState& m = facts.m;
  const int otherEnd = m.otherEndBowlerSlot;
  const FieldingSlot& bowler = m.fielding[static_cast<std::size_t>(otherEnd)];
  const bool mayBowl = !(facts.lastBowler.bowlingAverage > 98) & (otherEnd != m.keeperSlot) &
                       (bowler.ballsBowled < m.bowlerBallLimit);
  const bool takenByHisFigures = economicalLate(facts, bowler.ballsBowled, bowler.runsConceded) |
                                 (bowler.ballsBowled == m.bowlerBallLimit - 6);
  return attemptsPastTheGate<kLastTry>(
      facts, draws, tries,
      [&](int, const CandidateVerdict& verdict, unsigned, const VerdictFacts&)
          [[gnu::always_inline]] {
            const unsigned up = drawRolls(draws);
            return (mayBowl & (takenByHisFigures | verdict.takenBeforeTheSecondOversRule(up)))
                       ? otherEnd
                       : 0;
          });
}

// The same for the innings' last over: a candidate past the gate whose last over's roll comes up
// gives the over to the last over's bowler if he may bowl it, or, where there is none, to a bowler
// drawn at random whom the candidate's verdict or criteria a to j take; one whose roll does not
// come up is taken or refused by his verdict, where the openers are taken.
template <int kLastTry, typename D>
[[gnu::always_inline]] inline int attemptsInTheLastOver(const ChoiceFacts& facts, int replacement,
                                                        D& draws, int& tries) {
  const MatchState& m = facts.m;
  const bool replacementMayBowl =
      (replacement != m.bowlerSlot) & !(facts.lastBowler.bowlingAverage > 98) &
          (replacement != m.keeperSlot) & (replacement >= 1) & (replacement <= kSlots) &&
      m.fielding[static_cast<std::size_t>(replacement)].ballsBowled < m.bowlerBallLimit;
  return attemptsPastTheGate<kLastTry>(
      facts, draws, tries,
      [&](int c, const CandidateVerdict& verdict, unsigned passingTheGate,
          const VerdictFacts& verdictFacts) [[gnu::always_inline]] {
        const unsigned up = drawRolls<true>(draws);
        if ((up >> kRollX & 1) == 0) return verdict.takenAfter(up) ? c : 0;
        if (replacement != 0) return replacementMayBowl ? replacement : 0;
        // A bowler drawn at random, whom criteria a to j may take as well.
        const int other = lastOverDrawnBowler(draws);
        bool accepted = verdict.acceptedBeforeTheLastOversRule(up);
        if (passingTheGate >> other & 1) {
          const CandidateVerdict otherVerdict(verdictFacts, other);
          accepted |= (drawRollsAThroughJ(draws) & otherVerdict.takenBy) != 0;
        }
        const bool mayBowl =
            (other != m.bowlerSlot) & !verdictFacts.afterNonBowler & (other != m.keeperSlot) &
            (m.fielding[static_cast<std::size_t>(other)].ballsBowled < m.bowlerBallLimit);
        return (accepted & mayBowl) ? other : 0;
      });
}

// The attempts that a table of verdicts decides, where one does: the chosen slot, or 0 with
// `tries` at the first attempt still to make.
template <int kLastTry, typename D>
[[gnu::always_inline]] inline int attemptsDecidedByVerdicts(const ChoiceFacts& facts, D& draws,
                                                            int& tries) {
  if (facts.tableDecides) return attemptsByVerdict<kLastTry>(facts, draws, tries);
  if (facts.otherEndDecides) return attemptsToTheOtherEnd<kLastTry>(facts, draws, tries);
  if (facts.nextOverIsLast && !facts.secondOverToTheOtherEnd)
    return attemptsInTheLastOver<kLastTry>(facts, lastOverReplacement(facts.m), draws, tries);
  return 0;
}

// Where no fielder can bowl the over, no attempt could end the choice.
void refuseWhereNobodyCanBowl(const MatchState& m) {
  if (!anyoneCanBowl(m)) throw std::logic_error("no fielder can bowl the next over");
}

// The attempts past the verdicts, each criterion in turn, as attemptByAttempt makes them; but an
// attempt whose candidate fails the gate, short of the thousandth and of the fallback, draws its
// candidate alone and cannot end the choice, so it is passed over on the gate's mask.
template <typename D>
int attemptsAfterTheVerdicts(const ChoiceFacts& facts, D& draws, int firstTry) {
  refuseWhereNobodyCanBowl(facts.m);
  const unsigned passingTheGate = slotsPassingTheGate(facts.m);
  for (int tries = firstTry;; ++tries) {
    const int c = drawCandidate(draws);
    if ((passingTheGate >> c & 1) == 0 && tries != kThousandthTry && tries < kFallbackTry) continue;
    if (const int chosen = attemptOn(facts, draws, tries, c)) return chosen;
  }
}

// The attempts from `tries` on, where those read from the verdicts up to the thousandth (if any)
// chose nobody. A side of which few pass the gate, and those few refused on most rolls, can go
// past the thousandth in every over once its better bowlers are at their quota: the attempts
// after it are read from the verdicts too, up to those where anyone past the gate is taken.
template <typename D>
int attemptsFrom(const ChoiceFacts& facts, D& draws, int tries) {
  if (tries == kThousandthTry) {
    refuseWhereNobodyCanBowl(facts.m);
    if (const int chosen = attemptOn(facts, draws, tries, drawCandidate(draws))) return chosen;
    ++tries;
    if (const int chosen = attemptsDecidedByVerdicts<kAcceptAnyTry>(facts, draws, tries))
      return chosen;
  }
  return attemptsAfterTheVerdicts(facts, draws, tries);
}

template <typename D>
int chooseWith(const MatchState& m, D& draws) {
  // Where nobody can bowl, the attempts read from the verdicts take nobody and the attempts after
  // them refuse the choice.
  const ChoiceFacts facts(m);
  int tries = 1;
  if (const int chosen = attemptsDecidedByVerdicts<kThousandthTry - 1>(facts, draws, tries))
    return chosen;
  return attemptsFrom(facts, draws, tries);
}

}  // namespace

int drawBowlerCandidate(Draws& draws) { return drawCandidate(draws); }

int chooseNextBowler(const MatchState& m, Draws& draws) { return chooseWith(m, draws); }

int chooseNextBowlerAttemptByAttempt(const MatchState& m, Random& random) {
  RandomDraws draws(random);
  return attemptByAttempt(ChoiceFacts(m), draws, 1);
}

namespace {

// The draws of a seeded generator, whose reseeds change nothing and are left out. They are made
// on a copy that nothing else can reach, so its state stays in registers and is written back once.
class SeededDraws {
 public:
  explicit SeededDraws(const Random& random) : local_(random) {}
  [[gnu::always_inline]] void reseed() {}
  [[gnu::always_inline]] double uniform() { return local_.uniform(); }
  [[gnu::always_inline]] double uniformTimes(double k) { return local_.uniformTimes(k); }
  [[gnu::always_inline]] int roll(double k) { return longroom::roll(local_, k); }
  [[gnu::always_inline]] void skip() { local_.skip(); }
  [[gnu::always_inline]] std::uint64_t bits() { return local_.bits(); }
  template <int K, int V>
  [[gnu::always_inline]] bool rolls() {
    return rollsOn<K, V>(local_);
  }
  const Random& generator() const { return local_; }

 private:
  Random local_;
};

// The attempts from `tries` on of a seeded choice, each criterion in turn, drawing from `point`;
// the generator is left after them.
[[gnu::noinline]] int seededAttemptsFrom(const ChoiceFacts& facts, Random point, int tries,
                                         Random& random) {
  SeededDraws draws(point);
  const int chosen = attemptsFrom(facts, draws, tries);
  random.takePointOf(draws.generator());
  return chosen;
}

// A seeded choice, built into its caller: the attempts read from the verdicts draw on a copy of
// the generator that nothing else reaches, so its state stays in registers; the rare attempts
// after them are made out of line from its point.
[[gnu::always_inline]] inline int chooseSeeded(const MatchState& m, Random& random) {
  const ChoiceFacts facts(m);
  int tries = 1;
  SeededDraws draws(random);
  if (const int chosen = attemptsDecidedByVerdicts<kThousandthTry - 1>(facts, draws, tries)) {
    random.takePointOf(draws.generator());
    return chosen;
  }
  return seededAttemptsFrom(facts, draws.generator(), tries, random);
}

}  // namespace

int chooseNextBowler(MatchState& m, Random& random) {
  if (!random.seeded()) {
    RandomDraws draws(random);
    return chooseWith(static_cast<const MatchState&>(m), draws);
  }
  return chooseSeeded(m, random);
}

}  // namespace longroom
