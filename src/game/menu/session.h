#pragma once

#include <string>

namespace longroom {

class Clock;
class Console;
class DataDir;
class Random;

// What every screen of a run is given: the console, the random source, the clock and the data
// folder, and the little state the team prompts share with their callers.
struct Session {
  Console& con;
  // Draws that decide the match.
  Random& random;
  // Draws that only choose words (commentary phrases, random fielders named in them), so a
  // seeded match plays the same with or without its words.
  Random& words;
  Clock& clock;
  const DataDir& dir;

  // The team code last typed at a team prompt, exactly as typed.
  std::string pickedCode;
  // 1 while a team is picked for deletion (asked only once); -1 otherwise.
  int teamPickMode = -1;
};

}  // namespace longroom
