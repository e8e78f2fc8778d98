#include "presentation/commentary.h"

#include "match/match_state.h"
#include "presentation/commentary_file_lines.h"
#include "presentation/commentary_phrases.h"
#include "presentation/name_forms.h"
#include "records/commentary_file.h"
#include "shell/console.h"
#include "shell/prompts.h"
#include "shell/random.h"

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

// A line from row 17, column 1; one that does not fit continues on row 18.
void showLine(Console* con, const std::string& line) {
  if (con == nullptr) return;
  con->locate(17, 1);
  if (line.size() > 80) {
    clearRow(*con, 18);
    con->locate(17, 1);
    WrapPrint(*con, line, 0);
  } else {
    con->print(line, true);
  }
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
  w.duck = isDismissal(code) && !notOut(m.striker()) && m.striker().runs == 0;
  if (w.duck) w.outForADuck = roll(words, 1) == 1;
  return w;
}

std::string runOutLine(const MatchState& m, const CallWords& drawn, Console* con) {
  if (drawn.mixUp) return runOutMixUpLine(m);
  if (con != nullptr) {
    con->printAt(17, 1, fieldingBrillianceLine(m));
    con->printAt(18, 1, kThirdUmpireCalled);
    con->pause(1);
    clearRow(*con, 17);
    con->locate(17, 1);
  }
  return runOutVerdictLine(m, drawn.firstComment);
}

}  // namespace

void Commentary::commentateEvent(int code, MatchState& m, Random& words, Console* con,
                                 CommentaryFile* file) {
  if (con != nullptr) {
    clearRow(*con, 17);
    clearRow(*con, 18);
  }
  if (code == kClearRows) return;
  const CallWords drawn = drawCallWords(code, m, words);
  // With no screen and no file the line goes nowhere: only its draws are made.
  if (con != nullptr || file != nullptr) say(code, m, drawn, con, file);
  lastCommentaryCode = m.ballCode;
  lastCommentaryBall = m.inningsBalls;
}

void Commentary::say(int code, const MatchState& m, const CallWords& drawn, Console* con,
                     CommentaryFile* file) {
  if (con != nullptr) con->locate(17, 1);
  std::string line;
  if (code == 0) {
    line = deliveryLine(m, drawn.phrases, drawn.delivery);
    showLine(con, line);
  } else if (isDismissal(code) || isMilestone(code)) {
    if (con != nullptr) clearRow(*con, 17);
    if (code == 4) {
      line = runOutLine(m, drawn, con);
    } else if (isDismissal(code)) {
      line = dismissalLine(code, m, drawn.firstComment);
    } else {
      line = milestoneLine(code, m, drawn.milestonePick);
    }
    showLine(con, line);
    if (isMilestone(code) && con != nullptr) con->pause(3);
  }

  if (drawn.duck) {
    line += drawn.outForADuck ? ", out for a duck" : ", Quack Quack!";
    showLine(con, line);
    if (con != nullptr) con->pause(1);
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
