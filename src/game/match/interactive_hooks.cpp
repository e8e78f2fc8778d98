#include "game/match/interactive_hooks.h"

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "engine/match_engine.h"
#include "engine/match_state.h"
#include "game/archive/last_score_viewer.h"
#include "game/match/pick_bowler.h"
#include "game/menu/session.h"
#include "game/scoreboard/scoreboard.h"
#include "game/scoreboard/scorecards.h"
#include "records/match_export.h"
#include "records/match_records.h"
#include "store/data_dir.h"

namespace longroom {

namespace {

// The row of the end of a match that names the files the match could not write.
constexpr int kUnwrittenRow = 21;

// "COULD NOT WRITE score.txt, BRM.src", cut to the width of the screen.
std::string unwrittenFilesLine(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  std::string line = "COULD NOT WRITE";
  for (std::size_t i = 0; i < names.size(); ++i) line += (i == 0 ? " " : ", ") + names[i];
  if (line.size() > 80) line = line.substr(0, 77) + "...";
  return line;
}

void printAverage(Console& con, int row, int average) {
  con.locate(row, 40);
  con.print("Average");
  con.printNumber(average);
}

}  // namespace

InteractiveHooks::InteractiveHooks(Session& session)
    : session_(session),
      file_(session.dir),
      commentaryScreen_(session.con),
      date_(session.clock.today()) {}

void InteractiveHooks::showMatchConstants(const std::string& line) {
  session_.con.printAt(8, 1, line);
}

void InteractiveHooks::pickOpeningBowler(MatchState& m) { pickBowler(session_.con, m); }

void InteractiveHooks::showOpeningScreen(const MatchState& m) {
  Console& con = session_.con;
  setNormalColours(con);
  con.cls();
  centredText(con, matchTitle(m), 4);
  if (m.inningsNumber == 1) {
    con.printAt(7, 1, m.tossText);
  } else {
    con.printAt(8, 1,
                toUpper(m.fieldingTeamName) + "  " + m.firstInningsScoreText + "    " +
                    m.firstInningsOversText + " overs");
  }
  const BattingSlot& striker = m.batting[m.strikerSlot];
  const BattingSlot& other = m.batting[m.nonStrikerSlot];
  const FieldingSlot& bowler = m.fielding[m.bowlerSlot];
  con.printAt(10, 1, toUpper(m.battingTeamName) + "  Opening Batsmen");
  con.printAt(11, 1, "Striker: " + striker.name);
  con.printAt(12, 1, "Bat Type: " + striker.batStyle);
  printAverage(con, 12, striker.battingAverage);
  con.printAt(14, 1, "Non-Striker: " + other.name);
  con.printAt(15, 1, "Bat Type: " + other.batStyle);
  printAverage(con, 15, other.battingAverage);
  con.printAt(18, 1, toUpper(m.fieldingTeamName) + "  Opening Bowler");
  con.printAt(19, 1, "Bowler: " + bowler.name);
  con.printAt(20, 1, "Bowl Type: " + bowler.bowlStyle);
  printAverage(con, 20, bowler.bowlingAverage);
}

void InteractiveHooks::showTitleBox() {
  session_.con.locate(1, 1);
  titleBox(session_.con);
}

void InteractiveHooks::drawCreaseRows(const MatchState& m) {
  longroom::drawCreaseRows(session_.con, m);
}

std::optional<Key> InteractiveHooks::pollBallKey() { return session_.con.pollKey(); }

void InteractiveHooks::showPartnerships(MatchState& m) {
  longroom::showPartnerships(session_.con, m);
}

void InteractiveHooks::showBattingCard(MatchState& m) {
  longroom::showBattingCard(session_.con, m);
}

void InteractiveHooks::showOverEndCards(MatchState& m) {
  longroom::showBattingCard(session_.con, m, true);
}

void InteractiveHooks::showGraph(const MatchState& m) { showOverGraph(session_.con, m); }

bool InteractiveHooks::confirmQuit() { return quitConfirmation(session_.con); }

void InteractiveHooks::showBallLine(const MatchState& m) {
  clearRow(session_.con, m.ballRow());
  session_.con.printAt(m.ballRow(), 1, ballLineText(m));
}

void InteractiveHooks::commentate(int code, MatchState& m) {
  commentary_.commentate(code, m, session_.words, &commentaryScreen_, &file_);
}

void InteractiveHooks::pause(double seconds) { session_.con.pause(seconds); }

void InteractiveHooks::setPauseScale(double scale) { session_.con.setPauseScale(scale); }

void InteractiveHooks::drawOverSummary(MatchState& m) {
  longroom::drawOverSummary(session_.con, m);
}

void InteractiveHooks::clearRows(int first, int last) {
  for (int r = first; r <= last; ++r) clearRow(session_.con, r);
}

void InteractiveHooks::showDismissedBatsman(const MatchState& m, int slot) {
  const BattingSlot& b = m.batting[slot];
  Console& con = session_.con;
  con.printAt(17, 1,
              padRight(b.name, 20) + "  " + printNumberText(b.runs) + "(" +
                  numberTextBare(b.ballsFaced) + ")");
  con.printAt(18, 1, b.howOut);
}

void InteractiveHooks::clearDismissal() {
  clearRows(16, 19);
  session_.con.locate(17, 1);
}

void InteractiveHooks::showNewBatsman(const MatchState& m, int slot) {
  const BattingSlot& b = m.batting[slot];
  Console& con = session_.con;
  con.printAt(17, 1, "New Batsman: " + b.name);
  con.printAt(18, 1, "Bat Type: " + b.batStyle);
  printAverage(con, 18, b.battingAverage);
}

void InteractiveHooks::showRestrictionsOff() {
  centredText(session_.con, "The fielding restrictions are now off", 23);
}

void InteractiveHooks::clearScreen() { session_.con.cls(); }

void InteractiveHooks::recordInnings(MatchState& m) { writeInningsRecords(session_.dir, m); }

void InteractiveHooks::recordResult(MatchState& m, const std::string& manOfTheMatch) {
  writeResultRecords(session_.dir, m, manOfTheMatch, session_.words);
  // As with the other files, a match.json that cannot be written is left out.
  session_.dir.replaceAtomically(kMatchExportFile, export_.json(m, date_));
  unwrittenLine_ = unwrittenFilesLine(session_.dir.unwrittenFiles());
}

void InteractiveHooks::showUnwrittenFiles() {
  if (unwrittenLine_.empty()) return;
  centredText(session_.con, unwrittenLine_, kUnwrittenRow);
  session_.con.waitKey();
}

void InteractiveHooks::showResultScreen(const MatchState& m, const std::string& resultLine,
                                        const std::string& manOfTheMatch) {
  Console& con = session_.con;
  setNormalColours(con);
  const std::string& firstSide = m.fieldingTeamName;
  con.printAt(13, 20, toUpper(firstSide));
  con.printAt(13, 40, trim(m.firstInningsScoreText));
  con.printAt(13, 48, m.firstInningsOversText + " overs");
  con.printAt(14, 20, toUpper(m.battingTeamName));
  con.printAt(14, 40, trim(m.secondInningsScoreText));
  con.printAt(14, 48, oversTextOf(m.completedBalls()) + " overs");
  con.printAt(16, 20, resultLine);
  con.printAt(18, 20, "Man of the match: " + manOfTheMatch);
  if (!unwrittenLine_.empty()) centredText(con, unwrittenLine_, kUnwrittenRow);
  titleLine(con);
}

void InteractiveHooks::waitKey() { session_.con.waitKey(); }

void InteractiveHooks::showLastScore() { longroom::showLastScore(session_); }

}  // namespace longroom
