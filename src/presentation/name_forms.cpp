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

// The surname in capitals, the form names are compared in.
std::string surnameKey(std::string_view name) { return toUpper(Surname(name)); }

std::vector<std::string> surnameKeys(const std::vector<std::string>& names) {
  std::vector<std::string> keys;
  keys.reserve(names.size());
  for (const std::string& name : names) keys.push_back(surnameKey(name));
  return keys;
}

// How many of slots 1 to 11 hold the surname on either side.
int slotsSharing(const std::string& key, const std::vector<std::string>& battingKeys,
                 const std::vector<std::string>& fieldingKeys) {
  int count = 0;
  std::size_t slots = std::max(battingKeys.size(), fieldingKeys.size());
  for (std::size_t r = 0; r < slots && r < 11; ++r) {
    bool batting = r < battingKeys.size() && battingKeys[r] == key;
    bool fielding = r < fieldingKeys.size() && fieldingKeys[r] == key;
    if (batting || fielding) ++count;
  }
  return count;
}

std::string displayNameOf(std::string_view name, const std::vector<std::string>& battingKeys,
                          const std::vector<std::string>& fieldingKeys) {
  std::string trimmed = trimName(name);
  if (trimmed.empty()) return "";
  std::string surname = Surname(trimmed);
  if (surname.size() > 10) return cutLongSurname(surname);
  if (slotsSharing(toUpper(surname), battingKeys, fieldingKeys) > 1) {
    return trimmed.substr(0, 1) + " " + surname;
  }
  return surname;
}

}  // namespace

std::string Surname(std::string_view name) {
  std::string trimmed = trimName(name);
  std::size_t blank = trimmed.rfind(' ');
  return blank == std::string::npos ? trimmed : trimmed.substr(blank + 1);
}

std::string DisplayName(std::string_view name, const std::vector<std::string>& battingNames,
                        const std::vector<std::string>& fieldingNames) {
  return displayNameOf(name, surnameKeys(battingNames), surnameKeys(fieldingNames));
}

DisplayNameLists DisplayNames(const std::vector<std::string>& battingNames,
                              const std::vector<std::string>& fieldingNames) {
  const std::vector<std::string> battingKeys = surnameKeys(battingNames);
  const std::vector<std::string> fieldingKeys = surnameKeys(fieldingNames);
  DisplayNameLists lists;
  for (const std::string& name : battingNames) {
    lists.batting.push_back(displayNameOf(name, battingKeys, fieldingKeys));
  }
  for (const std::string& name : fieldingNames) {
    lists.fielding.push_back(displayNameOf(name, battingKeys, fieldingKeys));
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
