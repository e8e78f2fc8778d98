#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/prompts.h"
#include "engine/match_state.h"
#include "game/scoreboard/commentary_screen.h"
#include "records/commentary.h"
#include "records/commentary_file.h"
#include "support/virtual_session.h"

namespace longroom::testing {

// The fourth ball of the fifth over: Fenwick (fielding slot 4, pace) bowls to Tom Baxter, with
// Sam Carter at the other end and Ken Stumper keeping wicket.
inline MatchState commentaryMatch() {
  MatchState m;
  const char* batsmen[] = {"Tom Baxter", "Sam Carter", "Ray Dunn", "Lee Eaves",
                           "Max Ford",   "Jim Gray",   "Pat Hale", "Roy Irwin",
                           "Bob Jones",  "Vic King",   "Al Lord"};
  const char* fielders[] = {"Ali Ames",    "Ben Bell", "Cal Cook",  "Joe Fenwick",
                            "Dan Dent",    "Eli Ross", "Ned Seven", "Fin Fry",
                            "Ken Stumper", "Gus Gale", "Hal Hart"};
  for (int s = 1; s <= kSlots; ++s) {
    BattingSlot& b = m.batting[s];
    b.name = padRight(batsmen[s - 1], 20);
    b.shortName = padRight(std::string(batsmen[s - 1]).substr(4), 15);
    b.battingAverage = 30;
    FieldingSlot& f = m.fielding[s];
    f.name = padRight(fielders[s - 1], 20);
    f.shortName = padRight(std::string(fielders[s - 1]).substr(4), 15);
    f.bowlStyle = padRight("Right Arm Medium", 22);
  }
  m.batting[1].howOut = "not out";
  m.batting[2].howOut = "not out";
  m.fielding[4].bowlStyle = padRight("Right Arm Fast", 22);
  m.fielding[9].bowlStyle = padRight("Keeper", 22);
  m.strikerSlot = 1;
  m.nonStrikerSlot = 2;
  m.bowlerSlot = 4;
  m.keeperSlot = 9;
  m.battingTeamName = "Batting Side";
  m.fieldingTeamName = "Fielders XI";
  m.inningsBalls = 27;
  m.ballInProgress = true;
  return m;
}

// One run of the commentary on a seeded word stream, on the virtual console and into comm.txt,
// or headless (no console, no file).
struct CommentaryScene {
  explicit CommentaryScene(std::uint64_t seed, bool headless = false)
      : v(seed), screen(v.con), m(commentaryMatch()), headless(headless) {
    if (!headless) file.open();
  }

  void call(int code) {
    commentary.commentate(code, m, v.words, headless ? nullptr : &screen,
                          headless ? nullptr : &file);
  }
  void ball(const std::string& code) {
    m.ballCode = code;
    call(0);
  }
  void extrasCounted() { call(Commentary::kClearRows); }
  // The striker is out: his figures and how, then the dismissal's call.
  void dismiss(int code, const std::string& howOut, int runs, int balls) {
    m.striker().howOut = howOut;
    m.striker().runs = runs;
    m.striker().ballsFaced = balls;
    call(code);
  }

  // The file's lines, split at CR LF; a line left open comes last.
  std::vector<std::string> lines() {
    file.close();
    const std::string text = v.scratch.read("comm.txt");
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      out.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) out.push_back(text.substr(start) + "<open>");
    return out;
  }

  VirtualSession v;
  ConsoleCommentaryScreen screen;
  MatchState m;
  bool headless;
  Commentary commentary;
  CommentaryFile file{v.dir};
};

}  // namespace longroom::testing
