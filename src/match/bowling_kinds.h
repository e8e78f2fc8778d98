#pragma once

#include <cstddef>
#include <string_view>

#include "match/match_state.h"

namespace longroom {

// Whether text contains needle with letter case ignored (ASCII letters only).
constexpr bool containsIgnoringCase(std::string_view text, std::string_view needle) {
  auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch; };
  if (needle.size() > text.size()) return false;
  for (std::size_t start = 0; start + needle.size() <= text.size(); ++start) {
    std::size_t i = 0;
    while (i < needle.size() && lower(text[start + i]) == lower(needle[i])) ++i;
    if (i == needle.size()) return true;
  }
  return false;
}

// The kinds of bowler read from a bowling style text.
constexpr bool isPace(std::string_view style) {
  return containsIgnoringCase(style, "FAST") || containsIgnoringCase(style, "MED");
}
// The opening bowler's spin test matches "pin" exactly as stored ("Off Spin", not "SPIN").
constexpr bool isSpinForOpening(std::string_view style) {
  return style.find("pin") != std::string_view::npos;
}
constexpr bool hasSpinText(std::string_view style) { return containsIgnoringCase(style, "spin"); }
constexpr bool hasBreakText(std::string_view style) { return containsIgnoringCase(style, "break"); }
// A spinner the keeper can stump off.
constexpr bool canHaveStumped(std::string_view style) {
  return hasSpinText(style) || hasBreakText(style);
}
constexpr bool isKeeper(std::string_view style) { return containsIgnoringCase(style, "keep"); }

// Sets the slot's kinds from its bowling style text.
inline void readBowlingKinds(FieldingSlot& f) {
  f.keeperStyle = isKeeper(f.bowlStyle);
  f.spinStyle = hasSpinText(f.bowlStyle);
  f.breakStyle = hasBreakText(f.bowlStyle);
}

}  // namespace longroom
