#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace longroom {

// The whole text as a number of the type, and nothing else.
template <typename Number>
bool wholeNumber(const std::string& text, Number& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// The pitch as the pitch menu numbers it (1 excellent, 2 normal, 3 poor, 4 random), case-blind;
// 0 for any other word.
int pitchChoiceOf(std::string_view word);
// The word of a pitch choice: "excellent", "normal", "poor" or "random".
const char* pitchWord(int pitchChoice);

}  // namespace longroom
