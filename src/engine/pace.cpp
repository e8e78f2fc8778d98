#include "engine/pace.h"

#include "engine/match_state.h"

namespace longroom {

Pace paceOf(const MatchState& m) {
  if (m.FastMode == 1) return Pace::Fast;
  if (m.SlowMode == 1) return Pace::Slow;
  if (m.QuickMode == 1) return Pace::Quick;
  return Pace::Normal;
}

void setPace(MatchState& m, Pace pace) {
  m.FastMode = pace == Pace::Fast ? 1 : -1;
  m.SlowMode = pace == Pace::Slow ? 1 : -1;
  m.QuickMode = pace == Pace::Quick ? 1 : -1;
}

Pace quicker(Pace pace) {
  switch (pace) {
    case Pace::Slow:
      return Pace::Normal;
    case Pace::Normal:
      return Pace::Quick;
    default:
      return Pace::Fast;
  }
}

Pace slower(Pace pace) {
  switch (pace) {
    case Pace::Fast:
      return Pace::Quick;
    case Pace::Quick:
      return Pace::Normal;
    default:
      return Pace::Slow;
  }
}

double pauseScale(const MatchState& m) { return paceOf(m) == Pace::Quick ? 0.25 : 1; }

}  // namespace longroom
