#include <algorithm>
#include <utility>

#include "base/random.h"
#include "engine/match_engine.h"
#include "engine/match_hooks.h"
#include "engine/match_state.h"
#include "engine/next_bowler.h"

namespace longroom {

void MatchEngine::endOver() {
  int k = m_.inningsBalls / 6;
  oversEnded_ = k;
  // The maiden is counted before the end-of-over block is written, so the two agree.
  if (m_.inningsTotal() - m_.lastOverTotal == 0) m_.bowler().maidens += 1;
  hooks_.commentate(-1, m_);
  m_.overTotals[k] = m_.inningsTotal();
  m_.overRuns[k] = m_.overTotals[k] - m_.overTotals[k - 1];
  m_.lastOverTotal = m_.inningsTotal();

  const bool watched = hooks_.watched();
  if (k == m_.restrictionOvers && watched) {
    hooks_.showRestrictionsOff();
    if (m_.FastMode == -1) hooks_.pause(1);
    hooks_.clearRows(23, 23);
  }
  std::swap(m_.strikerSlot, m_.nonStrikerSlot);
  if (watched) hooks_.clearRows(7, 13);
  const bool endsInnings = m_.inningsBalls == m_.inningsBallLimit || chasePassed();
  // The over that ends the second innings decides the match: its graph and scorecards are shown
  // once the match is recorded, as they would have been here.
  const bool decidesMatch = endsInnings && m_.inningsNumber == 2;
  const bool graph = watched && ((k % 15 == 0 && m_.FastMode == -1) || m_.wicketsDown >= 10 ||
                                 m_.inningsBalls == m_.inningsBallLimit);
  if (graph && !decidesMatch) hooks_.showGraph(m_);
  random_.reseed();

  m_.previousBowlerSlot = m_.bowlerSlot;
  if (endsInnings) {
    // No bowler is chosen for an over that will not be bowled; the final scorecards show the
    // last over's bowler and the batsmen at the ends they ran to.
    std::swap(m_.strikerSlot, m_.nonStrikerSlot);
  } else {
    m_.bowlerSlot = chooseNextBowler(m_, random_);
  }

  if (m_.FastMode == 1 && m_.bowler().ballsBowled == 0) {
    int largest = 0;
    for (int s = 1; s <= kSlots; ++s) largest = std::max(largest, m_.fielding[s].spellOrder);
    m_.bowler().spellOrder = 1 + largest;
  }
  if (!watched) return;
  if (decidesMatch) {
    lastOver_ = LastOverScreens{true, graph, m_.inningsEnded, m_.endOfInningsPause};
    return;
  }
  showOverEndScreens();
}

void MatchEngine::showOverEndScreens() {
  if (m_.FastMode == -1) {
    hooks_.showOverEndCards(m_);
  } else {
    hooks_.clearScreen();
  }
}

void MatchEngine::showLastOverScreens() {
  if (!lastOver_.pending) return;
  lastOver_.pending = false;
  // Shown as the over's end found the innings, before it was closed.
  const int ended = m_.inningsEnded;
  const int pause = m_.endOfInningsPause;
  m_.inningsEnded = lastOver_.inningsEnded;
  m_.endOfInningsPause = lastOver_.endOfInningsPause;
  if (lastOver_.graph) hooks_.showGraph(m_);
  showOverEndScreens();
  m_.inningsEnded = ended;
  m_.endOfInningsPause = pause;
}

}  // namespace longroom
