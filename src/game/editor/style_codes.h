#pragma once

#include <string>
#include <string_view>

namespace longroom {

// The stored text of a typed batting style: "r" or nothing is "Right Handed Batsman", "l"
// "Left Handed Batsman"; any other text is kept as typed. Codes are read in either case.
std::string expandBattingStyle(std::string_view typed);
// The same for the bowling styles (r, lf, f, l, lb or ls, os, las, m or nothing, lm, k).
std::string expandBowlingStyle(std::string_view typed);

}  // namespace longroom
