#include "presentation/name_forms.h"

#include <algorithm>

#include "shell/console.h"
#include "shell/prompts.h"

namespace longroom {

namespace {

// Trailing blanks and NUL bytes removed (a name of NUL bytes is an empty name).
std::string trimName(std::string_view name) {
  std::size_t end = name.size();
  while (end > 0 && (name[end - 1] == ' ' || name[end - 1] == '\0')) --end;
  return std::string(name.substr(0, end));
}

std::string cutLongSurname(const std::string& surname) {
  return surname.substr(0, 5) + "'" + surname.substr(surname.size() - 4);
}

// Compared in place, without building the other name's surname: every innings compares each
// name with all 22.
bool sameSurname(std::string_view other, const std::string& upperSurname) {
  std::size_t end = other.size();
  while (end > 0 && (other[end - 1] == ' ' || other[end - 1] == '\0')) --end;
  const std::size_t blank = other.substr(0, end).rfind(' ');
  const std::string_view surname = blank == std::string_view::npos
                                       ? other.substr(0, end)
                                       : other.substr(blank + 1, end - blank - 1);
  if (surname.size() != upperSurname.size()) return false;
  for (std::size_t i = 0; i < surname.size(); ++i) {
    char c = surname[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (c != upperSurname[i]) return false;
  }
  return true;
}

}  // namespace

std::string Surname(std::string_view name) {
  std::string trimmed = trimName(name);
  std::size_t blank = trimmed.rfind(' ');
  return blank == std::string::npos ? trimmed : trimmed.substr(blank + 1);
}

std::string DisplayName(std::string_view name, const std::vector<std::string>& battingNames,
                        const std::vector<std::string>& fieldingNames) {
  std::string trimmed = trimName(name);
  if (trimmed.empty()) return "";
  std::string surname = Surname(trimmed);
  if (surname.size() > 10) return cutLongSurname(surname);
  std::string key = toUpper(surname);
  int count = 0;
  std::size_t slots = std::max(battingNames.size(), fieldingNames.size());
  for (std::size_t r = 0; r < slots && r < 11; ++r) {
    bool batting = r < battingNames.size() && sameSurname(battingNames[r], key);
    bool fielding = r < fieldingNames.size() && sameSurname(fieldingNames[r], key);
    if (batting || fielding) ++count;
  }
  if (count > 1) return trimmed.substr(0, 1) + " " + surname;
  return surname;
}

std::string ListName(std::string_view name) {
  std::string trimmed = trimName(name);
  std::string surname = Surname(trimmed);
  if (surname.size() > 10) return cutLongSurname(surname);
  if (surname.size() > 8) return surname;
  return trimmed.substr(0, 1) + " " + surname;
}

void WrapPrint(Console& con, std::string_view text, int mode) {
  int margin = con.cursorCol();
  if (mode == 1) {
    std::size_t blank = text.find(' ');
    margin = (blank == std::string_view::npos ? 0 : static_cast<int>(blank) + 1) + 2;
  }
  margin = std::min(margin, kCols - 1);
  const std::size_t width = static_cast<std::size_t>(kCols - margin);
  const std::string t = trimRight(text) + " ";
  if (t.size() < width) {
    con.print(t, true);
    return;
  }
  auto newRow = [&] {
    con.lineBreak();
    con.locate(con.cursorRow(), margin);
  };
  std::size_t start = 0;  // 0-based: the word runs from start to the blank at close
  std::size_t close = t.find(' ', start);
  while (close + 1 < t.size()) {
    // 1-based positions: the word starts at start + 1 and its blank stands at close + 1.
    if (start + 1 < width && close + 1 >= width) newRow();
    con.print(t.substr(start, close - start));
    con.print(" ");
    start = close + 1;
    close = t.find(' ', start);
  }
  const std::string last = t.substr(start, close - start);
  if (static_cast<int>(last.size()) + con.cursorCol() + 2 >= kCols) newRow();
  con.print(last, true);
}

}  // namespace longroom
