#pragma once

#include <string>

#include "engine/ball_code.h"

namespace longroom {

class CommentaryFile;
class Random;
struct CallWords;
struct MatchState;

// Where the commentary is shown: rows 17 and 18 of the match screen.
class CommentaryScreen {
 public:
  virtual ~CommentaryScreen() = default;
  virtual void clearRow(int row) = 0;
  virtual void locate(int row, int col) = 0;
  virtual void printAt(int row, int col, const std::string& text) = 0;
  // A line from row 17, column 1; one that does not fit continues on row 18.
  virtual void showLine(const std::string& line) = 0;
  virtual void pause(double seconds) = 0;
};

// The ball commentary of a match: the phrase for every event on rows 17 and 18 and its lines in
// the commentary file. A headless run passes no screen and no file: the same random draws are
// made, nothing is shown or written.
//
// Codes: 0 a delivery (ballCode holds its outcome), 1 caught, 2 lbw, 3 bowled, 4 run out,
// 5 stumped, 6 caught by the keeper, 50/100/150/194/200 the striker's milestone, -1 the end of
// an over, 9 clears the commentary rows after a ball's extras are counted.
class Commentary {
 public:
  static constexpr int kClearRows = 9;

  void commentate(int commentaryCode, MatchState& m, Random& random, CommentaryScreen* screen,
                  CommentaryFile* file) {
    // With no screen a clearing request has nothing to do.
    if (screen != nullptr || commentaryCode != kClearRows) {
      commentateEvent(commentaryCode, m, random, screen, file);
    }
  }

  // The word draws of a call whose line goes nowhere, with no screen and no file: the same draws
  // in the same order as a call that says it, without working out the values no later draw
  // depends on. Keeps no record of the call: with no file nothing reads one.
  static void drawUnsaidWords(int commentaryCode, const MatchState& m, Random& words);

  // ballCode as the previous call saw it; after a no ball its line waits for the next ball's.
  BallCode lastCommentaryCode;
  int lastCommentaryBall = 0;

 private:
  void commentateEvent(int code, MatchState& m, Random& words, CommentaryScreen* screen,
                       CommentaryFile* file);
  // Kept out of line: a headless call only draws, and its draws stay in registers.
  [[gnu::noinline]] void say(int code, const MatchState& m, const CallWords& drawn,
                             CommentaryScreen* screen, CommentaryFile* file);
  void record(int code, const MatchState& m, const std::string& line, CommentaryFile& file);
};

}  // namespace longroom
