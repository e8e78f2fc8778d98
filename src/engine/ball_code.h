#pragma once

#include <cassert>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

namespace longroom {

// The outcome code of a delivery as the match keeps it: "0" to "6", "W", "D", "N", "L", "1B"
// or "4B", held in place. It is set, copied and compared several times at every delivery, so
// it holds its one or two characters itself rather than in a string.
class BallCode {
 public:
  constexpr BallCode() = default;
  constexpr BallCode(std::string_view code) : size_(static_cast<unsigned char>(code.size())) {
    assert(code.size() <= kLongest);
    for (std::size_t i = 0; i < code.size() && i < kLongest; ++i) text_[i] = code[i];
  }
  // A literal's length is known where it is written, so "W" needs no count of its characters.
  template <std::size_t N>
  constexpr BallCode(const char (&code)[N]) : BallCode(std::string_view(code, N - 1)) {}
  template <typename P>
  requires std::is_same_v<P, const char*> || std::is_same_v<P, char*>
  constexpr BallCode(P code) : BallCode(std::string_view(code)) {}
  BallCode(const std::string& code) : BallCode(std::string_view(code)) {}

  constexpr std::string_view view() const { return {text_, size_}; }
  constexpr operator std::string_view() const { return view(); }
  constexpr bool empty() const { return size_ == 0; }

  // The bytes past a code's length are always zero, so two codes are equal when all three of
  // their bytes are: no call to compare texts.
  friend constexpr bool operator==(const BallCode& a, const BallCode& b) {
    return a.size_ == b.size_ && a.text_[0] == b.text_[0] && a.text_[1] == b.text_[1];
  }
  friend std::ostream& operator<<(std::ostream& out, const BallCode& code) {
    return out << code.view();
  }

 private:
  static constexpr std::size_t kLongest = 2;
  char text_[kLongest]{};
  unsigned char size_ = 0;
};

}  // namespace longroom
