#include <string>

#include "base/number_format.h"
#include "engine/match_engine.h"
#include "engine/match_hooks.h"
#include "engine/match_state.h"

namespace longroom {

std::string matchWinnerOf(const MatchState& m) {
  if (m.inningsTotal() > m.firstInningsTotal) return m.battingTeamName;
  if (m.inningsTotal() == m.firstInningsTotal) return "tied";
  return m.fieldingTeamName;
}

bool MatchEngine::endInnings(bool abandonedPath) {
  dropBallInProgress();
  m_.oversText = oversTextOf(m_.inningsBalls);
  // Once the second innings is over nothing on the screens can change the match (they ask no
  // question), so the match is recorded in full before they are shown: a program ended while
  // they show, its terminal closed at "END OF INNINGS", loses neither the innings nor the result.
  const bool decided = !abandonedPath && m_.inningsNumber == 2 && m_.abandoned != 1;
  if (!abandonedPath) {
    m_.inningsEnded = 1;
    m_.endOfInningsPause = 1;
    // The runs of an over the innings ended in, in the place of the over the last ball belongs
    // to (an all-out on a sixth ball included).
    if (m_.inningsBalls > oversEnded_ * 6) {
      int over = (m_.inningsBalls + 5) / 6;
      m_.overRuns[over] = m_.inningsTotal() - m_.overTotals[over - 1];
      // An over the all-out completed on its sixth ball without a run is a maiden, as at an over
      // end.
      if (m_.inningsBalls % 6 == 0 && m_.inningsTotal() - m_.lastOverTotal == 0) {
        m_.bowler().maidens += 1;
      }
    }
    if (!decided) showInningsEnd();
    hooks_.closeFiles();
    awardMatchPoints(m_);
  } else {
    hooks_.closeFiles();
  }
  m_.matchWinner = matchWinnerOf(m_);
  hooks_.recordInnings(m_);
  if (m_.abandoned != 1 && m_.inningsNumber == 1) {
    prepareSecondInnings();
    m_.inningsNumber = 2;
    return true;
  }
  if (decided) {
    const std::string manOfTheMatch = recordResult();
    showLastOverScreens();
    showInningsEnd();
    showMatchEnd(manOfTheMatch);
  } else {
    endAbandonedMatch();
  }
  return false;
}

void MatchEngine::showInningsEnd() {
  hooks_.showGraph(m_);
  hooks_.showBattingCard(m_);
}

void resetInnings(MatchState& m) {
  m.wicketsDown = 0;
  m.lastOverTotal = 0;
  m.inningsBalls = 0;
  m.ballInProgress = false;
  m.batsmenRuns = 0;
  m.noBalls = m.wides = m.byes = m.legByes = 0;
  m.bowlerSlot = 0;
  m.previousBowlerSlot = 0;
  m.inningsEnded = -1;
  m.overRuns.fill(0);
  m.overTotals.fill(0);
  for (auto& f : m.fallOfWicket) f.clear();
  m.fallOfWicketBall.fill(0);
  m.fallOfWicketRuns.fill(0);
  for (int s = 1; s <= kSlots; ++s) {
    FieldingSlot& f = m.fielding[s];
    f.ballsBowled = f.maidens = f.wickets = f.runsConceded = 0;
    f.noBallsBowled = f.widesBowled = f.spellOrder = f.catches = f.stumpings = 0;
    BattingSlot& b = m.batting[s];
    b.howOut.clear();
    b.runs = b.ballsFaced = b.fours = b.sixes = 0;
  }
}

void MatchEngine::prepareSecondInnings() {
  loadInningsSlots(m_, m_.fieldingSide());
  for (auto& p : m_.partnerships) p = PartnershipRecord{};

  m_.firstInningsTotal = m_.inningsTotal();
  if (m_.wicketsDown == 10) {
    m_.firstInningsScoreText = "   " + countText(m_.inningsTotal());
  } else {
    m_.firstInningsScoreText = countText(m_.inningsTotal()) + "/" + std::to_string(m_.wicketsDown);
  }
  if (m_.batsmenRuns < 100) m_.firstInningsScoreText = " " + m_.firstInningsScoreText;
  m_.firstInningsOversText = m_.oversText;

  resetInnings(m_);
  hooks_.clearScreen();
  m_.bowlerSlot = 0;
  m_.strikerSlot = 1;
  m_.nonStrikerSlot = 2;
  m_.batting[1].howOut = "not out";
  m_.batting[2].howOut = "not out";
  m_.keeperSlot = 0;
}

}  // namespace longroom
