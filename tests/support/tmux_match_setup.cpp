#include "support/tmux_match_setup.h"

namespace longroom::testing {

bool typeMatchSetup(TmuxTerminal& t, const MatchSetupAnswers& a, std::string& missing) {
  auto await = [&](const std::string& prompt) {
    if (t.waitFor(prompt)) return true;
    missing = prompt;
    return false;
  };
  if (!await("MAIN OPTIONS MENU")) return false;
  t.send("1");
  t.send("Enter");
  if (!await("Overs:")) return false;
  t.sendLiteral(a.overs);
  t.send("Enter");
  if (!await("Do you want to control a team")) return false;
  t.send(a.controlTeam ? "y" : "n");
  if (!await(a.controlTeam ? "SELECT YOUR TEAM" : "SELECT TEAM 1")) return false;
  t.sendLiteral(a.team1);
  t.send("Enter");
  if (!await(a.controlTeam ? "SELECT OPPONENTS" : "SELECT TEAM 2")) return false;
  t.sendLiteral(a.team2);
  t.send("Enter");
  if (!await("FAST mode")) return false;
  t.send(a.fastMode ? "y" : "n");
  if (!await("Venue:")) return false;
  if (!a.venue.empty()) t.sendLiteral(a.venue);
  t.send("Enter");
  if (!await("PITCH CONDITION")) return false;
  t.send(a.pitch);
  return true;
}

}  // namespace longroom::testing
