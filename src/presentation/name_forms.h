#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace longroom {

class Console;

// The part of a name after its last blank, trailing blanks removed.
std::string Surname(std::string_view name);
// The short display name (at most 12 characters) given the names of slots 1 to 11 of both sides
// (element 0 of each list is slot 1).
std::string DisplayName(std::string_view name, const std::vector<std::string>& battingNames,
                        const std::vector<std::string>& fieldingNames);
// DisplayName of every name of slots 1 to 11 of both sides, each surname read once.
struct DisplayNameLists {
  std::array<std::string, 11> batting, fielding;
};
DisplayNameLists DisplayNames(const std::array<std::string_view, 11>& battingNames,
                              const std::array<std::string_view, 11>& fieldingNames);
// The name form of partnership lists and statistics tables.
std::string ListName(std::string_view name);
// Prints a text from the cursor with at most one word-boundary break, ending with a line end;
// mode 1 indents the continuation after the first word.
void WrapPrint(Console& con, std::string_view text, int mode);

}  // namespace longroom
