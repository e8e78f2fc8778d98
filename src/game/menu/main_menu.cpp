#include "game/menu/main_menu.h"

#include <string>

#include "base/unwind.h"
#include "console/console.h"
#include "console/prompts.h"
#include "game/archive/commentary_viewer.h"
#include "game/archive/help_screen.h"
#include "game/archive/last_score_viewer.h"
#include "game/archive/score_file_deletion.h"
#include "game/archive/score_file_viewer.h"
#include "game/editor/team_creation.h"
#include "game/editor/team_deletion.h"
#include "game/editor/team_editor.h"
#include "game/match/play_match.h"
#include "game/menu/session.h"
#include "game/stats/statistics_viewer.h"

namespace longroom {
namespace {

constexpr const char* kEntries[6] = {
    "1. Play One Day Match           ", "2. View players statistics      ",
    "3. Create/Edit/Delete Teams     ", "4. Display Old Scores           ",
    "5. Help on Longroomspectacle    ", "6. Exit Simulator               ",
};

void drawEntries(Console& con, int highlighted) {
  setNormalColours(con);
  for (int i = 0; i < 6; ++i) con.printAt(13 + i, 22, std::string(" ") + kEntries[i] + " ");
  setInverseColours(con);
  con.printAt(12 + highlighted, 22, std::string(" ") + kEntries[highlighted - 1] + " ");
  setNormalColours(con);
}

void drawMainMenu(Console& con) {
  con.cls();
  setInverseColours(con);
  con.printAt(6, 28, std::string("  ") + kTitleName + "'S  ");
  con.printAt(7, 28, " LONGROOMSPECTACLE ");
  setNormalColours(con);
  const std::string rule(38, static_cast<char>(196));
  con.printAt(9, 19, static_cast<char>(218) + rule + static_cast<char>(191));
  for (int row = 10; row <= 19; ++row) {
    con.printAt(row, 19, std::string(1, static_cast<char>(179)));
    con.printAt(row, 58, std::string(1, static_cast<char>(179)));
  }
  con.printAt(20, 19, static_cast<char>(192) + rule + static_cast<char>(217));
  con.locate(11, 30, false);
  con.print("MAIN OPTIONS MENU");
}

void leaveProgram(Console& con) {
  centredText(con, std::string(kTitleNameMixed) + "'s Longroomspectacle ", 22);
  centredText(con, "A one-day cricket simulator for the text screen", 23);
  con.pause(10);
  con.cls();
  con.refresh();
}

void runEntry(Session& s, int entry) {
  switch (entry) {
    case 1:
      playOneDayMatch(s);
      break;
    case 2:
      do {
        statisticsViewer(s, "");
      } while (s.con.flags.escape == 1);
      break;
    case 3:
      teamsSubmenu(s);
      break;
    case 4:
      oldScoresSubmenu(s);
      break;
    case 5:
      helpScreen(s);
      break;
  }
}

}  // namespace

void runMainMenu(Session& s) {
  Console& con = s.con;
  bool redraw = true;
  int highlighted = 1;
  for (;;) {
    Key k;
    if (redraw) {
      drawMainMenu(con);
      redraw = false;
      k = '1';
    } else {
      con.pause(1);
      auto polled = con.pollKey();
      if (!polled) continue;
      k = *polled;
    }
    if (k >= '1' && k <= '6') {
      highlighted = k - '0';
    } else if (k == kUp) {
      if (highlighted > 1) --highlighted;
    } else if (k == kDown) {
      if (highlighted < 6) ++highlighted;
    } else if (k == kEnter) {
      setNormalColours(con);
      redraw = true;
      if (highlighted == 6) {
        leaveProgram(con);
        return;
      }
      try {
        runEntry(s, highlighted);
      } catch (const ReturnToMainMenu&) {
        setNormalColours(con);
      }
      continue;
    } else {
      continue;
    }
    drawEntries(con, highlighted);
  }
}

void teamsSubmenu(Session& s) {
  Console& con = s.con;
  for (;;) {
    con.cls();
    titleBox(con);
    const char* lines[5] = {"                   ", "  1. Create Team   ", "  2. Edit Teams    ",
                            "  3. Delete Teams  ", "  4. Exit          "};
    for (int i = 0; i < 5; ++i) con.printAt(11 + i, 27, lines[i]);
    clearRow(con, 16);
    con.locate(16, 32, true);
    switch (keyValue(con.waitKey())) {
      case 1:
        teamCreation(s, 1);
        break;
      case 2:
        teamEditor(s);
        break;
      case 3:
        s.teamPickMode = 1;
        con.locate(1, 1, false);
        con.cls();
        con.print("TEAM DELETION");
        teamDeletionFromPick(s);
        break;
      case 4:
        con.locate(1, 1, false);
        return;
      default:
        break;
    }
  }
}

void oldScoresSubmenu(Session& s) {
  Console& con = s.con;
  for (;;) {
    con.cls();
    titleBox(con);
    const char* lines[5] = {"1. Display Recentmost Score", "2. Load Score File",
                            "3. Delete Score File", "4. Commentry File", "5. Exit"};
    for (int i = 0; i < 5; ++i) con.printAt(12 + i, 25, lines[i]);
    int choice = 0;
    while (choice < 1 || choice > 5) {
      clearRow(con, 18);
      con.locate(17, 28, true);
      choice = keyValue(con.waitKey());
    }
    con.locate(1, 1, false);
    switch (choice) {
      case 1:
        showLastScore(s);
        break;
      case 2:
        scoreFileViewer(s);
        break;
      case 3:
        scoreFileDeletion(s);
        break;
      case 4:
        commentaryViewer(s);
        break;
      case 5:
        return;
    }
  }
}

}  // namespace longroom
