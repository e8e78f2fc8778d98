#pragma once

#include <string>
#include <string_view>

namespace longroom {

// A number turned into text: a leading blank when not negative, at most 7 significant digits,
// no trailing zeros and no zero before the decimal point (" 5", " .5", "-.5").
std::string numberText(double value);
// Number text without its leading blank ("5", ".5").
std::string numberTextBare(double value);
// What Print number writes: number text and one trailing blank.
std::string printNumberText(double value);
// A numeric picture such as "###" or "##.##": right-aligned, rounded half away from zero after
// rounding to 7 significant digits; a value too wide prints in full after "%".
std::string formatPicture(std::string_view picture, double value);
// Round to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);
// Column at which a text of this length is centred on an 80-column row.
int centredColumn(int length);

}  // namespace longroom
