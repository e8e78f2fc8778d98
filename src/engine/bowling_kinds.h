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

// Sets the slot's kinds from its bowling style text, read in one pass: a kind's word is found
// where its first letter stands (trailing blanks begin no word).
inline void readBowlingKinds(FieldingSlot& f) {
  std::string_view style = f.bowlStyle;
  style = style.substr(0, style.find_last_not_of(' ') + 1);
  f.paceStyle = f.keeperStyle = f.spinStyle = f.breakStyle = false;
  for (std::size_t i = 0; i < style.size(); ++i) {
    const std::string_view rest = style.substr(i);
    switch (style[i] | 0x20) {
      case 'f':
        f.paceStyle = f.paceStyle || startsWithLetters(rest, "fast");
        break;
      case 'm':
        f.paceStyle = f.paceStyle || startsWithLetters(rest, "med");
        break;
      case 'k':
        f.keeperStyle = f.keeperStyle || startsWithLetters(rest, "keep");
        break;
      case 's':
        f.spinStyle = f.spinStyle || startsWithLetters(rest, "spin");
        break;
      case 'b':
        f.breakStyle = f.breakStyle || startsWithLetters(rest, "break");
        break;
      default:
        break;
    }
  }
}

}  // namespace longroom
