#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "engine/match_state.h"
#include "game/scoreboard/scoreboard.h"

namespace longroom {

namespace {

constexpr int kPanelCol = 60;
constexpr int kPanelText = 62;
constexpr int kTitleCol = 35;

void padCode(std::string& code) {
  if (code.size() < 3) code.resize(3, ' ');
}

std::string blanks(int n) { return std::string(n > 0 ? n : 0, ' '); }

void titleText(Console& con, int row, const std::string& text) {
  double start = (15.0 - static_cast<double>(text.size())) / 2 + kTitleCol;
  con.printAt(row, static_cast<int>(roundHalfEven(start)), text);
}

}  // namespace

void drawOverSummary(Console& con, MatchState& m) {
  con.locate(1, 1);
  setHighlightColours(con);
  for (int row = 1; row <= 5; ++row) con.printAt(row, kPanelCol, blanks(16));
  padCode(m.battingTeamCode);
  padCode(m.fieldingTeamCode);
  con.printAt(2, kPanelText,
              m.battingTeamCode + "    " + formatPicture("###", m.inningsTotal()) + "/" +
                  numberTextBare(m.wicketsDown));
  m.oversText = oversTextOf(m.completedBalls());
  con.printAt(3, kPanelText,
              "Overs" + blanks(7 - static_cast<int>(m.oversText.size())) + m.oversText);
  const std::string rate = "R/R:   " + formatPicture("##.##", runRate(m));
  if (m.firstInningsTotal == -1000) {
    con.printAt(4, kPanelText, rate);
  } else {
    con.printAt(6, kPanelCol, blanks(16));
    con.printAt(5, kPanelText, rate);
    con.printAt(4, kPanelText,
                m.fieldingTeamCode + blanks(9 - static_cast<int>(m.firstInningsScoreText.size())) +
                    m.firstInningsScoreText);
  }
  setNormalColours(con);
  for (int row = 1; row <= 5; ++row) con.printAt(row, kTitleCol, blanks(16));
  // Placed as if the text were "  over match", whatever the width of the number.
  con.printAt(1, 36, printNumberText(m.oversPerInnings) + "over match");
  titleText(con, 2, toUpper(trimRight(m.team1Name)));
  con.printAt(3, 42, "VS");
  titleText(con, 4, toUpper(trimRight(m.team2Name)));
  titleText(con, 5, toUpper(trimRight(m.battingTeamName) + " INN"));
  setNormalColours(con);
  con.locate(1, 1);
  titleBox(con);
  con.locate(7, 1);
}

}  // namespace longroom
