#pragma once

#include <array>

namespace longroom {

// One player of a sample team; 'L' or 'R' for the batting hand.
struct SamplePlayer {
  const char* name;
  char hand;
  int battingAverage;
  const char* bowlStyle;
  int bowlingAverage;
};

struct SampleTeam {
  const char* code;
  const char* name;
  const char* character;
  std::array<SamplePlayer, 18> players;
};

// The eight teams the program brings along.
const std::array<SampleTeam, 8>& sampleTeams();

}  // namespace longroom
