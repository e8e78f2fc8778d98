#include "game/editor/team_creation.h"

#include "base/number_format.h"
#include "base/unwind.h"
#include "console/console.h"
#include "console/prompts.h"
#include "game/editor/style_codes.h"
#include "game/editor/style_legend.h"
#include "game/menu/session.h"
#include "store/data_dir.h"
#include "store/new_team.h"
#include "store/team_file.h"

namespace longroom {
namespace {

constexpr int kMessageRow = 20;
constexpr const char* kBadCode =
    "A CODE HOLDS 1 TO 3 ASCII LETTERS, DIGITS OR SIGNS, BUT NO BLANK . / OR \\";
constexpr const char* kUnreadable = "A FILE OF THIS NAME EXISTS BUT CANNOT BE READ: IT IS KEPT";
constexpr const char* kTeamNotWritten = "THE TEAM FILE COULD NOT BE WRITTEN";
constexpr const char* kPlayerNotSaved = "THE PLAYER COULD NOT BE SAVED";

struct NewTeam {
  std::string name;
  std::string code;
};

void showMessage(Console& con, const char* message) {
  clearRow(con, kMessageRow);
  centredText(con, message, kMessageRow);
}

// Asks for the team's name and code until the code is one a new team may take.
NewTeam askNameAndCode(Session& s, int n) {
  Console& con = s.con;
  for (;;) {
    NewTeam team;
    do {
      con.printAt(1, 1, "Team" + printNumberText(n));
      team.name = textField(con, 1, 10, 20, "");
      if (con.flags.escape == 1) throw ReturnToMainMenu{};
    } while (team.name.empty());
    do {
      con.printAt(2, 1, "Enter 3 Letter Code: ");
      team.code = toUpper(textField(con, 2, 25, 3, ""));
      if (con.flags.escape == 1) throw ReturnToMainMenu{};
    } while (team.code.empty() && con.flags.unshown != 1);
    // A character the field could not hold (an emoji) makes the code one it may not take.
    if (!isValidTeamCode(team.code) || con.flags.unshown == 1) {
      showMessage(con, kBadCode);
      continue;
    }
    switch (teamFileState(s.dir, teamFileName(team.code))) {
      case TeamFileState::kTeam:
        showMessage(con, "FILE ALREADY EXISTS");
        break;
      case TeamFileState::kUnreadable:
        // A team file we cannot read may still hold a squad and its careers.
        showMessage(con, kUnreadable);
        break;
      case TeamFileState::kMissing:
      case TeamFileState::kNotTeam:
        return team;
    }
  }
}

void drawPlayerScreen(Console& con, const NewTeam& team, int t, const TeamRecord& p) {
  con.cls();
  con.printAt(1, 1, team.name + " (" + team.code + ")");
  con.printAt(2, 1, "Player no" + printNumberText(t) + "of" + printNumberText(kSquadSize));
  con.printAt(3, 1, "Name: ");
  con.printAt(4, 1, "Bat Type: ");
  con.printAt(4, 15, text(p.batStyle));
  con.printAt(5, 1, "Bat Avge:");
  if (p.battingAverage > 0) {
    con.locate(5, 14);
    con.printNumber(p.battingAverage);
  }
  con.printAt(6, 1, "Bowl Type: ");
  con.printAt(6, 15, text(p.bowlStyle));
  con.printAt(7, 1, "Bowl Avge:");
  if (p.bowlingAverage > 0) {
    con.locate(7, 14);
    con.printNumber(p.bowlingAverage);
  }
  styleLegend(con);
}

void askPlayerFields(Console& con, TeamRecord& p) {
  p.name = textField(con, 3, 15, 20, text(p.name));
  p.batStyle = expandBattingStyle(textField(con, 4, 15, 20, text(p.batStyle)));
  con.printAt(4, 15, p.batStyle);
  do {
    p.battingAverage = static_cast<std::int16_t>(digitsField(con, 5, 15, 2, p.battingAverage));
  } while (p.battingAverage <= 0);
  p.bowlStyle = expandBowlingStyle(textField(con, 6, 15, 22, text(p.bowlStyle)));
  con.printAt(6, 15, p.bowlStyle);
  p.bowlingAverage = static_cast<std::int16_t>(digitsField(con, 7, 15, 2, p.bowlingAverage));
  if (p.bowlingAverage == 0) p.bowlingAverage = 99;
}

// Enter, Escape or Tab; Q returns to the main menu.
Key askToContinue(Console& con) {
  con.printAt(10, 1, "Press ENTER to Continue");
  con.printAt(11, 1, "Press ESC to change");
  con.printAt(12, 1, "Press Q to Quit");
  Key k = 0;
  for (;;) {
    k = con.waitKey();
    if (upperKey(k) == 'Q') throw ReturnToMainMenu{};
    if (k == kEnter || k == kEscape || k == kTab) break;
  }
  for (int row = 10; row <= 14; ++row) clearRow(con, row);
  styleLegend(con);
  return k;
}

}  // namespace

void teamCreation(Session& s, int n) {
  Console& con = s.con;
  con.cls();
  NewTeam team;
  std::string fileName;
  for (;;) {
    team = askNameAndCode(s, n);
    fileName = teamFileName(team.code);
    // Named in upper case even over a file whose name differs only in case.
    if (s.dir.replaceUnderExactName(fileName, newTeamFile(team.name, team.code).bytes())) break;
    showMessage(con, kTeamNotWritten);
  }
  for (int t = 1; t <= kSquadSize; ++t) {
    TeamRecord p = newPlayer(t, "", "", 0, "", 0);
    bool redraw = true;
    for (;;) {
      if (redraw) drawPlayerScreen(con, team, t, p);
      askPlayerFields(con, p);
      Key k = askToContinue(con);
      p.position = static_cast<std::int16_t>(t);
      // A player that could not be written stays on the screen: Enter tries again, Q leaves.
      while (k == kEnter && !savePlayer(s.dir, fileName, t, p)) {
        showMessage(con, kPlayerNotSaved);
        k = askToContinue(con);
      }
      if (k == kEnter) break;
      redraw = k == kEscape;
    }
  }
}

}  // namespace longroom
