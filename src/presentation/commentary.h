#pragma once

#include <string>

#include "match/ball_code.h"

namespace longroom {

class CommentaryFile;
class Console;
class Random;
struct CallWords;
struct MatchState;

// The ball commentary of a match: the phrase for every event on rows 17 and 18 and its lines in
// the commentary file. A headless run passes no console and no file: the same random draws are
// made, nothing is shown or written.
//
// Codes: 0 a delivery (ballCode holds its outcome), 1 caught, 2 lbw, 3 bowled, 4 run out,
// 5 stumped, 6 caught by the keeper, 50/100/150/194/200 the striker's milestone, -1 the end of
// an over, 9 clears the commentary rows after a ball's extras are counted.
class Commentary {
 public:
  static constexpr int kClearRows = 9;

  void Commentate(int commentaryCode, MatchState& m, Random& random, Console* con,
                  CommentaryFile* file) {
    // With no screen a clearing request has nothing to do.
    if (con != nullptr || commentaryCode != kClearRows) {
      commentateEvent(commentaryCode, m, random, con, file);
    }
  }

  // ballCode as the previous call saw it; after a no ball its line waits for the next ball's.
  BallCode lastCommentaryCode;
  int lastCommentaryBall = 0;

 private:
  void commentateEvent(int code, MatchState& m, Random& words, Console* con, CommentaryFile* file);
  void say(int code, const MatchState& m, const CallWords& drawn, Console* con,
           CommentaryFile* file);
  void record(int code, const MatchState& m, const std::string& line, CommentaryFile& file);
};

}  // namespace longroom
