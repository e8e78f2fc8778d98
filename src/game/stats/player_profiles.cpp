#include "game/stats/player_profiles.h"

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "game/menu/session.h"
#include "game/stats/career_figures.h"
#include "game/stats/team_page.h"
#include "game/teams/team_selection.h"
#include "store/team_file.h"

namespace longroom {
namespace {

void drawBattingRow(Console& con, const TeamRecord& p) {
  auto at = [&con](int col, const char* picture, double value) {
    con.locate(15, col);
    con.printPicture(picture, value);
  };
  at(3, "###", p.matches);
  at(10, "###", p.innings);
  at(16, "###", p.notOuts);
  at(24, "#####", p.runs);
  at(33, "###", p.highestScore);
  if (p.highestNotOut == 1) con.print("*");
  if (auto average = battingAverage(p)) {
    at(40, "###.##", *average);
  } else {
    con.printAt(15, 40, "  -.-");
  }
  if (auto rate = strikeRate(p)) {
    at(50, "###.#", *rate);
    con.print("%");
  } else {
    con.printAt(15, 50, "   -");
  }
  at(59, "####", p.hundreds);
  at(65, "####", p.fifties);
  at(71, "####", p.catches);
  at(75, "####", p.stumpings);
}

void drawBowlingRow(Console& con, const TeamRecord& p) {
  auto at = [&con](int col, const char* picture, double value) {
    con.locate(19, col);
    con.printPicture(picture, value);
  };
  const std::string overs =
      numberTextBare(p.ballsBowled / 6) + "." + numberTextBare(p.ballsBowled % 6);
  const int length = static_cast<int>(overs.size());
  con.printAt(19, length <= 5 ? 8 - length : 2, overs);
  at(10, "#####", p.maidens);
  at(20, "#####", p.runsConceded);
  at(28, "#####", p.wickets);
  if (auto average = bowlingAverage(p)) {
    at(37, "###.#", *average);
  } else {
    con.printAt(19, 37, "  -.-");
  }
  if (auto rate = bowlingStrikeRate(p)) {
    at(45, "###.#", *rate);
  } else {
    con.printAt(19, 47, "-.-");
  }
  if (auto economy = economyRate(p)) {
    at(54, "##.##", *economy);
  } else {
    con.printAt(19, 54, " -.-");
  }
  if (p.wickets > 0) {
    con.printAt(19, 63, bestBowlingText(p.bestWickets, p.bestRuns));
  } else {
    con.printAt(19, 64, "-/-");
  }
  con.locate(19, 72);
  con.printNumber(p.fiveWickets);
  con.locate(19, 77);
  con.printNumber(p.fourWickets);
}

void drawProfile(Console& con, const TeamRecord& p, const std::string& teamName) {
  con.cls();
  centredText(con, "Player Profile", 2);
  std::string name = toUpper(text(p.name));
  if (name.size() % 2 == 1) name += ' ';
  centredText(con, name, 4);
  con.printAt(7, 1, "Plays for: " + teamName);
  con.printAt(8, 1, "Batting Style: " + p.batStyle);
  if (p.bowlStyle.rfind("Keeper", 0) == 0) {
    con.printAt(9, 1, "Other: Wicket Keeper");
  } else {
    con.printAt(9, 1, "Bowling Style: " + p.bowlStyle);
  }
  con.printAt(11, 1, "One Day Career");
  con.printAt(13, 1, "Batting");
  const std::pair<int, const char*> batting[] = {
      {3, "Mtch"},   {10, "Inns"}, {17, "NOs"}, {25, "Runs"},  {34, "HS"},  {42, "Avge"},
      {50, "  S/R"}, {60, "100s"}, {67, "50s"}, {70, "   Ct"}, {75, "  St"}};
  for (const auto& [col, heading] : batting) con.printAt(14, col, heading);
  drawBattingRow(con, p);
  con.printAt(17, 1, "Bowling");
  const std::pair<int, const char*> bowling[] = {
      {3, "Overs"}, {12, "Mdns"}, {21, "Runs"}, {30, "Wkts"}, {38, "Avge"},
      {47, "S/R"},  {55, "Econ"}, {64, "Best"}, {72, "5w"},   {77, "4w"}};
  for (const auto& [col, heading] : bowling) con.printAt(18, col, heading);
  drawBowlingRow(con, p);
}

void browseProfiles(Session& s, const std::string& fileName) {
  Console& con = s.con;
  con.cls();
  const TeamFile file = TeamFile::read(s.dir, fileName);
  const std::string teamName = file.record(kHeaderRecord).name;
  for (int r = 1; r <= 18; ++r) {
    const TeamRecord player = file.record(r);
    if (player.position == r) drawProfile(con, player, teamName);
    Key k = con.waitKey();
    if (k == kEscape) return;
    if (k == kBackspace) r = r - 2 < 0 ? 0 : r - 2;
  }
}

}  // namespace

void showPlayerProfiles(Session& s, const std::string& fileName) {
  if (!fileName.empty()) {
    browseProfiles(s, fileName);
    return;
  }
  Console& con = s.con;
  con.cls();
  con.printAt(1, 1, "PLAYER BY PLAYER STATS VIEWER (for each team)");
  showTeamTable(s);
  pickBelowTeamTable(s);
  if (con.flags.escape != 1) showOneTeam(s, teamFileName(s.pickedCode));
}

}  // namespace longroom
