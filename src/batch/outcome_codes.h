#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace longroom {

// Every outcome code a delivery can have, in the order the reports list them.
inline constexpr std::array<std::string_view, 12> kOutcomeCodes{"0", "1", "2", "3", "4",  "6",
                                                                "W", "D", "N", "L", "1B", "4B"};

namespace outcome_codes_detail {
// The index of each code by its first character: one table for the one-character codes, one
// for the byes ("1B", "4B"). The count of every delivery looks its code up here, with no
// comparison of texts.
template <std::size_t Size>
constexpr std::array<signed char, 256> indexByFirstCharacter() {
  std::array<signed char, 256> table{};
  table.fill(-1);
  for (std::size_t i = 0; i < kOutcomeCodes.size(); ++i) {
    const std::string_view code = kOutcomeCodes[i];
    if (code.size() == Size)
      table[static_cast<unsigned char>(code[0])] = static_cast<signed char>(i);
  }
  return table;
}
inline constexpr std::array<signed char, 256> kOneCharacter = indexByFirstCharacter<1>();
inline constexpr std::array<signed char, 256> kByes = indexByFirstCharacter<2>();
constexpr bool twoCharacterCodesAreByes() {
  for (std::string_view code : kOutcomeCodes) {
    if (code.empty() || code.size() > 2 || (code.size() == 2 && code[1] != 'B')) return false;
  }
  return true;
}
static_assert(twoCharacterCodesAreByes(), "a code of two characters is a number of byes");
}  // namespace outcome_codes_detail

// The index of a code in kOutcomeCodes, or -1.
inline int outcomeIndex(std::string_view code) {
  if (code.size() == 1)
    return outcome_codes_detail::kOneCharacter[static_cast<unsigned char>(code[0])];
  if (code.size() == 2 && code[1] == 'B')
    return outcome_codes_detail::kByes[static_cast<unsigned char>(code[0])];
  return -1;
}

}  // namespace longroom
