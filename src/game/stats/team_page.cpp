#include "game/stats/team_page.h"

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"
#include "engine/name_forms.h"
#include "game/menu/session.h"
#include "game/stats/best_performances.h"
#include "game/stats/career_figures.h"
#include "game/stats/player_profiles.h"
#include "store/team_file.h"

namespace longroom {
namespace {

void drawMatchRecord(Console& con, TeamRecord header) {
  con.locate(2, 1);
  con.print("Played:");
  con.printNumber(header.played());
  con.nextZone();
  con.print(" Won:");
  con.printNumber(header.won());
  con.nextZone();
  con.print("Tied:");
  con.printNumber(header.tied());
  con.nextZone();
  con.print("Lost:");
  con.printNumber(header.lost());
  con.nextZone();
  con.print("N/R:");
  con.printNumber(noResults(header));
  con.tabTo(70);
  con.print("Win%: ");
  auto percentage = winPercentage(header);
  con.print(percentage ? formatPicture("###.#", *percentage) : " - ");
}

void drawPlayerRow(Console& con, int row, const TeamRecord& p) {
  auto at = [&con, row](int col, const char* picture, double value) {
    con.locate(row, col);
    con.printPicture(picture, value);
  };
  con.printAt(row, 1, listName(text(p.name)));
  at(12, "###", p.matches);
  at(16, "###", p.innings);
  at(20, "#####", p.runs);
  if (auto average = battingAverage(p)) {
    at(26, "###.#", *average);
  } else {
    con.printAt(row, 28, "-.-");
  }
  if (auto rate = strikeRate(p)) {
    at(32, "###", *rate);
  } else {
    con.print("   -");
  }
  at(36, "###", p.highestScore);
  at(40, "##", p.fifties);
  at(43, "##", p.hundreds);
  at(46, "####", p.ballsBowled / 6.0);
  at(51, "#####", p.runsConceded);
  at(56, "####", p.wickets);
  if (auto average = bowlingAverage(p)) {
    at(61, "###.#", *average);
  } else {
    con.print("   -.-");
  }
  if (auto economy = economyRate(p)) {
    at(66, "##.#", *economy >= 9.9 ? 9.9 : *economy);
  } else {
    con.print(" -.-");
  }
  if (p.wickets > 0) {
    con.printAt(row, 70, bestBowlingText(p.bestWickets, p.bestRuns));
  } else {
    con.print(" -/-");
  }
  at(76, "##", p.fourWickets);
  at(79, "##", p.fiveWickets);
}

}  // namespace

void showTeamPage(Session& s, const std::string& fileName, BestPerformances* walkRecords) {
  Console& con = s.con;
  const TeamFile file = TeamFile::read(s.dir, fileName);
  const TeamRecord header = file.record(kHeaderRecord);
  const std::string code = trim(text(header.batStyle));
  con.cls();
  con.printAt(1, 1, toUpper(code) + " - " + toUpper(trim(text(header.name))));
  drawMatchRecord(con, header);
  con.printAt(4, 1, "Player");
  con.printAt(4, 10, "  Mch  In  Runs  Avge S/R HS 50 100 Ovrs  Runs Wkt  Avge E/R Best 4w 5w");
  const bool drawRows = walkRecords == nullptr || con.flags.escape != 1;
  int row = 5;
  for (int r = 1; r <= 18; ++r) {
    const TeamRecord player = file.record(r);
    if (player.position != r || player.matches <= 0) continue;
    if (drawRows) drawPlayerRow(con, row++, player);
    if (walkRecords) walkRecords->offer(player, code);
  }
  centredText(con, "Press P to view player by player stats", 24);
  centredText(
      con, walkRecords ? "Press ESC to view overall records and exit" : "Or any other key to exit",
      25);
}

void showOneTeam(Session& s, const std::string& fileName) {
  showTeamPage(s, fileName, nullptr);
  if (upperKey(s.con.waitKey()) == 'P') showPlayerProfiles(s, fileName);
}

}  // namespace longroom
