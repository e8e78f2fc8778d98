#include "base/text.h"

#include <cctype>

namespace longroom {

std::string trimRight(std::string_view text) {
  auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string trim(std::string_view text) {
  auto begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return trimRight(text.substr(begin));
}

namespace {

// The small letters of code page 437 above ASCII that have a capital in it, and their capitals.
constexpr std::string_view kSmallLetters = "\x81\x82\x84\x86\x87\x91\x94\xa4";
constexpr std::string_view kCapitalLetters = "\x9a\x90\x8e\x8f\x80\x92\x99\xa5";

}  // namespace

std::string toUpper(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 32);
    } else if (auto at = kSmallLetters.find(c); at != std::string_view::npos) {
      c = kCapitalLetters[at];
    }
  }
  return s;
}

std::string toLower(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return s;
}

std::string padRight(std::string_view text, std::size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

}  // namespace longroom
