#include "game/archive/help_screen.h"

#include "console/console.h"
#include "console/prompts.h"
#include "game/menu/session.h"

namespace longroom {
namespace {

const char* const kFirstPage[] = {
    "This program is intended for those only who are familiar with the game of",
    "cricket, so if you are not dont bother running it.",
    "For those familiar, in this simulator, you create teams, or use one of the",
    "customs teams given to play a one day match. You can play the game by",
    "selecting 1. Play Simulator from the main menu, then you can either select",
    "to load a saved team or create your own. If you want to load a saved team,",
    "the computer will display the files available, i.e., those with extension",
    ".SRC, you will asked to type in the 3 letter code, i.e., the 3 letter",
    "filename without the extension. If you create a game, the 3 letter code is",
    "the shorter version of your team's name eg. AUS for Australia, PAK for",
    "Pakistan, it is also the filename where this team is saved. While creating",
};

const char* const kSecondPage[] = {
    "a team, for each player his batting and bowling style is asked for. You",
    "can either select one of the options displayed on the right side of the",
    "screen (eg. R for Right Handed, LB for Right Arm Leg Break) or type it ",
    "yourself.",
    "",
    "IMPORTANT",
    "One special modification has been made from the previous versions",
    "Before you were a mere observer, just watching the game, or having a key",
    "pressed to accelerate it",
    "Now, you can have your own team, pick bowlers etc. While playing the game",
    "you can still have a key pressed to speed things up but do NOT keep the",
    "ENTER key pressed, any other button will do fine. If you do keep the ENTER",
    "key pressed then you will not get to select the bowlers for your team.",
    "While playing the game, if you want to exit, keep the ESC key pressed until",
    "the 'Do you want to quit?' shows up. You can toggle the fast mode during",
    "the game by pressing the 'f' key",
    "You can also check out the scores from the previous match or save it and",
    "it later. The same goes for the commentary file.",
    "",
    "Ball by ball, over by over: may your bowlers find the edge.",
    "Longroomspectacle is free to play, copy and share.",
};

}  // namespace

void helpScreen(Session& s) {
  Console& con = s.con;
  con.cls();
  con.print("THE LONGROOMSPECTACLE v 5.3", true);
  con.lineBreak();
  const char* credits[6] = {
      "Programmed and designed by",   kTitleName, "", "Scoreboard, commentary and records",
      "for the 80 by 25 text screen", ""};
  for (const char* line : credits) con.print(line, true);
  con.lineBreak();
  for (const char* line : kFirstPage) con.print(line, true);
  centredText(con, "Press any key to continue", 22);
  waitKeyAndEcho(con);

  con.cls();
  con.print(std::string(kTitleName) + "'S LONGROOMSPECTACLE v 5.3", true);
  con.lineBreak();
  for (const char* line : kSecondPage) con.print(line, true);
  waitKeyAndEcho(con);
}

}  // namespace longroom
