#include <array>
#include <string>
#include <string_view>

#include "match/ball_outcome.h"
#include "match/match_engine.h"
#include "match/match_hooks.h"
#include "match/match_state.h"
#include "shell/prompts.h"

namespace longroom {

namespace {

struct CodeEffect {
  std::string_view code;
  std::string_view word;
  int batsmanRuns;
};

constexpr std::array<CodeEffect, 12> kCodeEffects{{
    {"0", ", no run", 0},
    {"1", ", one run", 1},
    {"2", ", two runs", 2},
    {"3", ", three runs", 3},
    {"4", ", FOUR", 4},
    {"6", ", SIX", 6},
    {"L", ", legbye", 0},
    {"4B", ", 4 byes", 0},
    {"1B", ", 1 bye", 0},
    {"N", ", no ball", 0},
    {"D", ", wide", 0},
    {"W", ", OUT", 0},
}};

const CodeEffect* effectOf(std::string_view code) {
  for (const CodeEffect& e : kCodeEffects) {
    if (code == e.code) return &e;
  }
  return nullptr;
}

constexpr std::array<int, 5> kMilestones{50, 100, 150, 200, 194};

void changeEnds(MatchState& m) { std::swap(m.strikerSlot, m.nonStrikerSlot); }

}  // namespace

std::string resultWord(const std::string& code) {
  const CodeEffect* e = effectOf(code);
  return e ? std::string(e->word) : "";
}

namespace {

std::string_view withoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

std::string ballLineText(const MatchState& m) {
  std::string text = std::to_string((m.inningsBalls - 1) / 6);
  text.reserve(64);
  text += '.';
  text += static_cast<char>('1' + (m.inningsBalls - 1) % 6);
  text += "  ";
  text += withoutTrailingBlanks(m.bowler().shortName);
  text += " to ";
  text += withoutTrailingBlanks(m.striker().shortName);
  const CodeEffect* e = effectOf(m.ballCode);
  if (e) text += e->word;
  const std::string_view code = m.ballCode;
  if (code == "D" || code == "N") text += ", ";
  return text;
}

BallEnd MatchEngine::applyBallResult() {
  for (;;) {
    // A free hit: the delivery after a no ball cannot dismiss the striker.
    if (std::string_view(m_.previousBallCode) == "N" && std::string_view(m_.ballCode) == "W")
      m_.ballCode = "0";
    m_.previousBallCode = m_.ballCode;
    hooks_.showBallLine(m_);
    hooks_.commentate(0, m_);
    PauseAfterBall();
    if (m_.abandoned == 1) return BallEnd::Abandoned;

    const std::string codeText = m_.ballCode;
    const std::string_view code = codeText;
    FieldingSlot& bowler = m_.bowler();
    if (code == "1B") m_.byes += 1;
    if (code == "4B") m_.byes += 4;
    if (code == "D") {
      m_.wides += 1;
      bowler.widesBowled += 1;
      bowler.runsConceded += 1;
    }
    if (code == "N") {
      m_.noBalls += 1;
      bowler.noBallsBowled += 1;
      bowler.runsConceded += 1;
      if (chasePassed()) return BallEnd::TargetPassed;
      drawOutcome(m_, random_);
      ReadBallKeys();
      continue;
    }
    hooks_.commentate(9, m_);

    const CodeEffect* effect = effectOf(code);
    int runs = effect ? effect->batsmanRuns : 0;
    BattingSlot& striker = m_.striker();
    for (int milestone : kMilestones) {
      if (striker.runs < milestone && striker.runs + runs >= milestone) {
        hooks_.commentate(milestone, m_);
      }
    }
    striker.ballsFaced += 1;
    // The striker who faced a single bye has his ball faced before the batsmen cross.
    if (code == "1B") changeEnds(m_);
    if (code == "L") {
      m_.legByes += 1;
      changeEnds(m_);
    }
    if (runs > 0) {
      bowler.runsConceded += runs;
      striker.runs += runs;
      m_.batsmenRuns += runs;
      if (code == "4") striker.fours += 1;
      if (code == "6") striker.sixes += 1;
      if (code == "1" || code == "3") changeEnds(m_);
    }
    if (code == "W" && wicket() == BallEnd::AllOut) return BallEnd::AllOut;
    hooks_.drawOverSummary(m_);
    return code == "D" ? BallEnd::Wide : BallEnd::Legal;
  }
}

}  // namespace longroom
