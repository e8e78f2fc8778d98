#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace longroom {

// The part of a name after its last blank, trailing blanks removed.
std::string surname(std::string_view name);
// The short display name (at most 12 characters) given the names of slots 1 to 11 of both sides
// (element 0 of each list is slot 1).
std::string displayName(std::string_view name, const std::vector<std::string>& battingNames,
                        const std::vector<std::string>& fieldingNames);
// displayName of every name of slots 1 to 11 of both sides, each surname read once.
struct DisplayNameLists {
  std::array<std::string, 11> batting, fielding;
};
DisplayNameLists displayNames(const std::array<std::string_view, 11>& battingNames,
                              const std::array<std::string_view, 11>& fieldingNames);
// The name form of partnership lists and statistics tables.
std::string listName(std::string_view name);

}  // namespace longroom
