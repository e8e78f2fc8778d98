#pragma once

#include <cstddef>
#include <string_view>

#include "engine/match_state.h"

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

// Whether text starts with a word of lower-case letters, the letter case of text ignored.
constexpr bool startsWithLetters(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if ((text[i] | 0x20) != word[i]) return false;
  }
  return true;
}

// Sets the slot's kinds from its bowling style text, read in one pass: a kind's word may start
// at any letter (trailing blanks begin no word). Every word is looked for at every letter, with
// no jump on the letter, which a table of jumps would mispredict letter after letter.
inline void readBowlingKinds(FieldingSlot& f) {
  std::string_view style = f.bowlStyle;
  style = style.substr(0, style.find_last_not_of(' ') + 1);
  bool pace = false, keeper = false, spin = false, legBreak = false;
  for (std::size_t i = 0; i < style.size(); ++i) {
    const std::string_view rest = style.substr(i);
    pace |= startsWithLetters(rest, "fast") | startsWithLetters(rest, "med");
    keeper |= startsWithLetters(rest, "keep");
    spin |= startsWithLetters(rest, "spin");
    legBreak |= startsWithLetters(rest, "break");
  }
  f.paceStyle = pace;
  f.keeperStyle = keeper;
  f.spinStyle = spin;
  f.breakStyle = legBreak;
}

}  // namespace longroom
