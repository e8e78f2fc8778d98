#include "console/line_drawing.h"

#include <array>
#include <initializer_list>

namespace longroom {
namespace {

constexpr std::array<char, 256> makeTable() {
  std::array<char, 256> t{};
  auto set = [&t](std::initializer_list<int> codes, char letter) {
    for (int code : codes) t[static_cast<std::size_t>(code)] = letter;
  };
  set({218, 201, 213, 214}, 'l');            // upper left corner
  set({191, 187, 183, 184}, 'k');            // upper right corner
  set({192, 200, 211, 212}, 'm');            // lower left corner
  set({217, 188, 189, 190}, 'j');            // lower right corner
  set({196, 205}, 'q');                      // horizontal line
  set({179, 186}, 'x');                      // vertical line
  set({195, 204, 198, 199}, 't');            // tee pointing right
  set({180, 185, 181, 182}, 'u');            // tee pointing left
  set({193, 202, 207, 208}, 'v');            // tee pointing up
  set({194, 203, 209, 210}, 'w');            // tee pointing down
  set({197, 206, 215, 216}, 'n');            // crossing
  set({176, 177, 178}, 'a');                 // shades
  set({219, 220, 221, 222, 223, 254}, '0');  // blocks
  set({4}, '`');                             // diamond
  set({248}, 'f');                           // degree
  set({241}, 'g');                           // plus or minus
  set({7, 249, 250}, '~');                   // bullet
  set({27, 17}, ',');                        // arrow left
  set({26, 16}, '+');                        // arrow right
  set({25, 31}, '.');                        // arrow down
  set({24, 30}, '-');                        // arrow up
  set({243}, 'y');                           // less or equal
  set({242}, 'z');                           // greater or equal
  set({227}, '{');                           // pi
  set({156}, '}');                           // pound sign
  return t;
}

constexpr std::array<char, 256> kLetters = makeTable();

}  // namespace

std::optional<char> lineDrawingLetter(unsigned char code) {
  char letter = kLetters[code];
  if (letter == 0) return std::nullopt;
  return letter;
}

}  // namespace longroom
