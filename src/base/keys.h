#pragma once

namespace longroom {

// A key as the screens see it: 0 to 255 for a character, or kExtended plus the scan code for a
// key that the PC keyboard sends as a zero byte followed by a scan code.
using Key = int;

inline constexpr Key kExtended = 0x100;
inline constexpr Key kBackspace = 8;
inline constexpr Key kTab = 9;
inline constexpr Key kEnter = 13;
inline constexpr Key kCtrlW = 23;
inline constexpr Key kEscape = 27;
inline constexpr Key kUp = kExtended + 72;
inline constexpr Key kDown = kExtended + 80;
inline constexpr Key kLeft = kExtended + 75;
inline constexpr Key kRight = kExtended + 77;
// A typed character that code page 437 has no place for (an emoji, say). Fields drop it, but say
// that they did (FieldFlags::unshown), so a team code that held one is refused.
inline constexpr Key kUnshownCharacter = kExtended + 1;
// A combining accent (U+0300 to U+036F) typed after a letter: kCombiningMark plus its code point.
// A text field puts it on the letter before it where code page 437 has the accented letter;
// every other screen ignores it as an extended key.
inline constexpr Key kCombiningMark = 0x10000;
// An extended key that means nothing to any screen (Alt+key, unknown function keys).
inline constexpr Key kIgnoredExtended = kExtended + 0;

inline bool isExtended(Key k) { return k >= kExtended; }
inline bool isCombiningMark(Key k) {
  return k >= kCombiningMark + 0x300 && k <= kCombiningMark + 0x36F;
}
// The numeric value a screen takes of a key: a digit gives itself, anything else 0.
inline int keyValue(Key k) { return (k >= '0' && k <= '9') ? k - '0' : 0; }
inline Key upperKey(Key k) { return (k >= 'a' && k <= 'z') ? k - 32 : k; }

}  // namespace longroom
