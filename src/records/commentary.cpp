#include "records/commentary.h"

#include "base/random.h"
#include "base/text.h"
#include "engine/match_state.h"
#include "engine/name_forms.h"
#include "records/commentary_file.h"
#include "records/commentary_file_lines.h"
#include "records/commentary_phrases.h"

namespace longroom {

// The word draws of one call, made in this order whether or not its line is wanted.
struct CallWords {
  PhraseTables phrases;
  DeliveryWords delivery = {};
  bool mixUp = false;         // a run out's: the batsmen's, else the fielder's
  bool firstComment = false;  // which of a dismissal's two comments
  int milestonePick = 0;      // which comment on a 50 or a 100
  bool duck = false;          // a dismissal for nothing
  bool outForADuck = false;   // its words: "out for a duck", else "Quack Quack!"
};

namespace {

bool isDismissal(int code) { return code >= 1 && code <= 6; }
bool isMilestone(int code) {
  return code == 50 || code == 100 || code == 150 || code == 194 || code == 200;
}
bool notOut(const BattingSlot& b) { return b.howOut.find("not out") != std::string::npos; }

bool outForNothing(int code, const MatchState& m) {
  // The runs first: the search of the dismissal text is made only for a batsman on nothing.
  return isDismissal(code) && m.striker().runs == 0 && !notOut(m.striker());
}

CallWords drawCallWords(int code, const MatchState& m, Random& words) {
  words.reseed();
  CallWords w{.phrases = buildPhraseTables(words)};
  if (code == 0) {
    drawDeliveryWords(m.ballCode, words, w.delivery);
  } else if (code == 4) {
    words.reseed();
    w.mixUp = roll(words, 1) == 1;
    if (!w.mixUp) w.firstComment = roll(words, 1) == 1;
  } else if (isDismissal(code) && code != 5) {  // a stumping has the one comment
    w.firstComment = roll(words, 1) == 1;
  } else if (code == 50) {
    w.milestonePick = pick(words, 4);
  } else if (code == 100) {
    w.milestonePick = pick(words, 2);
  }
  // Only the dismissal call itself: a later call for the same striker must not repeat it.
  w.duck = outForNothing(code, m);
  if (w.duck) w.outForADuck = roll(words, 1) == 1;
  return w;
}

// Out of line: the seeded calls then keep no room for the words they do not work out.
[[gnu::noinline]] void drawCallWordsOf(int code, const MatchState& m, Random& words) {
  drawCallWords(code, m, words);
}

// The draws of drawCallWords after the phrase tables for a dismissal or a milestone, a few calls
// a match: out of line, so the deliveries' calls save no registers for them.
[[gnu::noinline]] void skipEventWords(int code, const MatchState& m, Random& words) {
  if (code == 4) {
    words.reseed();
    if (roll(words, 1) != 1) words.skip();  // no mix-up: which of the fielder's comments
  } else if ((isDismissal(code) && code != 5) || code == 50 || code == 100) {
    words.skip();
  }
  if (outForNothing(code, m)) words.skip();
}

std::string runOutLine(const MatchState& m, const CallWords& drawn, CommentaryScreen* screen) {
  if (drawn.mixUp) return runOutMixUpLine(m);
  if (screen != nullptr) {
    screen->printAt(17, 1, fieldingBrillianceLine(m));
    screen->printAt(18, 1, kThirdUmpireCalled);
    screen->pause(1);
    screen->clearRow(17);
    screen->locate(17, 1);
  }
  return runOutVerdictLine(m, drawn.firstComment);
}

}  // namespace

void Commentary::commentateEvent(int code, MatchState& m, Random& words, CommentaryScreen* screen,
                                 CommentaryFile* file) {
  if (screen != nullptr) {
    screen->clearRow(17);
    screen->clearRow(18);
  }
  if (code == kClearRows) return;
  // With no screen and no file the line goes nowhere: only its draws are made.
  if (screen != nullptr || file != nullptr) {
    say(code, m, drawCallWords(code, m, words), screen, file);
  } else {
    drawUnsaidWords(code, m, words);
  }
  lastCommentaryCode = m.ballCode;
  lastCommentaryBall = m.inningsBalls;
}

void Commentary::drawUnsaidWords(int code, const MatchState& m, Random& words) {
  if (code == kClearRows) return;
  // A stream with no seed mixes the clock in at every reseed: it makes the plain draws, reseeds
  // and all. A seeded one reseeds without a change, and its calls need not be made.
  if (!words.seeded()) {
    drawCallWordsOf(code, m, words);
    return;
  }
  if (code == 0) {
    // None of a delivery's own draws decides what is drawn after it, and a seeded stream's
    // reseed before a wide's words changes nothing. Made on a copy, whose state stays in
    // registers and is written back once.
    const int deliveryDraws = deliveryWordDraws(m.ballCode);
    Random w = words;
    skipPhraseTables(w);
    if (deliveryDraws == 1) [[likely]] {
      w.skip();
    } else {
      for (int i = 0; i < deliveryDraws; ++i) w.skip();
    }
    words.takePointOf(w);
    return;
  }
  skipPhraseTables(words);
  if (code > 0) skipEventWords(code, m, words);
}

void Commentary::say(int code, const MatchState& m, const CallWords& drawn,
                     CommentaryScreen* screen, CommentaryFile* file) {
  if (screen != nullptr) screen->locate(17, 1);
  std::string line;
  if (code == 0) {
    line = deliveryLine(m, drawn.phrases, drawn.delivery);
    if (screen != nullptr) screen->showLine(line);
  } else if (isDismissal(code) || isMilestone(code)) {
    if (screen != nullptr) screen->clearRow(17);
    if (code == 4) {
      line = runOutLine(m, drawn, screen);
    } else if (isDismissal(code)) {
      line = dismissalLine(code, m, drawn.firstComment);
    } else {
      line = milestoneLine(code, m, drawn.milestonePick);
    }
    if (screen != nullptr) screen->showLine(line);
    if (isMilestone(code) && screen != nullptr) screen->pause(3);
  }

  if (drawn.duck) {
    line += drawn.outForADuck ? ", out for a duck" : ", Quack Quack!";
    if (screen != nullptr) screen->showLine(line);
    if (screen != nullptr) screen->pause(1);
  }

  if (file != nullptr) record(code, m, line, *file);
}

void Commentary::record(int code, const MatchState& m, const std::string& line,
                        CommentaryFile& file) {
  const std::string word = code == 0 ? resultWord(m.ballCode) : "";
  if (lastCommentaryCode == "N") file.writeLine(word + ", " + line);

  const bool wide = m.ballCode == "D", noBall = m.ballCode == "N", wicket = m.ballCode == "W";
  const std::string prefix = overAndBallText(m.inningsBalls) + "  " +
                             nameText(m.bowler().shortName) + " to " +
                             nameText(m.striker().shortName) + word;
  if (code == 0 || wide || noBall || m.inningsBalls != lastCommentaryBall) {
    file.write(prefix);
    if (!noBall) file.write(", " + line);
    if (!wicket && !noBall) file.endLine();
  } else if (code != -1) {
    if (!wicket && code < 50) file.write(prefix + ", ");
    file.writeLine(isMilestone(code) ? commentaryIndent(m.inningsBalls) + line : line);
  }

  // Only the dismissal call: after the innings' last ball the dismissed striker stays at the
  // crease for the over's end, and his block must not be written twice.
  if (isDismissal(code) && wicket && !notOut(m.striker())) writeDismissedBatsman(file, m, code);
  if (code == -1) writeEndOfOver(file, m);
}

}  // namespace longroom
