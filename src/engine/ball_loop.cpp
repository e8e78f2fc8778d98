#include "base/random.h"
#include "engine/ball_outcome.h"
#include "engine/match_engine.h"
#include "engine/match_hooks.h"
#include "engine/match_state.h"
#include "engine/pace.h"

namespace longroom {

void MatchEngine::play() {
  hooks_.setPauseScale(pauseScale(m_));
  applyMatchConstants(m_);
  if (hooks_.watched()) hooks_.showMatchConstants(matchConstantsLine(m_));
  do {
    startInnings();
  } while (endInnings(!playInnings()));
}

bool MatchEngine::chasePassed() const {
  // Both tests made and joined without a branch on the first.
  return (m_.inningsNumber == 2) & (m_.inningsTotal() > m_.firstInningsTotal);
}

// The ball in progress when an innings stops short of it is not counted anywhere.
void MatchEngine::dropBallInProgress() {
  if (m_.ballInProgress) m_.inningsBalls -= 1;
  m_.ballInProgress = false;
}

bool MatchEngine::playInnings() {
  return hooks_.watched() ? playInningsAs<true>() : playInningsAs<false>();
}

template <bool Watched>
MatchEngine::BallGoes MatchEngine::playBallAs() {
  m_.inningsBalls += 1;
  m_.ballInProgress = true;
  BallEnd end;
  do {
    if (Watched) hooks_.drawCreaseRows(m_);
    drawOutcome(m_, random_);
    if (Watched) readBallKeys();
    end = applyBallResultAs<Watched>();
    // A chase ends the moment the target is passed, before a wide is bowled again.
    if (end == BallEnd::Wide && chasePassed()) end = BallEnd::TargetPassed;
  } while (end == BallEnd::Wide);

  switch (end) {
    case BallEnd::Abandoned:
      dropBallInProgress();
      return BallGoes::Abandoned;
    case BallEnd::TargetPassed:
      dropBallInProgress();
      return BallGoes::InningsOver;
    case BallEnd::AllOut:
      m_.ballInProgress = false;
      return BallGoes::InningsOver;
    default:
      break;
  }
  m_.bowler().ballsBowled += 1;
  m_.ballInProgress = false;
  if (Watched) hooks_.drawOverSummary(m_);
  return BallGoes::On;
}

template <bool Watched>
bool MatchEngine::playInningsAs() {
  // An innings taken up within an over plays to the over's end ball by ball.
  while (m_.inningsBalls % 6 != 0) {
    const BallGoes goes = playBallAs<Watched>();
    if (goes != BallGoes::On) return goes == BallGoes::InningsOver;
    if (m_.inningsBalls % 6 == 0) {
      endOver();
      if (m_.abandoned == 1) return false;
    }
    if (m_.inningsBalls == m_.inningsBallLimit || chasePassed()) return true;
  }
  // Then over by over, each ball of an over played from a call of its own: where an over ends
  // is then no branch on the count of balls, which no predictor could follow through the random
  // draws of the balls between.
  for (;;) {
#pragma GCC unroll 5
    for (int ball = 1; ball < 6; ++ball) {
      const BallGoes goes = playBallAs<Watched>();
      if (goes != BallGoes::On) return goes == BallGoes::InningsOver;
      if (m_.inningsBalls == m_.inningsBallLimit || chasePassed()) return true;
    }
    const BallGoes goes = playBallAs<Watched>();
    if (goes != BallGoes::On) return goes == BallGoes::InningsOver;
    endOver();
    if (m_.abandoned == 1) return false;
    if (m_.inningsBalls == m_.inningsBallLimit || chasePassed()) return true;
  }
}

void MatchEngine::readBallKeys() {
  std::optional<Key> key = hooks_.pollBallKey();
  if (!key || isExtended(*key)) return;
  switch (upperKey(*key)) {
    case 'F':
      setPace(m_, m_.FastMode == -1 ? Pace::Fast : Pace::Normal);
      hooks_.setPauseScale(pauseScale(m_));
      break;
    case 'L':
      setPace(m_, m_.SlowMode == -1 ? Pace::Slow : Pace::Normal);
      hooks_.setPauseScale(pauseScale(m_));
      break;
    case '+':
      setPace(m_, quicker(paceOf(m_)));
      hooks_.setPauseScale(pauseScale(m_));
      break;
    case '-':
      setPace(m_, slower(paceOf(m_)));
      hooks_.setPauseScale(pauseScale(m_));
      break;
    case 'P':
      hooks_.showPartnerships(m_);
      break;
    case 'S':
      hooks_.showBattingCard(m_);
      break;
    case 'G':
      hooks_.showGraph(m_);
      break;
    case kCtrlW:
      m_.ballCode = "W";
      break;
    case 30:
      m_.ballCode = "6";
      break;
    case 31:
      m_.ballCode = "4";
      break;
    case kEscape:
      if (hooks_.confirmQuit()) m_.abandoned = 1;
      break;
    default:
      break;
  }
}

void MatchEngine::pauseAfterBall() {
  if (!hooks_.watched()) return;
  if (m_.FastMode == -1) hooks_.pause(1);
  if (m_.SlowMode == 1) hooks_.pause(2);
}

}  // namespace longroom
