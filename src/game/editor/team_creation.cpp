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

namespace longroom {
namespace {

constexpr int kMessageRow = 20;
constexpr const char* kUnsafeCode = "INVALID CODE: NO / \\ OR CONTROL CHARACTERS";

struct NewTeam {
  std::string name;
  std::string code;
};

void showMessage(Console& con, const char* message) {
  clearRow(con, kMessageRow);
  centredText(con, message, kMessageRow);
}

// Asks for the team's name and code until the code names no team file yet.
NewTeam askNameAndCode(Session& s, int n) {
  Console& con = s.con;
  con.cls();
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
    } while (team.code.empty());
    std::string fileName = teamFileName(team.code);
    if (!DataDir::isSafeName(fileName)) {
      showMessage(con, kUnsafeCode);
    } else if (isTeamFile(s.dir, fileName)) {
      showMessage(con, "FILE ALREADY EXISTS");
    } else {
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
  NewTeam team = askNameAndCode(s, n);
  std::string fileName = teamFileName(team.code);
  if (!newTeamFile(team.name, team.code).save(s.dir, fileName)) return;
  for (int t = 1; t <= kSquadSize; ++t) {
    TeamRecord p = newPlayer(t, "", "", 0, "", 0);
    bool redraw = true;
    for (;;) {
      if (redraw) drawPlayerScreen(con, team, t, p);
      askPlayerFields(con, p);
      Key k = askToContinue(con);
      if (k == kEnter) break;
      redraw = k == kEscape;
    }
    p.position = static_cast<std::int16_t>(t);
    savePlayer(s.dir, fileName, t, p);
  }
}

}  // namespace longroom
