#include "game/editor/player_line.h"

#include "base/number_format.h"
#include "console/console.h"
#include "console/prompts.h"

namespace longroom {

namespace {

constexpr std::size_t kScreenWidth = 80;

// Puts the text at its column of the line: a figure too wide for its picture overwrites what
// lies to its right, as on the screen, and never moves the columns after it.
void putAt(std::string& line, std::size_t column, const std::string& text) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
}

}  // namespace

std::string playerLine(int position, const TeamRecord& p) {
  std::string line;
  putAt(line, 1, formatPicture("##", position));
  putAt(line, 5, padRight(text(p.name), 20));
  putAt(line, 25, padRight(text(p.batStyle), 20));
  putAt(line, 46, formatPicture("###", p.battingAverage));
  putAt(line, 53, padRight(text(p.bowlStyle), 22));
  putAt(line, 75, formatPicture("###", p.bowlingAverage));
  // One row of the screen, whatever a damaged file holds.
  if (line.size() > kScreenWidth) line.resize(kScreenWidth);
  return line;
}

void playerHeadingLine(Console& con, int row) {
  con.printAt(row, 1, "No");
  con.printAt(row, 5, "Player");
  con.printAt(row, 25, "Bat Type");
  con.printAt(row, 46, "Avg");
  con.printAt(row, 53, "Bowl Kind");
  con.printAt(row, 75, "Avg");
}

}  // namespace longroom
