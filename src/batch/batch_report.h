#pragma once

#include <array>
#include <string>

#include "batch/batch_match.h"

namespace longroom {

// Count, sum, sum of squares, least and greatest of a whole-number figure. Everything is kept in
// whole numbers, so the order the matches are added in never changes a figure.
struct Spread {
  long long count = 0;
  long long sum = 0;
  long long sumOfSquares = 0;
  int min = 0;
  int max = 0;

  void add(int value);
  void merge(const Spread& other);
  double mean() const;
  // The standard deviation of the population.
  double deviation() const;
};

struct SideResults {
  long long wins = 0, ties = 0, losses = 0;
  long long battedFirst = 0, winsBattingFirst = 0;
  long long chased = 0, winsChasing = 0;
};

struct InningsSpreads {
  Spread total, wickets, extras, fours, sixes;
  long long runs = 0;
  long long legalBalls = 0;
};

struct BatchReport {
  std::string team1Name, team1Code, team2Name, team2Code;
  int overs = 50;
  std::string pitch;  // "excellent", "normal", "poor" or "random"
  std::uint64_t seed = 0;

  long long matches = 0;
  std::array<SideResults, 3> sides{};  // 1 and 2
  long long ties = 0;
  long long battingFirstWins = 0, chasingWins = 0;
  std::array<InningsSpreads, 2> innings{};
  TopScore topScore;
  BestBowling bestBowling;
  std::array<long long, kOutcomeCodes.size()> outcomes{};

  void add(const MatchFigures& f);
  void merge(const BatchReport& other);

  long long deliveries() const;
  double winPercent(int side) const;
  // Runs per six legal balls of an innings (0 or 1), or of both together (-1).
  double runRate(int innings) const;
};

}  // namespace longroom
