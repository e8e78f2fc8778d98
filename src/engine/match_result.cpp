#include <string>

#include "base/number_format.h"
#include "base/text.h"
#include "engine/match_engine.h"
#include "engine/match_hooks.h"
#include "engine/match_state.h"

namespace longroom {

namespace {

std::string resultWith(const MatchState& m, const std::string& verb) {
  int t1 = m.firstInningsTotal;
  int t2 = m.inningsTotal();
  if (t2 > t1) {
    return m.battingTeamName + verb + countText(10 - m.wicketsDown) + " wickets";
  }
  if (t2 == t1) return m.team1Name + " tie with " + m.team2Name;
  return m.fieldingTeamName + verb + countText(t1 - t2) + " runs";
}

}  // namespace

std::string resultText(const MatchState& m) { return resultWith(m, " won by"); }
std::string resultScreenText(const MatchState& m) { return toUpper(resultWith(m, " win by")); }

std::string MatchEngine::recordResult() {
  std::string manOfTheMatch = playerOfTheMatch(m_);
  m_.secondInningsScoreText = countText(m_.inningsTotal());
  if (m_.wicketsDown != 10) m_.secondInningsScoreText += "/" + std::to_string(m_.wicketsDown);
  hooks_.recordResult(m_, manOfTheMatch);
  return manOfTheMatch;
}

void MatchEngine::showMatchEnd(const std::string& manOfTheMatch) {
  hooks_.showBattingCard(m_);
  hooks_.closeFiles();
  hooks_.clearScreen();
  hooks_.showTitleBox();
  if (!hooks_.watched()) return;
  hooks_.showResultScreen(m_, resultScreenText(m_), manOfTheMatch);
  hooks_.waitKey();
  hooks_.pause(5);
  hooks_.showLastScore();
  hooks_.clearScreen();
}

// Recorded before its last scorecards too, which can change nothing any more.
void MatchEngine::endAbandonedMatch() {
  recordResult();
  hooks_.showBattingCard(m_);
  hooks_.closeFiles();
  hooks_.clearScreen();
  hooks_.showTitleBox();
  hooks_.showUnwrittenFiles();
  hooks_.clearScreen();
}

}  // namespace longroom
