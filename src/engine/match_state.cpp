#include "engine/match_state.h"

#include "base/number_format.h"

namespace longroom {

std::string countText(int n) {
  // Up to seven digits numberText shows a whole number as its digits after a blank.
  if (n < 0 || n > 9'999'999) return numberText(n);
  return " " + std::to_string(n);
}

std::string oversTextOf(int legalBalls) {
  return std::to_string(legalBalls / 6) + "." + std::to_string(legalBalls % 6);
}

bool hasBowled(const FieldingSlot& f) {
  return f.ballsBowled > 0 || f.widesBowled > 0 || f.noBallsBowled > 0;
}

std::string economyText(const FieldingSlot& f) {
  if (f.ballsBowled == 0) return " -.--";
  return formatPicture("##.##", f.runsConceded * 6.0 / f.ballsBowled);
}

double runRate(const MatchState& m) {
  int balls = m.completedBalls();
  if (balls == 0) return 0;
  if (m.wicketsDown + 1 >= 11) return static_cast<double>(m.inningsTotal()) / m.oversPerInnings;
  return static_cast<double>(m.inningsTotal()) / balls * 6;
}

int fallOfWicketTotal(const std::string& text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

void refreshPartnership(MatchState& m) {
  int w = m.wicketsDown;
  if (m.strikerOut()) return;
  PartnershipRecord& p = m.partnerships[w + 1];
  p.balls = m.completedBalls() - (w == 0 ? 0 : m.fallOfWicketBall[w]);
  p.runs = m.inningsTotal() - (w == 0 ? 0 : fallOfWicketTotal(m.fallOfWicket[w]));
  if (w == 0) {
    p.firstBatsman = 1;
    p.secondBatsman = 2;
  } else if (m.partnerships[w].firstBatsman == m.strikerSlot ||
             m.partnerships[w].secondBatsman == m.nonStrikerSlot) {
    p.firstBatsman = m.strikerSlot;
    p.secondBatsman = m.nonStrikerSlot;
  } else {
    p.firstBatsman = m.nonStrikerSlot;
    p.secondBatsman = m.strikerSlot;
  }
}

}  // namespace longroom
