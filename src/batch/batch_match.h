#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "batch/outcome_codes.h"
#include "engine/match_state.h"

namespace longroom {

class Random;
struct BatchTeams;
struct ExportFolder;

struct InningsFigures {
  int side = 0;  // the side batting: 1 or 2
  int total = 0;
  int batsmenRuns = 0;  // the sum of the batsmen's runs on the card
  int extras = 0;
  int wickets = 0;
  int legalBalls = 0;
  int fours = 0;
  int sixes = 0;
};

struct TopScore {
  int runs = -1;
  bool notOut = false;
  std::string name;
  int side = 0;
  long match = 0;
};

struct BestBowling {
  int wickets = -1;
  int runs = 0;
  std::string name;
  int side = 0;
  long match = 0;
};

// What the report needs of one match played.
struct MatchFigures {
  long number = 0;
  int battingFirst = 1;
  int winner = 0;  // 1 or 2, 0 for a tie
  std::array<InningsFigures, 2> innings{};
  TopScore topScore;
  BestBowling bestBowling;
  std::array<long long, kOutcomeCodes.size()> outcomes{};
};

bool betterScore(const TopScore& a, const TopScore& b);
bool betterBowling(const BestBowling& a, const BestBowling& b);

// The match as the setup leaves it for an uncontrolled fast match with no venue, with the
// setup's own draws in its order: the random pitch, then the toss.
MatchState startBatchMatch(const BatchTeams& teams, int overs, int pitchChoice, Random& random);

// Match `number` of a batch, on its own streams; written into the export folder when one is
// given.
MatchFigures playBatchMatch(const BatchTeams& teams, int overs, int pitchChoice,
                            std::uint64_t batchSeed, long number, ExportFolder* exportTo = nullptr);

}  // namespace longroom
