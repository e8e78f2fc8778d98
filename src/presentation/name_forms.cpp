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

// A name trimmed, its surname, and the surname in capitals, the form names are compared in.
struct NameParts {
  std::string trimmed, surname, key;
};

NameParts partsOf(std::string_view name) {
  NameParts p;
  p.trimmed = trimName(name);
  const std::size_t blank = p.trimmed.rfind(' ');
  p.surname = blank == std::string::npos ? p.trimmed : p.trimmed.substr(blank + 1);
  p.key = toUpper(p.surname);
  return p;
}

std::vector<NameParts> partsOf(const std::vector<std::string>& names) {
  std::vector<NameParts> parts;
  parts.reserve(names.size());
  for (const std::string& name : names) parts.push_back(partsOf(name));
  return parts;
}

// How many of slots 1 to 11 hold the surname on either side.
int slotsSharing(const std::string& key, const std::vector<NameParts>& batting,
                 const std::vector<NameParts>& fielding) {
  int count = 0;
  std::size_t slots = std::max(batting.size(), fielding.size());
  for (std::size_t r = 0; r < slots && r < 11; ++r) {
    bool onBatting = r < batting.size() && batting[r].key == key;
    bool onFielding = r < fielding.size() && fielding[r].key == key;
    if (onBatting || onFielding) ++count;
  }
  return count;
}

std::string displayNameOf(const NameParts& name, const std::vector<NameParts>& batting,
                          const std::vector<NameParts>& fielding) {
  if (name.trimmed.empty()) return "";
  if (name.surname.size() > 10) return cutLongSurname(name.surname);
  if (slotsSharing(name.key, batting, fielding) > 1) {
    return name.trimmed.substr(0, 1) + " " + name.surname;
  }
  return name.surname;
}

}  // namespace

std::string Surname(std::string_view name) {
  std::string trimmed = trimName(name);
  std::size_t blank = trimmed.rfind(' ');
  return blank == std::string::npos ? trimmed : trimmed.substr(blank + 1);
}

std::string DisplayName(std::string_view name, const std::vector<std::string>& battingNames,
                        const std::vector<std::string>& fieldingNames) {
  return displayNameOf(partsOf(name), partsOf(battingNames), partsOf(fieldingNames));
}

DisplayNameLists DisplayNames(const std::vector<std::string>& battingNames,
                              const std::vector<std::string>& fieldingNames) {
  const std::vector<NameParts> batting = partsOf(battingNames);
  const std::vector<NameParts> fielding = partsOf(fieldingNames);
  DisplayNameLists lists;
  lists.batting.reserve(batting.size());
  lists.fielding.reserve(fielding.size());
  for (const NameParts& name : batting)
    lists.batting.push_back(displayNameOf(name, batting, fielding));
  for (const NameParts& name : fielding) {
    lists.fielding.push_back(displayNameOf(name, batting, fielding));
  }
  return lists;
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
