#include "match/ball_outcome.h"

#include <cmath>

#include "match/draws.h"
#include "match/match_state.h"
#include "match/outcome_rules.h"

namespace longroom {

std::string_view outcomeText(Outcome code) {
  switch (code) {
    case Outcome::Zero:
      return "0";
    case Outcome::One:
      return "1";
    case Outcome::Two:
      return "2";
    case Outcome::Three:
      return "3";
    case Outcome::Four:
      return "4";
    case Outcome::Six:
      return "6";
    case Outcome::Wicket:
      return "W";
    case Outcome::Wide:
      return "D";
    case Outcome::NoBall:
      return "N";
    case Outcome::LegBye:
      return "L";
    case Outcome::OneBye:
      return "1B";
    case Outcome::FourByes:
      return "4B";
    case Outcome::ByClass:
      return "P";
  }
  return "0";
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
  in.previousWasWicket = m.previousBallCode == "W";
  return in;
}

namespace {

template <typename D>
void drawOutcomeWith(MatchState& m, D& draws) {
  Outcome code = Outcome::Zero;
  draws.reseed();
  // U x 31 is never negative: dropping its fraction is its floor.
  const int d = static_cast<int>(draws.uniform() * kSituationCount);
  const OutcomeInputs in = outcomeInputs(m);
  applySituation(d, in, draws, code);
  applyAdjustments(in, draws, code);
  m.ballCode = outcomeText(code);
}

}  // namespace

void drawOutcome(MatchState& m, Draws& draws) { drawOutcomeWith(m, draws); }

void drawOutcome(MatchState& m, Random& random) {
  RandomDraws draws(random);
  drawOutcomeWith(m, draws);
}

}  // namespace longroom
