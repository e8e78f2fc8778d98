#pragma once

#include <string>
#include <string_view>

#include "store/team_record.h"

namespace longroom {

class Console;

// The ten records across all teams that the all-teams walk gathers, each a value and the text
// naming its holders ("J Smith ABC, K Jones XYZ").
class BestPerformances {
 public:
  // Weighs one player of the team with this code against every record.
  void offer(const TeamRecord& player, std::string_view teamCode);
  // The "BEST INDIVIDUAL PERFORMANCES" screen; waits for one key.
  void show(Console& con) const;

 private:
  struct Held {
    double value;
    std::string holders;
  };
  Held mostRuns_{0, {}};
  Held battingAverage_{0, {}};
  Held strikeRatePerBall_{0, {}};
  Held highestScore_{0, {}};
  bool highestNotOut_ = false;
  Held centuries_{0, {}};
  Held wickets_{0, {}};
  Held economyPerBall_{9999, {}};
  Held bowlingAverage_{9999, {}};
  Held bestBowlingWickets_{0, {}};
  int bestBowlingRuns_ = 9999;
  Held fiveWicketHauls_{0, {}};
};

}  // namespace longroom
