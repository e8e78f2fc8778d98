/*
 * Keeps a short text as a fixed array of characters and a one-byte length. Changes of content go
 * through assign and resize, which check the capacity before they write, and comparing, searching
 * and joining go through view(), so characters left past the length are never taken for text.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace longroom {

// A text of at most 31 characters held in place, so that a copied squad or slot owns no memory
// and setting one allocates nothing: the names, styles and dismissal texts of a match are all
// this short, and every match of a batch sets hundreds of them.
class HeldText {
 public:
  // With the length byte this makes an object of 32 bytes; dismissal.cpp needs at least 16 here
  // for its fixed-size copies.
  static constexpr std::size_t kCapacity = 31;
  static constexpr std::size_t npos = std::string_view::npos;

  HeldText() = default;
  HeldText(std::string_view text) { assign(text); }
  HeldText(const std::string& text) { assign(text); }
  HeldText(const char* text) { assign(text); }

  HeldText& assign(std::string_view text) {
    // Checked before anything is written, so a text too long leaves the old one whole.
    if (text.size() > kCapacity) throw std::length_error("a held text of over 31 characters");
    // Places past the new length keep their old characters: "Smith" set over "Johnson" leaves "on"
    // behind it.
    text.copy(bytes_.data(), text.size());
    size_ = static_cast<std::uint8_t>(text.size());
    return *this;
  }
  // Strings and literals have overloads of their own, as each could otherwise turn into a view or
  // a HeldText and the call would be ambiguous.
  HeldText& operator=(std::string_view text) { return assign(text); }
  HeldText& operator=(const std::string& text) { return assign(text); }
  HeldText& operator=(const char* text) { return assign(text); }
  // Cut to n characters, or filled out to n with c.
  void resize(std::size_t n, char c = '\0') {
    if (n > kCapacity) throw std::length_error("a held text of over 31 characters");
    // Growing must overwrite these places, or characters of an earlier, longer text would show
    // again.
    for (std::size_t i = size_; i < n; ++i) bytes_[i] = c;
    size_ = static_cast<std::uint8_t>(n);
  }
  void clear() { size_ = 0; }

  // The view points into this object, so it must not outlive it, and it keeps its old length when
  // the text changes.
  std::string_view view() const { return {bytes_.data(), size_}; }
  operator std::string_view() const { return view(); }
  operator std::string() const { return std::string(view()); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // No terminator is kept, so read it together with size().
  const char* data() const { return bytes_.data(); }
  char operator[](std::size_t i) const { return bytes_[i]; }
  std::size_t find(std::string_view needle, std::size_t from = 0) const {
    return view().find(needle, from);
  }
  std::size_t rfind(std::string_view needle, std::size_t from = npos) const {
    return view().rfind(needle, from);
  }
  std::size_t find_first_of(std::string_view letters) const {
    return view().find_first_of(letters);
  }
  // Throws std::out_of_range when from is past size(); from equal to size() gives an empty string.
  std::string substr(std::size_t from, std::size_t n = npos) const {
    return std::string(view().substr(from, n));
  }

  friend bool operator==(const HeldText& a, const HeldText& b) { return a.view() == b.view(); }
  friend bool operator==(const HeldText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const HeldText& a, const std::string& b) { return a.view() == b; }
  friend bool operator==(const HeldText& a, const char* b) { return a.view() == b; }
  // The sum is a std::string and may pass 31 characters; the limit applies again only when it is
  // put back into a HeldText.
  friend std::string operator+(const HeldText& a, std::string_view b) {
    std::string s(a.view());
    return s.append(b);
  }
  friend std::string operator+(std::string_view a, const HeldText& b) {
    std::string s(a);
    return s.append(b.view());
  }
  friend std::string operator+(const char* a, const HeldText& b) { return std::string_view(a) + b; }
  friend std::string operator+(const std::string& a, const HeldText& b) {
    return std::string_view(a) + b;
  }
  friend std::string operator+(const HeldText& a, const char* b) { return a + std::string_view(b); }
  friend std::string operator+(const HeldText& a, const std::string& b) {
    return a + std::string_view(b);
  }
  friend std::ostream& operator<<(std::ostream& out, const HeldText& t) { return out << t.view(); }

 private:
  std::array<char, kCapacity> bytes_{};
  std::uint8_t size_ = 0;
};

}  // namespace longroom
