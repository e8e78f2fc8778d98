#include <string>

#include "base/number_format.h"
#include "engine/match_engine.h"
#include "engine/match_state.h"

namespace longroom {

void awardMatchPoints(MatchState& m) {
  if (m.inningsNumber == 2) {
    int total = m.inningsTotal();
    bool team1Won = (total > m.firstInningsTotal && m.battingFirst == 2) ||
                    (total < m.firstInningsTotal && m.battingFirst == 1);
    if (team1Won) {
      m.winBonus[1] = 120;
    } else {
      m.winBonus[2] = 120;
    }
    if (total == m.firstInningsTotal) {
      m.winBonus[1] = m.winBonus[2] = 0;
      if (m.battingFirst == 1) {
        m.winBonus[1] = 50;
      } else {
        m.winBonus[2] = 40;
      }
    }
  }
  int bat = m.battingSide();
  int field = m.fieldingSide();
  double wicketPoints = field == 1 ? 25 : 30;
  for (int i = 1; i <= kSlots; ++i) {
    const BattingSlot& b = m.batting[i];
    const FieldingSlot& f = m.fielding[i];
    int& batter = m.squads[bat][i].matchPoints;
    int& fielder = m.squads[field][i].matchPoints;
    double conceded = f.runsConceded == 0 ? 1 : f.runsConceded;
    if (b.ballsFaced > 0) {
      double r = b.runs;
      batter = static_cast<int>(
          roundHalfEven(r + r * r / b.ballsFaced * 0.5 + batter + m.winBonus[bat]));
    } else {
      batter = static_cast<int>(roundHalfEven(batter + m.winBonus[bat]));
    }
    if (f.ballsBowled > 0) {
      double w = f.wickets;
      fielder = static_cast<int>(roundHalfEven(
          w * wicketPoints + (f.ballsBowled * w) * 0.525 / conceded + fielder + m.winBonus[field]));
    } else {
      fielder = static_cast<int>(roundHalfEven(fielder + m.winBonus[field]));
    }
    if (f.ballsBowled > 30) {
      double e = static_cast<double>(f.runsConceded) / f.ballsBowled;
      if (e <= 0.5) fielder += 3;
      if (e < 0.6) fielder += 2;
      if (e < 0.67) fielder += 3;
    }
  }
}

std::string playerOfTheMatch(const MatchState& m) {
  int best = m.squads[1][1].matchPoints;
  for (int side = 1; side <= 2; ++side) {
    for (int i = 1; i <= kSlots; ++i) best = std::max(best, m.squads[side][i].matchPoints);
  }
  std::string name;
  for (int i = 1; i <= kSlots; ++i) {
    for (int side = 1; side <= 2; ++side) {
      if (m.squads[side][i].matchPoints >= best) name = m.squads[side][i].name;
    }
  }
  return name;
}

}  // namespace longroom
