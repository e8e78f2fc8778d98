#pragma once

#include <array>
#include <string_view>

namespace longroom {

// Every outcome code a delivery can have, in the order the reports list them.
inline constexpr std::array<std::string_view, 12> kOutcomeCodes{"0", "1", "2", "3", "4",  "6",
                                                                "W", "D", "N", "L", "1B", "4B"};

// The index of a code in kOutcomeCodes, or -1.
inline int outcomeIndex(std::string_view code) {
  for (std::size_t i = 0; i < kOutcomeCodes.size(); ++i) {
    if (kOutcomeCodes[i] == code) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace longroom
