#include "console/line_drawing.h"

#include <gtest/gtest.h>

namespace longroom {
namespace {

TEST(LineDrawing, BoxGlyphsTakeTheTerminalsLineCharacters) {
  const std::pair<unsigned char, char> cases[] = {
      {218, 'l'}, {196, 'q'}, {191, 'k'}, {179, 'x'}, {192, 'm'}, {217, 'j'},  // single lines
      {201, 'l'}, {205, 'q'}, {187, 'k'}, {186, 'x'}, {200, 'm'}, {188, 'j'},  // double lines
      {195, 't'}, {180, 'u'}, {193, 'v'}, {194, 'w'}, {197, 'n'}, {254, '0'}};
  for (const auto& [code, letter] : cases) {
    SCOPED_TRACE(static_cast<int>(code));
    EXPECT_EQ(lineDrawingLetter(code), letter);
  }
}

TEST(LineDrawing, LettersAndAccentsHaveNoLineCharacter) {
  for (int code : {65, 113, 32, 130}) {  // A, q, a blank, e acute
    SCOPED_TRACE(code);
    EXPECT_FALSE(lineDrawingLetter(static_cast<unsigned char>(code)).has_value());
  }
}

}  // namespace
}  // namespace longroom
