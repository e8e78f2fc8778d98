#pragma once

#include <optional>
#include <string>

#include "store/team_record.h"

namespace longroom {

// The figures derived from a player's career record; nothing where the figure is undefined.
std::optional<double> battingAverage(const TeamRecord& r);
// Runs per 100 balls faced.
std::optional<double> strikeRate(const TeamRecord& r);
std::optional<double> bowlingAverage(const TeamRecord& r);
// Runs conceded per six balls.
std::optional<double> economyRate(const TeamRecord& r);
// Balls bowled per wicket.
std::optional<double> bowlingStrikeRate(const TeamRecord& r);
// Best bowling as " 5/20": wickets as number text, "/", runs without blanks.
std::string bestBowlingText(int wickets, int runs);

// The team's match record: no result is what is left after wins, losses and ties.
long long noResults(TeamRecord header);
std::optional<double> winPercentage(TeamRecord header);

}  // namespace longroom
