#include "engine/name_forms.h"

#include <algorithm>
#include <cstdint>

#include "base/text.h"

namespace longroom {

namespace {

// Trailing blanks and NUL bytes removed (a name of NUL bytes is an empty name).
std::string_view trimName(std::string_view name) {
  std::size_t end = name.size();
  while (end > 0 && (name[end - 1] == ' ' || name[end - 1] == '\0')) --end;
  return name.substr(0, end);
}

std::string_view surnameOf(std::string_view trimmed) {
  const std::size_t blank = trimmed.rfind(' ');
  return blank == std::string_view::npos ? trimmed : trimmed.substr(blank + 1);
}

std::string cutLongSurname(std::string_view surname) {
  std::string cut(surname.substr(0, 5));
  cut += '\'';
  cut += surname.substr(surname.size() - 4);
  return cut;
}

char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// A name trimmed and its surname, both within the name's own text, with the surname's first
// eight characters in ASCII capitals packed into one number to compare at once.
struct NameParts {
  std::string_view trimmed, surname;
  std::uint64_t head = 0;
};

NameParts partsOf(std::string_view name) {
  NameParts p;
  p.trimmed = trimName(name);
  p.surname = surnameOf(p.trimmed);
  for (std::size_t i = 0; i < 8 && i < p.surname.size(); ++i) {
    p.head |= std::uint64_t{static_cast<unsigned char>(capital(p.surname[i]))} << (8 * i);
  }
  return p;
}

// Whether two surnames are the same in capitals.
bool sameSurname(const NameParts& a, const NameParts& b) {
  if (a.head != b.head || a.surname.size() != b.surname.size()) return false;
  for (std::size_t i = 8; i < a.surname.size(); ++i) {
    if (capital(a.surname[i]) != capital(b.surname[i])) return false;
  }
  return true;
}

using SlotParts = std::array<NameParts, 11>;

// The parts of slots 1 to 11 (element 0 is slot 1); a slot past the list has an empty name.
SlotParts slotPartsOf(const std::vector<std::string>& names) {
  SlotParts parts;
  for (std::size_t r = 0; r < parts.size() && r < names.size(); ++r) parts[r] = partsOf(names[r]);
  return parts;
}

// How many of slots 1 to 11 hold the surname on either side.
int slotsSharing(const NameParts& name, const SlotParts& batting, const SlotParts& fielding) {
  int count = 0;
  for (std::size_t r = 0; r < batting.size(); ++r) {
    if (sameSurname(batting[r], name) || sameSurname(fielding[r], name)) ++count;
  }
  return count;
}

std::string displayNameOf(const NameParts& name, const SlotParts& batting,
                          const SlotParts& fielding) {
  if (name.trimmed.empty()) return "";
  if (name.surname.size() > 10) return cutLongSurname(name.surname);
  std::string shown;
  if (slotsSharing(name, batting, fielding) > 1) {
    shown += name.trimmed.front();
    shown += ' ';
  }
  shown += name.surname;
  return shown;
}

}  // namespace

std::string surname(std::string_view name) { return std::string(surnameOf(trimName(name))); }

std::string displayName(std::string_view name, const std::vector<std::string>& battingNames,
                        const std::vector<std::string>& fieldingNames) {
  return displayNameOf(partsOf(name), slotPartsOf(battingNames), slotPartsOf(fieldingNames));
}

DisplayNameLists displayNames(const std::array<std::string_view, 11>& battingNames,
                              const std::array<std::string_view, 11>& fieldingNames) {
  SlotParts batting, fielding;
  for (std::size_t r = 0; r < 11; ++r) {
    batting[r] = partsOf(battingNames[r]);
    fielding[r] = partsOf(fieldingNames[r]);
  }
  DisplayNameLists lists;
  for (std::size_t r = 0; r < 11; ++r) {
    lists.batting[r] = displayNameOf(batting[r], batting, fielding);
    lists.fielding[r] = displayNameOf(fielding[r], batting, fielding);
  }
  return lists;
}

std::string listName(std::string_view name) {
  const std::string_view trimmed = trimName(name);
  const std::string_view surname = surnameOf(trimmed);
  if (surname.size() > 10) return cutLongSurname(surname);
  if (surname.size() > 8) return std::string(surname);
  return std::string(trimmed.substr(0, 1)) + " " + std::string(surname);
}

}  // namespace longroom
