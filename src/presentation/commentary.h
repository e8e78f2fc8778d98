#pragma once

#include <string>

namespace longroom {

class CommentaryFile;
class Console;
class Random;
struct MatchState;

// The ball commentary of a match: the phrase for every event on rows 17 and 18 and its lines in
// the commentary file. A headless run passes no console and no file: the same random draws are
// made, nothing is shown or written.
class Commentary {
 public:
  void Commentate(int commentaryCode, MatchState& m, Random& random, Console* con,
                  CommentaryFile* file);

  std::string lastCommentaryCode;
  int lastCommentaryBall = 0;
};

}  // namespace longroom
